#pragma once
// Builds one level's table entries from its plan: lays out the shape,
// turns positions into obstacles by where they lie in the stack, and
// fills the parameters.

#include "tools/levelgen/Plan.h"

#include <string>

struct BuiltLevel {
    int rows[104][7] = {};
    int mstage[15] = {};
    int mgen[18] = {};
    int predefined[105] = {};
    int hard = 0;
};

// Star scores of a level with `tableCards` dealt positions when its plan
// leaves them to the generator: a score per table card that grows with the
// level, for one, two and three stars, in steps of 10.
void autoStars(int level, int tableCards, int (&stars)[3]);

// False with a message when the plan cannot be built (bad layout, more
// than 103 positions, not enough positions for the obstacles asked for).
bool buildLevel(const LevelPlan& plan, BuiltLevel& out, std::string& error);
