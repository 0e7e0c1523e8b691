/*
 * Fills the table of button positions that the two lookups read; extendMapItemPos must run first,
 * because until then each entry is zero and scrollPercentForLevel would divide by zero.
 */
#include "map/MapItemPos.h"

#include "map/MapPage0Slots.h"

#include <algorithm>

engine::Vec2 mapItemPos[kMapSlots] = {};

void extendMapItemPos() {
    for (int p = 0; p < kMapPages; ++p)
        for (int j = 0; j < kMapSlotsPerPage; ++j)
            mapItemPos[kMapSlotsPerPage * p + j] = {kPage0Slots[j][0], kPage0Slots[j][1] + pageOrigin(p)};
}

int firstVisibleSlot(float innerY) {
    for (int i = 0; i < kMapSlots; ++i)
        if (innerY + mapItemPos[i].y > -100) return i;
    return 0;
}

float scrollPercentForLevel(int level) {
    const int slot = std::clamp(level, 0, kMapSlots - 1);
    // Slot 220 stands at 3274.5 + 4 × 4586 = 21618.5.
    return (1 - (mapItemPos[slot].y - 640) / mapItemPos[220].y) * 100;
}
