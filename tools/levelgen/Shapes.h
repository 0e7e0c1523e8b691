#pragma once
// The layout vocabulary: named shapes that lay cards about their own centre.
// Lengths are design units with y pointing up the screen, angles degrees
// turning clockwise. Each shape lays its cards in drawing order, later cards
// above earlier ones; the order of each shape is part of its description.
//
//   row:n,dx[,da]            n cards left to right, card k turned by da × offset
//   column:n,dy              n cards top to bottom, each lower card on top
//   pyramid:r,dx,dy          rows of 1..r cards, the wider rows below and on top
//   invpyramid:r,dx,dy       rows of r..1 cards, the narrower rows below and on top
//   diamond:w,dx,dy          rows of 1..w..1 cards, top to bottom
//   hourglass:w,dx,dy        rows of w..1..w cards, top to bottom
//   grid:c,r,dx,dy           r rows of c cards, top to bottom
//   brick:c,r,dx,dy          a c × r grid with a (c−1) × (r−1) layer on its seams
//   frame:c,r,dx,dy          the border of a c × r grid, clockwise from the top left
//   ring:n,R[,start]         n cards on a circle, pointing outwards, clockwise
//   arch:n,R,span,tilt       n cards on an arc over the centre, right to left, the
//                            end cards turned by ±tilt
//   fan:n,R,span             n cards fanned about a pivot at the centre, left to right
//   stack:n,dx,dy,da         a pile of n cards, each shifted by (dx, dy) and turned by da
//   spiral:n,R0,dR,step      cards on a spiral, from the outside in to the centre
//   vee:n,dx,dy              two arms of n cards meeting at the bottom, the tip on top
//   cross:n,d                a column and then a row of n (odd) cards sharing the centre
//   heart:n,size[,tilt]      n cards round a heart size wide, clockwise from the notch,
//                            turned along the outline by tilt × its slope (default 0)
//   star:p,R,r[,per]         the outline of a star of p points (radius R, inner radius
//                            r), per cards to an edge (default 1), pointing outwards,
//                            clockwise from the top point
//   polygon:s,per,R[,start]  the outline of a regular polygon of s sides about a circle
//                            of radius R, per cards to a side (corners shared), upright,
//                            clockwise from the corner at angle start (default 0: top)
//   wave:n,dx,amp,waves[,tilt]  n cards left to right on waves sine waves of height
//                            ±amp, turned along the wave by tilt × its slope (default 1)
//   zigzag:n,dx,dy           n cards left to right, every second one dy higher, the
//                            raised cards drawn last
//   infinity:n,a[,tilt]      n cards on a figure eight 2a wide, from the right end,
//                            turned along it by tilt × its slope (default 1)
//   rays:k,n,R0,step         k rays of n cards from radius R0 outwards, step apart,
//                            pointing outwards; the outer cards first, the inner on top
//   flower:p,n,R,r           p petals, each a ring of n cards of radius r about a point
//                            R from the centre, petal by petal clockwise from the top
//   text:WORD,dx,dy          the letters A–Z of WORD in a 3 × 5 dot font, a card per
//                            dot, dots dx and dy apart, top row first

#include <string>
#include <vector>

struct ShapePoint {
    double x = 0, y = 0, angle = 0;
};

// Appends the cards of shape `name` laid with its arguments (numbers, and
// the word of "text") to `out`; false when the name is unknown, the
// arguments do not fit the shape or it would lay no card.
bool drawShape(const std::string& name, const std::vector<std::string>& args, std::vector<ShapePoint>& out);

// The names of every shape, in alphabetical order.
std::vector<std::string> shapeNames();
