"""The map's landscape sheet: one page (720 x 4586) of meadow with the dirt
road the level stones follow, a stone pad under every slot, a river with a
wooden bridge, hills, fields, fences, bushes, flowers and grass tufts. The
sheet tiles with itself vertically (everything near an edge is drawn again
one page away, and the road is periodic), so the two copies under
"nodeBg_1" and "nodeBg_2" can leapfrog. Cut into JPEG tiles 1024 high."""

import math
import os
import random
import subprocess
import tempfile

import map_path
from art_common import CONVERT

H = map_path.PAGE_H
W = map_path.PAGE_W
PAD = 320          # rows drawn beyond each end so that blurs and pieces wrap
TILE_H = 1024
ROAD_HALF = 40     # half the road's width
RIVER_Y = 2222     # where the river crosses the road (between slots 21 and 22)


def row(y):
    """Canvas row of a page height (the canvas has PAD extra rows at each end)."""
    return PAD + (H - y)


def copies(y, reach):
    """The page heights at which a piece at y must be drawn so the sheet wraps."""
    return [y + s for s in (-H, 0, H) if -PAD - reach <= y + s <= H + PAD + reach]


class Road:
    def __init__(self):
        self.pts = map_path.road_points(-PAD - 400, H + PAD + 400, 3.0)
        self.y0 = self.pts[0][1]
        self.step = self.pts[1][1] - self.pts[0][1]

    def distance(self, x, y):
        best = 1e18
        for yy in (y, y - H, y + H):
            i0 = max(0, int((yy - 200 - self.y0) / self.step))
            i1 = min(len(self.pts), int((yy + 200 - self.y0) / self.step) + 1)
            for px, py in self.pts[i0:i1]:
                dd = (px - x) ** 2 + (py - yy) ** 2
                if dd < best:
                    best = dd
        return math.sqrt(best)


def river_y(x):
    return RIVER_Y + 70 * math.sin((x - map_path.road_x(RIVER_Y)) / W * 2 * math.pi * 0.9) - 0.12 * (x - 345)


def path_d(points):
    """An SVG path through page points (drawn on the canvas)."""
    return "M " + " L ".join("%.1f,%.1f" % (x, row(y)) for x, y in points)


def poly(points, shift=0):
    return " ".join("%.1f,%.1f" % (x, row(y + shift)) for x, y in points)


_fields = []


def fields():
    """The crop fields of the sheet: (x, y, width, height, turn, colour, rows colour), centres in page units."""
    if _fields:
        return _fields
    rnd = random.Random(77)
    road = Road()
    crops = [("#e8c860", "#c8a040"), ("#8ac850", "#5a9a34"), ("#b8844a", "#8a5a2a"), ("#d8e070", "#a8b048")]
    for _ in range(400):
        if len(_fields) >= 9:
            break
        x, y = rnd.uniform(60, W - 60), rnd.uniform(100, H - 100)
        fw, fh = rnd.uniform(150, 210), rnd.uniform(100, 140)
        if abs(y - RIVER_Y) < 200:
            continue
        if any(abs(y - f[1]) < 420 for f in _fields):
            continue
        if min(road.distance(x + dx, y + dy) for dx in (-fw / 2, 0, fw / 2) for dy in (-fh / 2, 0, fh / 2)) < \
                ROAD_HALF + 50:
            continue
        _fields.append((x, y, fw, fh, rnd.uniform(-12, 12)) + rnd.choice(crops))
    return _fields


