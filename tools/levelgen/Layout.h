#pragma once
// Table layouts built from named shapes. A layout is a list of components
// joined by "+", each drawn above the ones before it:
//
//   name:arg,arg,...@cx,cy[^turn][!]
//
// placed with its centre at (cx, cy) in design units, optionally turned
// clockwise by `turn` degrees about that centre; "!" adds a mirror copy
// about the screen's vertical middle (x = 360). Angles of the cards turn
// clockwise, as the engine's 2D rotation does.
//
// Shapes (lengths in design units, angles in degrees):
//   row:n,dx[,da]            n cards left to right, card k turned by da × offset
//   column:n,dy              n cards top to bottom, each lower card on top
//   pyramid:r,dx,dy          rows of 1..r cards, the wider rows below and on top
//   invpyramid:r,dx,dy       rows of r..1 cards, the narrower rows below and on top
//   diamond:w,dx,dy          rows of 1..w..1 cards
//   grid:c,r,dx,dy           r rows of c cards
//   brick:c,r,dx,dy          a c × r grid with a (c−1) × (r−1) layer on its seams
//   ring:n,R[,start]         n cards on a circle, pointing outwards
//   arch:n,R,span,tilt       n cards on an arc over the centre, right to left, the
//                            end cards turned by ±tilt
//   fan:n,R,span             n cards fanned about a pivot at the centre, left to right
//   stack:n,dx,dy,da         a pile of n cards, each shifted by (dx, dy) and turned by da
//   spiral:n,R0,dR,step      cards on a spiral from the centre outwards
//   vee:n,dx,dy              two arms of n cards meeting at the bottom, the tip on top
//   cross:n,d                a row and a column of n (odd) cards sharing the centre card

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
