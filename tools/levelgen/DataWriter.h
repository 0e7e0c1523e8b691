#pragma once
// Writes the generated tables as C++ sources, one file per table.

#include "tools/levelgen/LevelBuilder.h"

#include <map>
#include <string>
#include <vector>

// File name → content of the five table sources for all levels, in level order.
std::map<std::string, std::string> renderTables(const std::vector<BuiltLevel>& levels);
