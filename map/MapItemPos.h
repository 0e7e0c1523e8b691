#pragma once
// Where the level buttons stand on the map: five pages of 47 slots, level n
// at slot n − 1. Page 0's slots ship with the game; the others repeat them,
// each page 4586 units above the last. Positions are in the map's scrolling
// content, origin at its bottom-left.

#include "engine/core/Math.h"

inline constexpr int kMapPageHeight = 4586;
inline constexpr int kMapSlotsPerPage = 47;
inline constexpr int kMapPages = 5;
inline constexpr int kMapSlots = kMapSlotsPerPage * kMapPages;

// Slot i of the map. Entries 47 … 234 are written by extendMapItemPos().
extern engine::Vec2 mapItemPos[kMapSlots];

// Rewrites entries 47 … 234 as page 0's slots moved up page by page:
// entry 47·p + j = (x_j, y_j + 4586·p).
void extendMapItemPos();

// The first slot that stands on screen or just below it when the scrolling
// content is at `innerY` (its y, negative once scrolled up): the first i
// with innerY + y_i > −100; 0 when there is none.
int firstVisibleSlot(float innerY);

// The vertical scroll percentage that brings level `level` (1 … 221) into
// view: (1 − (Y − 640) / Y220) × 100 with Y the y of slot `level` and Y220
// that of slot 220 (the scroll view clamps it to 0 … 100).
float scrollPercentForLevel(int level);

// Origin (y) of page k, k = 0 … 5 (the sixth is the top of the last page).
inline constexpr float pageOrigin(int k) { return static_cast<float>(kMapPageHeight * k); }
