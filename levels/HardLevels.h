#pragma once
// Which levels the map, the level start dialog and the result screens show
// as hard. The map class exposes this as LevelLayer::anHardLevel, e.g.
//     static constexpr const int (&anHardLevel)[220] = HardLevels::anHardLevel;

struct HardLevels {
    // anHardLevel[level − 1] is 1 for a hard level, 0 for a normal one.
    static const int anHardLevel[220];
};