def draw_sheet(painter):
    rnd = random.Random(2024)
    road = Road()
    ch = H + 2 * PAD
    size = "%dx%d" % (W, ch)
    layers = {k: [] for k in ("patch", "hill", "field", "detail", "road_edge", "road", "road_mid", "pad", "river",
                              "bridge", "top", "tuft")}

    def put(layer, y, reach, make):
        for yy in copies(y, reach):
            layers[layer].append(make(yy - y))

    # Meadow patches (blurred later): lighter and darker greens.
    for _ in range(80):
        x, y = rnd.uniform(-60, W + 60), rnd.uniform(0, H)
        rx, ry = rnd.uniform(80, 200), rnd.uniform(50, 130)
        c = rnd.choice(("#8fd466", "#9ad86e", "#6cb44c", "#66ae48", "#a4dc78"))
        put("patch", y, 200, lambda s, x=x, y=y, rx=rx, ry=ry, c=c:
            "fill '%s' ellipse %.1f,%.1f %.1f,%.1f 0,360" % (c, x, row(y + s), rx, ry))

    # Hills along the edge away from the road.
    y = 120.0
    while y < H:
        rx_road = map_path.road_x(y)
        side = 1 if rx_road < W / 2 else -1
        cx = W + 30 if side > 0 else -30
        r = rnd.uniform(170, 230)
        ry = r * rnd.uniform(0.55, 0.7)
        for k, (dy, c) in enumerate(((16, "#00000022"), (0, "#62aa48"), (-10, "#70b854"), (-26, "#80c460"))):
            shrink = [1.0, 1.0, 0.9, 0.72][k]
            put("hill", y, 260, lambda s, cx=cx, y=y, r=r, ry=ry, dy=dy, c=c, sh=shrink:
                "fill '%s' ellipse %.1f,%.1f %.1f,%.1f 0,360" % (c, cx - (1 - sh) * r * 0.3 * (1 if cx < 0 else -1),
                                                             row(y + s) + dy + (1 - sh) * ry * 0.5, r * sh, ry * sh))
        y += rnd.uniform(360, 480)

    # Fields: tilted patches of crops where the road leaves room.
    placed = [(x, y) for x, y, *_ in fields()]
    for x, y, fw, fh, ang, base, stripe in fields():
        prim = ("translate %.1f,%%.1f rotate %.1f fill '#3f8a2a' stroke '#2a6a1a' stroke-width 3 "
                "roundrectangle %.1f,%.1f %.1f,%.1f 14,14 stroke none fill '%s' "
                "roundrectangle %.1f,%.1f %.1f,%.1f 10,10 stroke '%s' stroke-width 5 " % (
                    x, ang, -fw / 2, -fh / 2, fw / 2, fh / 2, base, -fw / 2 + 7, -fh / 2 + 7, fw / 2 - 7, fh / 2 - 7,
                    stripe))
        for ly in range(int(-fh / 2 + 18), int(fh / 2 - 10), 14):
            prim += "line %.1f,%d %.1f,%d " % (-fw / 2 + 14, ly, fw / 2 - 14, ly)
        put("field", y, 200, lambda s, y=y, prim=prim: "push graphic-context " + prim % row(y + s) +
            " pop graphic-context")

    # The river: sand banks, water, a light ripple line.
    river = [(x, river_y(x)) for x in range(-40, W + 41, 8)]
    for width, c in ((118, "#c8b070"), (104, "#e6d29a"), (72, "#3d94c8"), (60, "#4aa8d8"), (14, "#7cc8ec")):
        layers["river"].append("fill none stroke '%s' stroke-width %d stroke-linecap round path '%s'" % (
            c, width, path_d(river)))
    for x in range(10, W, 70):
        yy = river_y(x) + rnd.uniform(-16, 16)
        layers["river"].append("fill none stroke '#ffffffa0' stroke-width 3 arc %.1f,%.1f %.1f,%.1f 200,340" % (
            x, row(yy) - 5, x + 26, row(yy) + 5))

    # Road: darker edge, sandy fill, a lighter middle, pebbles along it.
    pts = road.pts
    for layer, width, c in (("road_edge", 2 * ROAD_HALF + 14, "#a87a44"), ("road", 2 * ROAD_HALF, "#dcb57e"),
                            ("road_mid", ROAD_HALF, "#e8c994")):
        layers[layer].append("fill none stroke '%s' stroke-width %d stroke-linecap round stroke-linejoin round "
                             "path '%s'" % (c, width, path_d(pts)))
    for x, y in pts[::9]:
        for _ in range(2):
            a = rnd.uniform(0, 2 * math.pi)
            r = rnd.uniform(0, ROAD_HALF - 6)
            px, py = x + r * math.cos(a), y + r * math.sin(a)
            c = rnd.choice(("#c8a06a", "#b8905a", "#efd6a6"))
            layers["road_mid"].append("fill '%s' stroke none ellipse %.1f,%.1f %.1f,%.1f 0,360" % (
                c, px, row(py), rnd.uniform(2, 4), rnd.uniform(1.5, 3)))
    # Stone pads under the slots.
    for x, y in map_path.slots():
        put("pad", y, 80, lambda s, x=x, y=y:
            "fill '#00000030' stroke none ellipse %.1f,%.1f 54,42 0,360 "
            "fill '#b89a6a' stroke '#7a6040' stroke-width 3 ellipse %.1f,%.1f 50,38 0,360 "
            "fill '#d8c09a' stroke none ellipse %.1f,%.1f 44,32 0,360" % (
                x + 3, row(y + s) + 6, x, row(y + s) + 3, x, row(y + s) + 1))

    # Bridge where the road crosses the river.
    bx = map_path.road_x(RIVER_Y)
    by = RIVER_Y
    # Direction of the road there (canvas angle).
    dx = map_path.road_x(by + 5) - map_path.road_x(by - 5)
    # The bridge's length runs along its local y axis; turn that onto the road.
    ang = math.degrees(math.atan2(-dx, -10))
    planks = ""
    for k in range(-7, 8):
        planks += "fill '%s' stroke '#5a3010' stroke-width 1.5 rectangle -48,%d 48,%d " % (
            "#b8763a" if k % 2 else "#a8682e", k * 10 - 5, k * 10 + 4)
    bridge = ("push graphic-context translate %.1f,%.1f rotate %.1f "
              "fill '#00000040' stroke none rectangle -52,-70 56,80 "
              "%s fill '#8a5224' stroke '#4a2810' stroke-width 2 rectangle -58,-76 -48,76 rectangle 48,-76 58,76 "
              "fill '#6a3a18' stroke '#3a2010' stroke-width 2 roundrectangle -62,-84 -44,-66 3,3 "
              "roundrectangle 44,-84 62,-66 3,3 roundrectangle -62,66 -44,84 3,3 roundrectangle 44,66 62,84 3,3 "
              "pop graphic-context" % (bx, row(by), ang, planks))
    layers["bridge"].append(bridge)

    # Fences beside the road on a few stretches, a row of posts and two rails.
    for k in range(10):
        y0 = rnd.uniform(0, H)
        if abs(y0 - RIVER_Y) < 220:
            continue
        side = rnd.choice((-1, 1))
        seg = []
        for i in range(9):
            yy = y0 + i * 14
            seg.append((map_path.road_x(yy) + side * (ROAD_HALF + 22), yy))
        if not all(70 < x < W - 70 for x, _ in seg):
            continue
        for s in (-H, 0, H):
            if not (-PAD - 200 <= y0 + s <= H + PAD + 200):
                continue
            rails = ("fill none stroke '#8a6a4a' stroke-width 6 path '%s' stroke '#fdf6e6' stroke-width 3.5 path '%s' "
                     % (path_d([(x, y + s) for x, y in seg]), path_d([(x, y + s) for x, y in seg])))
            rails += ("fill none stroke '#8a6a4a' stroke-width 6 path '%s' stroke '#fdf6e6' stroke-width 3.5 path '%s' "
                      % (path_d([(x, y + s + 10) for x, y in seg]), path_d([(x, y + s + 10) for x, y in seg])))
            for x, y in seg[::2]:
                rails += "fill '#fdf6e6' stroke '#8a6a4a' stroke-width 2 rectangle %.1f,%.1f %.1f,%.1f " % (
                    x - 3.5, row(y + s) - 30, x + 3.5, row(y + s) + 4)
            layers["detail"].append(rails)

    # Flowers, pebbles and tufts across the meadow (never on the road or river).
    def free(x, y, margin):
        if any(abs(x - fx) < 120 and abs(y - fy) < 90 for fx, fy in placed):
            return False
        return road.distance(x, y) > ROAD_HALF + margin and abs(y - river_y(x)) > 70

    for _ in range(1400):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        if not free(x, y, 12):
            continue
        c = rnd.choice(("#3f8a2a", "#4f9a36", "#5aa83e"))
        put("tuft", y, 20, lambda s, x=x, y=y, c=c:
            "fill none stroke '%s' stroke-width 2 line %.1f,%.1f %.1f,%.1f line %.1f,%.1f %.1f,%.1f "
            "line %.1f,%.1f %.1f,%.1f" % (c, x, row(y + s), x - 4, row(y + s) - 9, x + 2, row(y + s), x + 2,
                                         row(y + s) - 11, x + 4, row(y + s), x + 9, row(y + s) - 8))
    for _ in range(260):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        if not free(x, y, 16):
            continue
        n = rnd.randint(3, 7)
        cols = rnd.choice((("#ffffff", "#ffd23a"), ("#ff6a8a", "#ffe27a"), ("#ffd23a", "#e8742a"),
                           ("#b47aff", "#ffe27a"), ("#ff9a3a", "#fff3b0")))
        for _ in range(n):
            fx, fy = x + rnd.uniform(-18, 18), y + rnd.uniform(-12, 12)
            put("top", fy, 20, lambda s, fx=fx, fy=fy, cols=cols:
                "fill '%s' stroke '#00000030' stroke-width 1 " % cols[0] +
                " ".join("circle %.1f,%.1f %.1f,%.1f" % (fx + 3.2 * math.cos(k * 1.2566), row(fy + s) +
                                                         3.2 * math.sin(k * 1.2566), fx + 3.2 * math.cos(k * 1.2566),
                                                         row(fy + s) + 3.2 * math.sin(k * 1.2566) + 2.4)
                         for k in range(5)) +
                " fill '%s' stroke none circle %.1f,%.1f %.1f,%.1f" % (cols[1], fx, row(fy + s), fx, row(fy + s) + 1.8))
    for _ in range(120):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        if not free(x, y, 8):
            continue
        put("top", y, 20, lambda s, x=x, y=y, r=rnd.uniform(4, 9):
            "fill '#00000030' stroke none ellipse %.1f,%.1f %.1f,%.1f 0,360 "
            "fill '#b8b8c0' stroke '#6a6a76' stroke-width 1.5 ellipse %.1f,%.1f %.1f,%.1f 0,360" % (
                x + 2, row(y + s) + 2, r, r * 0.7, x, row(y + s), r, r * 0.7))
    # Bushes dotted along the meadow.
    for _ in range(220):
        x, y = rnd.uniform(10, W - 10), rnd.uniform(0, H)
        if not free(x, y, 40):
            continue
        if any(abs(x - fx) < 130 and abs(y - fy) < 100 for fx, fy in placed):
            continue
        r = rnd.uniform(14, 22)
        berries = rnd.random() < 0.3
        put("detail", y, 40, lambda s, x=x, y=y, r=r, b=berries: _bush_mvg(x, row(y + s), r, b))
        if len(layers["detail"]) > 100:
            break

    # Compose: base, blurred patches, hills, fields, grain, details, road, river, bridge, pads, flowers.
    def draw(layer):
        """-draw arguments for a layer, in pieces well under the length of one argument."""
        out, chunk = [], ""
        for prim in layers[layer]:
            if len(chunk) + len(prim) > 100000:
                out += ["-draw", chunk]
                chunk = ""
            chunk += prim + "\n"
        return out + (["-draw", chunk] if chunk else [])

    with tempfile.TemporaryDirectory() as tmp:
        sheet = os.path.join(tmp, "sheet.png")
        args = [CONVERT, "-size", size, "xc:#7cc35a",
                "(", "-size", size, "xc:none"] + draw("patch") + ["-blur", "0x40", ")",
                "-compose", "over", "-composite",
                "(", "-size", size, "xc:none"] + draw("hill") + ["-blur", "0x10", ")",
                "-compose", "over", "-composite",
                "(", "-size", size, "xc:gray50", "-seed", "7", "-attenuate", "0.35", "+noise", "Gaussian",
                "-colorspace", "gray", "-blur", "0x0.6", ")", "-compose", "softlight", "-composite",
                "-compose", "over"] + draw("tuft") + draw("field") + [
                "(", "-size", size, "xc:none"] + draw("road_edge") + ["-channel", "RGB", "-fill", "black",
                "-colorize", "100", "+channel", "-channel", "A", "-evaluate", "multiply", "0.35", "+channel",
                "-blur", "0x6", "-geometry", "+4+6", ")", "-composite"] + \
            draw("road_edge") + draw("road") + draw("road_mid") + draw("pad") + draw("river") + draw("bridge") + \
            draw("detail") + draw("top") + ["-crop", "%dx%d+0+%d" % (W, H, PAD), "+repage", sheet]
        subprocess.run([str(a) for a in args], check=True)
        names = []
        y, i = 0, 0
        while y < H:
            h = min(TILE_H, H - y)
            name = "images/map/bg_%d.jpg" % i
            # tile i covers page heights y … y + h: rows H − y − h … H − y of the sheet
            painter.save(name, [sheet, "-crop", "%dx%d+0+%d" % (W, h, H - y - h), "+repage"], quality=84)
            names.append((name, y, h))
            y += h
            i += 1
        preview = os.environ.get("TABLORA_MAP_PREVIEW")
        if preview:
            subprocess.run([CONVERT, sheet, "-resize", "25%", preview], check=True)
    return names


