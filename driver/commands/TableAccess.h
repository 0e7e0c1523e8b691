#pragma once
// The card table that command files work on.

#include "driver/core/CommandRegistry.h"

class DriverSession;
class GameLayer;

// The table of the running scene, null when another scene runs.
GameLayer* runningTable();
// The error for commands that need a launched game with a table running;
// nothing (and `table` set) when one runs.
CommandResult requireTable(const DriverSession& session, GameLayer*& table);
