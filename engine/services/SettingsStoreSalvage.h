#pragma once
// What can still be read from a damaged settings database: every key with
// its value. SQLite reads the rows first (through the file's -wal, so the
// newest committed values come from there); when it stops at a damaged page
// it reads on from the far end of the keys. Then every page is read as a
// page of the settings table, each cell checked on its own, for the keys
// SQLite could not reach: first the newest committed pages of the -wal (its
// frames checked as SQLite checks them), then those of the file. The files
// are only read.

#include <map>
#include <string>

namespace engine {

std::map<std::string, int> salvageSettings(const std::string& path);

} // namespace engine
