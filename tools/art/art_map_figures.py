"""Figures of the level map: the planet gift's birds and present, and the
scenery pieces that the pages scatter beside the road (trees, barn,
haystacks, lake, snowmen, ...); the animals are skeletons, drawn by
art_figures from the same shapes. Cartoon style: flat fills with
a darker outline of the same hue, a soft highlight, a soft shadow on the
ground. Sizes in design units (one pixel per unit)."""

import math

from art_common import GOLD, GOLD_DARK

INK = "#3b2412"
SHADOW = "#00000038"


def canvas(w, h):
    return ["-size", "%dx%d" % (w, h), "xc:none"]


def fs(fill, stroke="none", width=0):
    return ["-fill", fill, "-stroke", stroke, "-strokewidth", width]


def d(*prims):
    out = []
    for p in prims:
        out += ["-draw", p]
    return out


def ground_shadow(cx, cy, rx, ry):
    return fs(SHADOW) + d("ellipse %g,%g %g,%g 0,360" % (cx, cy, rx, ry))


def blurred_shadow(w, h, cx, cy, rx, ry, blur=4):
    """A soft shadow drawn as a separate layer composited under what follows."""
    return ["(", "-size", "%dx%d" % (w, h), "xc:none", "-fill", "#00000050", "-stroke", "none", "-draw",
            "ellipse %g,%g %g,%g 0,360" % (cx, cy, rx, ry), "-blur", "0x%g" % blur, ")", "-compose", "over",
            "-composite"]


