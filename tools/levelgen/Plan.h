#pragma once
// A level plan: the designer's line for one level, from which the level
// generator builds that level's five table entries. One line per level:
//
//   <level> key=value ...
//
// keys: layout (shapes, see Layout.h), family (the layout family the level
// shows, named in the winnability report), scale (scale code), ranks (e.g.
// "1-13" or "5,6,10-13"), suits (letters of C S H D), passes, stars
// ("a/b/c" or "auto"), deck (deck size, 0 = computed), repeats (Mstage int
// 13), hard (0/1), rankAt (rank constraint of each position, in order),
// and the obstacles: keys, locks, redkeys, redlocks, rive (pairs), bandage,
// moss ("sources/mossed"), slots (letters of S H C D).
// "#" starts a comment; blank lines are ignored.

#include <array>
#include <string>
#include <vector>

struct LevelPlan {
    int level = 0;
    std::string layout;
    std::string family;
    int scaleCode = 0;
    std::array<bool, 14> ranks{}; // index 1..13
    std::array<bool, 5> suits{};  // index 1..4 (spade, heart, club, diamond)
    int passes = 1;
    std::array<int, 3> stars{};   // all 0: computed from the table size
    int deckSize = 0;
    int repeats = 0;
    int hard = 0;
    std::vector<int> rankAt;
    int keys = 0, locks = 0, redKeys = 0, redLocks = 0;
    int rivePairs = 0;
    int bandaged = 0;
    int mossSources = 0, mossed = 0;
    std::vector<int> slotSuits;   // suits 1..4 of the suit slots, in order
};

// Parses a whole plan; on a bad line returns false with a message naming it.
bool parsePlan(const std::string& text, std::vector<LevelPlan>& plans, std::string& error);
