"""The winding path of the level map: one page of 47 level slots, the single
source of the button positions (map/MapPage0Slots.h is written from here) and
of the road the background draws under them.

A page is 720 x 4586 design units, origin at its bottom-left; page p's slot j
sits at slot j + (0, 4586 p), so the road is periodic in y with the page
height and slot 46 of one page leads on to slot 0 of the next. The slots are
spaced evenly along the road's length, which keeps the buttons apart where
the road runs sideways and tightens them vertically there."""

import bisect
import math

PAGE_W = 720
PAGE_H = 4586
SLOTS = 47
FIRST_Y = 80.0  # slot 0's height above the page's bottom edge
_STEPS = 20000


def road_x(y):
    """The road's centre line: x as a function of the height on the page."""
    t = y / PAGE_H * 2 * math.pi
    return 360 + 205 * math.sin(4 * t + 0.35) + 35 * math.sin(9 * t + 1.1)


def _arc_table():
    ys = [PAGE_H * i / _STEPS for i in range(_STEPS + 1)]
    lengths = [0.0]
    for i in range(1, _STEPS + 1):
        lengths.append(lengths[-1] + math.hypot(road_x(ys[i]) - road_x(ys[i - 1]), ys[i] - ys[i - 1]))
    return ys, lengths


def _y_at(ys, lengths, a):
    total = lengths[-1]
    page, a = divmod(a, total)
    i = max(1, bisect.bisect_left(lengths, a))
    f = (a - lengths[i - 1]) / (lengths[i] - lengths[i - 1])
    return ys[i - 1] + f * (ys[i] - ys[i - 1]) + page * PAGE_H


def slots():
    """The 47 slot positions of one page, bottom to top, rounded to 0.1 unit."""
    ys, lengths = _arc_table()
    step = lengths[-1] / SLOTS
    start = lengths[bisect.bisect_left(ys, FIRST_Y)]
    out = []
    for j in range(SLOTS):
        y = _y_at(ys, lengths, start + j * step)
        out.append((round(road_x(y), 1), round(y, 1)))
    return out


def road_points(y0, y1, step=6.0):
    """Points of the centre line from height y0 to y1 (may leave the page)."""
    n = max(2, int((y1 - y0) / step) + 1)
    return [(road_x(y0 + (y1 - y0) * i / (n - 1)), y0 + (y1 - y0) * i / (n - 1)) for i in range(n)]


def write_header(path):
    points = slots()
    lines = ["#pragma once", "",
             "// Level-button positions of one map page (720 x 4586 design units, origin",
             "// at the page's bottom-left), from the lowest button (slot 0) to the top",
             "// one (slot 46). Page p's slot j is slot j moved up by 4586 p; the road",
             "// continues from slot 46 of a page to slot 0 of the next. Written by",
             "// tools/art/make_art.py --only map from tools/art/map_path.py, which also",
             "// draws the road under these buttons: do not edit by hand.", "",
             "inline constexpr float kPage0Slots[%d][2] = {" % SLOTS]
    for x, y in points:
        lines.append("    {%.1ff, %.1ff}," % (x, y))
    lines += ["};", ""]
    with open(path, "w") as f:
        f.write("\n".join(lines))


def check():
    """Fails when the path breaks the rules the map code relies on."""
    points = slots()
    for j in range(SLOTS):
        x, y = points[j]
        nx, ny = points[j + 1] if j + 1 < SLOTS else (points[0][0], points[0][1] + PAGE_H)
        assert 54 <= ny - y <= 190, (j, ny - y)
        assert 90 <= x <= 630, (j, x)
        assert math.hypot(nx - x, ny - y) >= 110, (j, "buttons too close")
