#pragma once
// Attempt counting: every start of a level counts one attempt, kept in the
// settings store under "lv%dtimes"; the first attempt is attempt 1.

#include <string>

// The settings key of a level's attempt count ("lv%dtimes").
std::string attemptKey(int level);
// The attempt number of a new start, given the stored count (default 0).
// A negative stored count is taken as 0; the count stops at INT_MAX.
int nextAttempt(int storedCount);
