#pragma once
// Table layouts built from named shapes (Shapes.h lists them). A layout is
// a list of components joined by "+", each drawn above the ones before it:
//
//   name:arg,arg,...@cx,cy[^turn][~][!]
//
// placed with its centre at (cx, cy) in design units, optionally turned
// clockwise by `turn` degrees about that centre; "~" weaves the shape's
// drawing order (every second card first, the others on top of them), so
// that neighbours overlapping along an outline never stack more than two
// deep; "!" adds a mirror copy about the screen's vertical middle (x = 360).
// Angles of the cards turn clockwise, as the engine's 2D rotation does.

#include <string>
#include <vector>

struct LayoutSlot {
    int x = 0;
    int y = 0;
    int angle = 0;
};

// The slots of a layout in drawing order; false with a message when the
// text is not a valid layout.
bool buildLayout(const std::string& text, std::vector<LayoutSlot>& slots, std::string& error);