def star_poly(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / n)
        pts.append("%g,%g" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "polygon " + " ".join(pts)


# --- the planet gift ----------------------------------------------------------

def planet_icon():
    """Two blue birds carrying a gift box between them, 104 x 100."""
    w, h = 104, 100
    a = canvas(w, h)
    a += fs("none", "#6a4a2a", 2) + d("line 26,36 40,56", "line 78,36 64,56")
    # gift
    a += fs("#e8403a", "#7a1810", 3) + d("roundrectangle 32,56 72,94 4,4")
    a += fs("#ff7060", "#7a1810", 3) + d("roundrectangle 28,50 76,62 3,3")
    a += fs(GOLD, GOLD_DARK, 2) + d("rectangle 48,50 56,94")
    a += d("path 'M 52,50 C 40,36 34,46 44,50 Z'", "path 'M 52,50 C 64,36 70,46 60,50 Z'")
    for cx, flip in ((24, 1), (80, -1)):
        a += fs("#5ab4f0", "#1f5ea8", 2.5) + d("ellipse %g,30 14,11 0,360" % cx)
        a += fs("#8fd0ff", "#1f5ea8", 2) + d("path 'M %g,28 C %g,8 %g,6 %g,14 Z'" % (
            cx, cx - 4 * flip, cx - 16 * flip, cx - 14 * flip))
        a += fs("#ffffff", "none") + d("ellipse %g,33 6,5 0,360" % (cx + 4 * flip))
        a += fs(INK) + d("circle %g,26 %g,28" % (cx + 7 * flip, cx + 7 * flip))
        a += fs("#ffb43a", "#a0600a", 1) + d("polygon %g,28 %g,30 %g,32" % (cx + 12 * flip, cx + 19 * flip,
                                                                        cx + 12 * flip))
    return a


# --- scenery ----------------------------------------------------------------

def round_tree(w, h, leaf, dark, light, fruit=None, trunk="#8a5a2a", seed=0):
    """A round-crowned tree: trunk, shadow, three shades of crown, fruit dots."""
    cx = w / 2
    crown_r = w * 0.36
    cy = crown_r + 6
    a = canvas(w, h) + blurred_shadow(w, h, cx + 6, h - 10, w * 0.34, 8, 4)
    a += fs(trunk, INK, 2.5) + d("polygon %g,%g %g,%g %g,%g %g,%g" % (cx - 7, cy + 10, cx + 7, cy + 10, cx + 9,
                                                                     h - 10, cx - 9, h - 10))
    blobs = [(-0.55, 0.25, 0.62), (0.55, 0.25, 0.62), (0, -0.3, 0.75), (0, 0.3, 0.7), (-0.35, -0.15, 0.6),
             (0.38, -0.12, 0.6)]
    a += fs(dark, INK, 2.5)
    for bx, by, br in blobs:
        a += d("circle %g,%g %g,%g" % (cx + bx * crown_r, cy + by * crown_r, cx + bx * crown_r,
                                       cy + by * crown_r + br * crown_r))
    a += fs(leaf, "none")
    for bx, by, br in blobs:
        a += d("circle %g,%g %g,%g" % (cx + bx * crown_r - 2, cy + by * crown_r - 3, cx + bx * crown_r - 2,
                                       cy + by * crown_r - 3 + br * crown_r - 4))
    a += fs(light, "none") + d("circle %g,%g %g,%g" % (cx - crown_r * 0.3, cy - crown_r * 0.45, cx - crown_r * 0.3,
                                                       cy - crown_r * 0.45 + crown_r * 0.32),
                               "circle %g,%g %g,%g" % (cx + crown_r * 0.3, cy - crown_r * 0.1, cx + crown_r * 0.3,
                                                       cy - crown_r * 0.1 + crown_r * 0.2))
    if fruit:
        import random
        rnd = random.Random(seed)
        a += fs(fruit, INK, 1.5)
        for _ in range(9):
            ang = rnd.uniform(0, 2 * math.pi)
            r = rnd.uniform(0.15, 0.8) * crown_r
            x, y = cx + r * math.cos(ang), cy + r * math.sin(ang) * 0.85
            a += d("circle %g,%g %g,%g" % (x, y, x, y + w * 0.045))
    return a


def pine(w, h, leaf="#2f8a4a", dark="#1f5a32", snow=False):
    """A fir of three tiers; with snow caps on its branches."""
    cx = w / 2
    a = canvas(w, h) + blurred_shadow(w, h, cx + 5, h - 8, w * 0.36, 6, 3)
    a += fs("#7a4a20", INK, 2) + d("rectangle %g,%g %g,%g" % (cx - 5, h - 26, cx + 5, h - 8))
    tiers = [(0.08, 0.42, 0.32), (0.28, 0.66, 0.42), (0.48, 0.88, 0.5)]
    for top, bottom, half in tiers:
        t, b, hw = top * h, bottom * h - 6, half * w
        a += fs(dark, INK, 2.5) + d("polygon %g,%g %g,%g %g,%g" % (cx, t, cx + hw, b, cx - hw, b))
        a += fs(leaf, "none") + d("polygon %g,%g %g,%g %g,%g" % (cx, t + 5, cx + hw * 0.2, b - 3, cx - hw + 6, b - 3))
        if snow:
            a += fs("#ffffff", "#b8cbe0", 1.5) + d(
                "path 'M %g,%g L %g,%g Q %g,%g %g,%g Q %g,%g %g,%g Z'" % (
                    cx, t, cx + hw * 0.45, t + (b - t) * 0.45, cx + hw * 0.2, t + (b - t) * 0.55, cx,
                    t + (b - t) * 0.42, cx - hw * 0.2, t + (b - t) * 0.55, cx - hw * 0.45, t + (b - t) * 0.45),
                "path 'M %g,%g Q %g,%g %g,%g Q %g,%g %g,%g Z'" % (
                    cx - hw, b, cx - hw * 0.6, b - 8, cx - hw * 0.2, b - 2, cx - hw * 0.55, b + 3, cx - hw, b))
    return a


def bush(w, h, leaf="#4aa03a", dark="#2a6a24", flowers=None):
    a = canvas(w, h) + blurred_shadow(w, h, w / 2 + 4, h - 7, w * 0.42, 6, 3)
    blobs = [(0.25, 0.6, 0.22), (0.5, 0.45, 0.28), (0.75, 0.6, 0.22), (0.4, 0.68, 0.2), (0.62, 0.68, 0.2)]
    a += fs(dark, INK, 2)
    for bx, by, br in blobs:
        a += d("circle %g,%g %g,%g" % (bx * w, by * h, bx * w, by * h + br * w))
    a += fs(leaf, "none")
    for bx, by, br in blobs:
        a += d("circle %g,%g %g,%g" % (bx * w - 1, by * h - 2, bx * w - 1, by * h - 2 + br * w - 3))
    a += fs("#ffffff30", "none") + d("ellipse %g,%g %g,%g 0,360" % (w * 0.42, h * 0.3, w * 0.14, h * 0.08))
    if flowers:
        a += fs(flowers, "#ffffff", 1)
        for fx, fy in ((0.3, 0.5), (0.55, 0.32), (0.7, 0.55), (0.45, 0.62), (0.2, 0.66)):
            a += d("circle %g,%g %g,%g" % (fx * w, fy * h, fx * w, fy * h + 3))
    return a


def barn():
    """A red barn with white trim, a hay loft and big doors, 190 x 170."""
    w, h = 190, 170
    a = canvas(w, h) + blurred_shadow(w, h, 100, 160, 90, 9, 5)
    a += fs("#c8382e", "#6e130c", 3) + d("polygon 20,70 95,20 170,70 170,160 20,160")
    a += fs("#e04a3a", "none") + d("polygon 26,72 95,27 110,37 40,84 26,84")
    a += fs("none", "#a02a20", 1.5)
    for y in range(90, 160, 12):
        a += d("line 22,%d 168,%d" % (y, y))
    a += fs("#5a3a30", "#3a1a10", 3) + d("polygon 8,76 95,14 182,76 174,82 95,26 16,82")
    a += fs("#fdf6e6", "#8a7a6a", 2.5) + d("rectangle 64,100 126,160")
    a += fs("#c8382e", "none") + d("rectangle 70,106 93,156", "rectangle 97,106 120,156")
    a += fs("none", "#fdf6e6", 4) + d("line 70,106 93,156", "line 93,106 70,156", "line 97,106 120,156",
                                      "line 120,106 97,156")
    a += fs("#fdf6e6", "#8a7a6a", 2) + d("rectangle 80,52 110,78")
    a += fs("#f2c14e", "none") + d("rectangle 84,62 106,76")
    a += fs("none", "#e0a030", 2) + d("line 86,66 92,62", "line 94,70 102,63", "line 88,74 96,68")
    return a


def haystack():
    w, h = 96, 76
    a = canvas(w, h) + blurred_shadow(w, h, 50, 68, 42, 6)
    a += fs("#e8b840", "#9a6a10", 3) + d("path 'M 8,68 C 8,20 24,8 48,8 C 72,8 88,20 88,68 Z'")
    a += fs("#f6d470", "none") + d("path 'M 20,40 C 22,22 34,14 48,14 C 36,22 30,30 28,44 Z'")
    a += fs("none", "#b88420", 2)
    for x0, x1 in ((24, 30), (40, 44), (56, 58), (70, 74), (32, 36), (62, 64)):
        a += d("line %d,%d %d,%d" % (x0, 30 + (x0 % 7) * 3, x1, 56 + (x0 % 5) * 2))
    a += fs("#c88a20", "none") + d("rectangle 10,62 86,66")
    return a


def hay_bale():
    w, h = 70, 54
    a = canvas(w, h) + blurred_shadow(w, h, 38, 48, 30, 5)
    a += fs("#e8b840", "#9a6a10", 3) + d("roundrectangle 6,10 64,48 8,8")
    a += fs("#f6d470", "none") + d("roundrectangle 10,14 60,22 4,4")
    a += fs("none", "#a06a18", 3) + d("line 22,10 22,48", "line 48,10 48,48")
    return a


def cottage(roof="#b8452e", wall="#fdf1d8", snow=False):
    w, h = 150, 140
    a = canvas(w, h) + blurred_shadow(w, h, 80, 130, 70, 8, 5)
    a += fs("#a8a8b0", "#5a5a62", 2) + d("rectangle 100,20 116,56")
    a += fs(wall, "#8a6a4a", 3) + d("rectangle 22,62 128,130")
    a += fs(roof, "#5a1a10", 3) + d("polygon 8,68 75,16 142,68")
    if snow:
        a += fs("#ffffff", "#b8cbe0", 2) + d("path 'M 8,68 L 75,16 L 142,68 Q 120,56 108,62 Q 92,50 75,56 "
                                             "Q 56,48 44,60 Q 26,54 8,68 Z'")
    a += fs("#7a4a20", "#3a2010", 2.5) + d("roundrectangle 62,92 88,130 3,3")
    a += fs("#bfe6ff", "#5a4a3a", 2.5) + d("rectangle 32,80 54,100", "rectangle 98,80 120,100")
    a += fs("none", "#5a4a3a", 1.5) + d("line 43,80 43,100", "line 32,90 54,90", "line 109,80 109,100",
                                        "line 98,90 120,90")
    a += fs(GOLD, "none") + d("circle 82,112 82,114")
    return a


def lake():
    """A pond with a sandy bank, lily pads and a sparkle, 300 x 170."""
    w, h = 300, 170
    a = canvas(w, h)
    a += fs("#e6d29a", "#b89a5a", 3) + d("path 'M 20,90 C 20,30 90,10 160,14 C 240,18 290,50 286,96 "
                                         "C 282,140 220,162 150,160 C 70,158 20,140 20,90 Z'")
    a += fs("#4aa8d8", "#2a6a9a", 3) + d("path 'M 34,90 C 34,40 96,24 160,27 C 232,30 274,58 271,96 "
                                         "C 268,132 214,148 150,146 C 80,144 34,130 34,90 Z'")
    a += fs("#7cc8ec", "none") + d("path 'M 60,80 C 66,52 110,40 160,42 C 120,50 90,62 80,86 Z'")
    a += fs("none", "#ffffffa0", 2.5) + d("arc 160,80 210,96 200,340", "arc 100,104 140,116 200,340",
                                          "arc 200,112 236,122 200,340")
    for x, y, r in ((80, 110, 11), (104, 124, 8), (224, 70, 10)):
        a += fs("#5cb83a", "#2a6a1a", 2) + d("path 'M %g,%g L %g,%g A %g,%g 0 1,1 %g,%g Z'" % (
            x, y, x + r, y - 2, r, r * 0.7, x + r * 0.6, y + r * 0.5))
    a += fs("#ff8ac8", "#a0306a", 1.5) + d("circle 82,106 82,109")
    return a


def reeds():
    w, h = 54, 70
    a = canvas(w, h)
    a += fs("none", "#3a7a2a", 3) + d("path 'M 14,68 Q 12,40 8,22'", "path 'M 26,68 Q 28,36 26,12'",
                                      "path 'M 38,68 Q 42,44 46,26'")
    a += fs("#7a4a20", "#4a2a10", 1.5) + d("roundrectangle 5,14 12,30 3,3", "roundrectangle 22,4 30,22 3,3",
                                           "roundrectangle 42,18 50,34 3,3")
    a += fs("#5cb83a", "#2a6a1a", 1.5) + d("path 'M 20,68 Q 10,50 2,46 Q 14,52 24,68 Z'",
                                           "path 'M 32,68 Q 44,54 52,52 Q 42,58 36,68 Z'")
    return a


def duck():
    w, h = 46, 36
    a = canvas(w, h)
    a += fs("#ffffff60", "none") + d("ellipse 24,30 20,4 0,360")
    a += fs("#fdf6e6", "#8a7a6a", 2) + d("path 'M 6,22 C 6,14 18,12 30,16 C 36,10 40,22 38,28 L 10,30 Z'")
    a += fs("#2f8a4a", "#1f5a32", 2) + d("circle 34,10 34,18")
    a += fs("#f39a2b", "#a0600a", 1.5) + d("polygon 41,10 46,12 41,14")
    a += fs(INK) + d("circle 36,8 36,9.5")
    return a


def boat():
    w, h = 90, 46
    a = canvas(w, h)
    a += fs("#ffffff50", "none") + d("ellipse 45,40 40,5 0,360")
    a += fs("#a8602a", "#5a3010", 3) + d("path 'M 4,20 L 86,20 C 80,36 70,40 45,40 C 20,40 10,36 4,20 Z'")
    a += fs("#c8803a", "none") + d("rectangle 10,22 80,26")
    a += fs("none", "#7a4a20", 3) + d("line 30,6 50,30")
    a += fs("#c8803a", "#5a3010", 2) + d("ellipse 28,4 4,6 30,360")
    return a


def rock(w=58, h=40, fill="#a8a8b4", dark="#5a5a66", snow=False):
    a = canvas(w, h) + blurred_shadow(w, h, w / 2 + 3, h - 5, w * 0.42, 4, 2)
    a += fs(fill, dark, 2.5) + d("path 'M 4,%g C 4,%g %g,4 %g,6 C %g,4 %g,%g %g,%g Z'" % (
        h - 6, h * 0.4, w * 0.3, w * 0.55, w * 0.8, w - 4, h * 0.45, w - 4, h - 6))
    a += fs("#ffffff40", "none") + d("ellipse %g,%g %g,%g 0,360" % (w * 0.4, h * 0.35, w * 0.16, h * 0.1))
    if snow:
        a += fs("#ffffff", "#b8cbe0", 1.5) + d("path 'M 8,%g C 12,6 %g,2 %g,8 C %g,12 %g,14 8,%g Z'" % (
            h * 0.45, w * 0.4, w * 0.8, w * 0.6, w * 0.3, h * 0.45))
    return a


def mushroom(cap="#e0463a"):
    w, h = 44, 44
    a = canvas(w, h) + blurred_shadow(w, h, 24, 39, 16, 3, 2)
    a += fs("#fdf1d8", "#8a6a4a", 2) + d("roundrectangle 17,20 27,40 4,4")
    a += fs(cap, "#6e130c", 2.5) + d("path 'M 4,24 C 4,8 40,8 40,24 Z'")
    a += fs("#ffffff", "none") + d("circle 14,16 14,19", "circle 26,12 26,14.5", "circle 32,20 32,22")
    return a


def snowman():
    w, h = 76, 108
    a = canvas(w, h) + blurred_shadow(w, h, 40, 100, 28, 6)
    a += fs("#ffffff", "#9ab0c8", 2.5) + d("circle 38,76 38,100", "circle 38,40 38,58")
    a += fs("#e8f2ff", "none") + d("ellipse 46,82 12,12 0,360")
    a += fs("#2a2a36", "#10101a", 2) + d("rectangle 24,16 52,22", "rectangle 28,0 48,18")
    a += fs("#d9534a", "#7a2018", 2) + d("roundrectangle 22,52 56,58 3,3", "roundrectangle 44,54 52,70 2,2")
    a += fs(INK) + d("circle 32,36 32,38.5", "circle 44,36 44,38.5", "circle 38,70 38,72", "circle 38,80 38,82")
    a += fs("#f39a2b", "#a0600a", 1.5) + d("polygon 38,42 52,45 38,47")
    a += fs("none", "#7a4a20", 3) + d("line 16,70 2,56", "line 60,70 74,58")
    return a


def snow_drift(w, h):
    a = canvas(w, h)
    a += fs("#ffffff", "#c8d8ea", 2.5) + d("path 'M 2,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g Z'" % (
        h - 2, w * 0.15, h * 0.2, w * 0.4, h * 0.15, w * 0.55, h * 0.45, w * 0.7, h * 0.1, w * 0.95, h * 0.4,
        w - 2, h - 2))
    a += fs("#e4eefa", "none") + d("ellipse %g,%g %g,%g 0,360" % (w * 0.6, h * 0.75, w * 0.3, h * 0.12))
    return a


def fence(w=130, h=46, colour="#fdf6e6", edge="#8a7a6a"):
    a = canvas(w, h) + blurred_shadow(w, h, w / 2, h - 4, w * 0.48, 3, 2)
    a += fs(colour, edge, 2) + d("rectangle 2,12 %d,18" % (w - 3), "rectangle 2,26 %d,32" % (w - 3))
    n = 4
    for i in range(n):
        x = 6 + i * (w - 20) / (n - 1)
        a += d("polygon %g,%g %g,%g %g,%g %g,%g %g,%g" % (x, h - 4, x, 8, x + 4, 3, x + 8, 8, x + 8, h - 4))
    return a


def flower_patch(w=70, h=40, colours=("#ff6a8a", "#ffd23a", "#ffffff", "#b47aff"), seed=1):
    import random
    rnd = random.Random(seed)
    a = canvas(w, h)
    a += fs("none", "#3a8a2a", 1.5)
    pts = [(rnd.uniform(8, w - 8), rnd.uniform(10, h - 6)) for _ in range(9)]
    for x, y in pts:
        a += d("line %g,%g %g,%g" % (x, y, x + rnd.uniform(-2, 2), y + 8))
    for x, y in pts:
        c = rnd.choice(colours)
        a += fs(c, "#00000040", 1)
        for k in range(5):
            ang = math.radians(k * 72)
            a += d("circle %g,%g %g,%g" % (x + 3.5 * math.cos(ang), y + 3.5 * math.sin(ang), x + 3.5 * math.cos(ang),
                                           y + 3.5 * math.sin(ang) + 2.6))
        a += fs("#ffb43a", "none") + d("circle %g,%g %g,%g" % (x, y, x, y + 2))
    return a


def basket():
    w, h = 60, 48
    a = canvas(w, h) + blurred_shadow(w, h, 32, 43, 24, 4)
    a += fs("#e0463a", "#6e130c", 1.5)
    for x, y in ((18, 18), (28, 14), (38, 16), (46, 20), (24, 22), (36, 22)):
        a += d("circle %g,%g %g,%g" % (x, y, x, y + 6))
    a += fs("#c8843a", "#6a3a10", 2.5) + d("path 'M 6,22 L 54,22 L 48,42 L 12,42 Z'")
    a += fs("none", "#8a5a20", 1.5) + d("line 10,30 50,30", "line 12,36 48,36")
    return a


def ladder():
    w, h = 40, 90
    a = canvas(w, h)
    a += fs("none", "#8a5a2a", 4) + d("line 8,88 16,4", "line 30,88 36,4")
    for i in range(6):
        y = 14 + i * 14
        a += d("line %g,%d %g,%d" % (15 - i * 1.3 + 1, y, 35 - i * 1 + 0.5, y))
    return a


def well():
    w, h = 80, 96
    a = canvas(w, h) + blurred_shadow(w, h, 42, 88, 32, 6)
    a += fs("#9a9aa6", "#4a4a56", 2.5) + d("path 'M 12,56 L 68,56 L 68,86 C 54,92 26,92 12,86 Z'")
    a += fs("none", "#6a6a76", 1.5) + d("line 12,66 68,66", "line 12,76 68,76", "line 30,56 30,66",
                                        "line 50,66 50,76", "line 36,76 36,88")
    a += fs("#2a3a4a", "#4a4a56", 2) + d("ellipse 40,56 28,6 0,360")
    a += fs("none", "#7a4a20", 4) + d("line 16,56 16,16", "line 64,56 64,16")
    a += fs("#b8452e", "#5a1a10", 2.5) + d("polygon 6,22 40,2 74,22")
    a += fs("#a8602a", "#5a3010", 2) + d("roundrectangle 34,34 46,46 2,2")
    return a


def leaves_pile():
    import random
    rnd = random.Random(4)
    w, h = 90, 40
    a = canvas(w, h) + blurred_shadow(w, h, 46, 34, 40, 5, 3)
    for _ in range(26):
        x, y = rnd.uniform(8, w - 8), rnd.uniform(14, h - 8)
        c = rnd.choice(("#e8742a", "#d9482e", "#f2b83a", "#b8562a"))
        a += fs(c, "#6a2a10", 1) + ["-draw", "translate %g,%g rotate %d ellipse 0,0 7,4 0,360" % (x, y,
                                                                                              rnd.randint(0, 180))]
    return a


def cart():
    w, h = 110, 70
    a = canvas(w, h) + blurred_shadow(w, h, 56, 62, 46, 5)
    a += fs("#e0463a", "#6e130c", 1.5)
    for x in range(26, 90, 11):
        a += d("circle %d,20 %d,27" % (x, x))
    a += fs("#c8843a", "#5a3010", 3) + d("polygon 14,24 96,24 90,48 20,48")
    a += fs("none", "#8a5a20", 2) + d("line 18,36 94,36")
    a += fs("none", "#5a3010", 3) + d("line 96,30 108,22")
    a += fs("#6a4020", "#3a2010", 2.5) + d("circle 34,52 34,64", "circle 78,52 78,64")
    a += fs("#c8a060", "none") + d("circle 34,52 34,56", "circle 78,52 78,56")
    return a


def field(w, h, base, rows, seed=0):
    """A patch of farmland with crop rows, edged by a hedge."""
    a = canvas(w, h)
    a += fs("#3f8a2a", "#2a6a1a", 3) + d("roundrectangle 2,2 %d,%d 14,14" % (w - 3, h - 3))
    a += fs(base, "none") + d("roundrectangle 8,8 %d,%d 10,10" % (w - 9, h - 9))
    a += fs("none", rows, 5)
    for y in range(18, h - 10, 14):
        a += d("line 14,%d %d,%d" % (y, w - 15, y))
    return a


def windmill_tower():
    """A white stone tower with a red cap, a door and a window, 120 x 190; the
    sails turn on the hub 150 units above the foot."""
    w, h = 120, 190
    a = canvas(w, h) + blurred_shadow(w, h, 66, 182, 52, 7, 4)
    a += fs("#f3ead8", "#8a7a6a", 3) + d("polygon 30,60 90,60 104,182 16,182")
    a += fs("#e0d4bc", "none") + d("polygon 70,62 90,62 104,180 80,180")
    a += fs("none", "#c8b89c", 1.5) + d("line 26,100 94,100", "line 22,140 98,140")
    a += fs("#c8382e", "#6e130c", 3) + d("path 'M 22,64 C 22,30 98,30 98,64 Z'")
    a += fs("#e04a3a", "none") + d("path 'M 32,58 C 34,40 54,34 60,36 C 48,42 42,50 40,60 Z'")
    a += fs("#7a4a20", "#3a2010", 2.5) + d("path 'M 48,182 L 48,156 C 48,146 72,146 72,156 L 72,182 Z'")
    a += fs("#bfe6ff", "#5a4a3a", 2.5) + d("roundrectangle 50,92 70,114 8,8")
    return a


def windmill_sails():
    """Four lattice sails round a hub, 220 x 220; the hub is the picture's middle."""
    w = h = 220
    c = 110
    a = canvas(w, h)
    for k in range(4):
        ang = k * 90 + 15
        a += ["-draw", "translate %d,%d rotate %d fill '#7a4a20' stroke '#3a2010' stroke-width 2 "
                       "rectangle -4,-104 4,0 fill '#fdf6e6' stroke '#8a7a6a' stroke-width 2 "
                       "rectangle 4,-100 30,-26 stroke '#c8b89c' stroke-width 1.5 "
                       "line 17,-100 17,-26 line 4,-82 30,-82 line 4,-64 30,-64 line 4,-46 30,-46" % (c, c, ang)]
    a += fs("#8a5a2a", "#3a2010", 3) + d("circle %d,%d %d,%d" % (c, c, c, c + 12))
    a += fs(GOLD, GOLD_DARK, 2) + d("circle %d,%d %d,%d" % (c, c, c, c + 5))
    return a
