#pragma once
// The settings database of a data folder as the harness sees it between two
// runs of the driver: opened read-only (so the next driver still finds what
// the killed one left, write-ahead log included), checked and read.

#include <map>
#include <optional>
#include <string>
#include <vector>

// Every key and value in the store; nothing when the file cannot be read.
using StoreValues = std::map<std::string, int>;

// What is wrong with the store of `dataDir`: PRAGMA integrity_check did not
// answer "ok", it cannot be opened, or a driver found it unusable and put it
// aside ("settings.db.corrupt-*"). Empty when it is sound; a missing file
// (nothing written yet) is sound.
std::string storeProblem(const std::string& dataDir);

// The whole store of `dataDir`; empty when there is no file yet.
std::optional<StoreValues> readStore(const std::string& dataDir);

// The value of `key` in `values`, or `fallback` when it is missing.
int valueOr(const StoreValues& values, const std::string& key, int fallback);
