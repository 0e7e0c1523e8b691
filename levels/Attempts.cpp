/*
 * Names a level's counter, "lv12times" for level 12, and steps it without signed overflow.
 */
#include "levels/Attempts.h"

#include <climits>

std::string attemptKey(int level)
{
    return "lv" + std::to_string(level) + "times";
}

int nextAttempt(int storedCount)
{
    if (storedCount < 0)
        return 1;
    return storedCount == INT_MAX ? INT_MAX : storedCount + 1;
}