def _bush_mvg(x, r_y, r, berries):
    out = "fill '#00000030' stroke none ellipse %.1f,%.1f %.1f,%.1f 0,360 " % (x + 4, r_y + r * 0.7, r * 1.5, r * 0.5)
    blobs = ((-0.7, 0.1, 0.7), (0.7, 0.1, 0.7), (0, -0.3, 0.9), (0, 0.2, 0.8))
    out += "fill '#2f7a2a' stroke '#1f4a1a' stroke-width 2 "
    for bx, by, br in blobs:
        out += "circle %.1f,%.1f %.1f,%.1f " % (x + bx * r, r_y + by * r, x + bx * r, r_y + by * r + br * r)
    out += "fill '#4aa03a' stroke none "
    for bx, by, br in blobs:
        out += "circle %.1f,%.1f %.1f,%.1f " % (x + bx * r - 1, r_y + by * r - 2, x + bx * r - 1,
                                                r_y + by * r - 2 + br * r - 3)
    out += "fill '#7cc85a' stroke none circle %.1f,%.1f %.1f,%.1f " % (x - r * 0.3, r_y - r * 0.5, x - r * 0.3,
                                                                        r_y - r * 0.5 + r * 0.28)
    if berries:
        out += "fill '#e0463a' stroke '#ffffff' stroke-width 1 "
        for bx, by in ((-0.5, 0), (0.3, -0.4), (0.6, 0.2), (-0.1, 0.3)):
            out += "circle %.1f,%.1f %.1f,%.1f " % (x + bx * r, r_y + by * r, x + bx * r, r_y + by * r + 2.5)
    return out
