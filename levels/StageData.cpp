/*
 * Works out card scales and position counts from the level layout table; the functions that take a
 * level test its range before indexing.
 */
#include "levels/StageData.h"

float StageData::cardScale(int scaleCode)
{
    if (scaleCode >= 0 && scaleCode <= 6)
        return 1.0f - 0.05f * static_cast<float>(scaleCode);
    if (scaleCode >= 11)
        return static_cast<float>(scaleCode) / 100.0f;
    return 1.0f;
}

float StageData::levelCardScale(int level)
{
    if (level < 1 || level > kLevelCount)
        return 1.0f;
    return cardScale(LevelData[level - 1][0][kScaleCode]);
}

int StageData::positionCount(int level)
{
    if (level < 1 || level > kLevelCount)
        return 0;
    return positionCount(LevelData[level - 1]);
}

int StageData::positionCount(const int (&rows)[kRowCount][kRowInts])
{
    int count = 0;
    // Looks one row ahead and stops at the table's end, so rows without an end marker give 103.
    while (count + 1 < kRowCount && rows[count + 1][kKind] != 0)
        ++count;
    return count;
}
