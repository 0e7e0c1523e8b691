"""The star chest, the prize boxes and the piggy bank: the blue star chest
shut and open (its dialog and the still under its skeleton), the wooden
prize chests, the reward coins, the count badge, the sparkles of the chest
bar and the chest, the big piggy bank, the broken one and its hammer, the
pink title ribbon, the coin model's rim; then their layouts
(chest_layouts.py). Same style as the map: flat fills with a darker outline
of the same hue, glossy highlights, gold trim. Sizes in design units."""

import math
import os

import chest_layouts
from art_common import GOLD, GOLD_DARK, PANEL_EDGE
from art_map_figures import canvas, d, fs, star_poly
from art_map_ui import scaled
from art_screens import inset, piggy_args, ribbon, round_badge, sparkle_points

# Chest bodies: (top, bottom, edge) of the wood.
BLUE = ("#5aa8f0", "#1f5ea8", "#123a6e")
WOOD = ("#c07a3c", "#7a4520", "#4a2810")
TRIM, TRIM_DARK, TRIM_LIGHT = GOLD, GOLD_DARK, "#fff1b8"


def gradient_box(x0, y0, x1, y1, r, top, bottom):
    """A rounded box filled with a vertical gradient (composited in place)."""
    w, h = int(x1 - x0), int(y1 - y0)
    return ["(", "-size", "%dx%d" % (w, h), "gradient:%s-%s" % (top, bottom), "(", "+clone", "-fill", "black",
            "-colorize", "100", "-fill", "white", "-draw", "roundrectangle 0,0 %d,%d %g,%g" % (w - 1, h - 1, r, r),
            ")", "-alpha", "off", "-compose", "copyopacity", "-composite", ")", "-geometry",
            "+%d+%d" % (x0, y0), "-compose", "over", "-composite"]


def coin_disc(cx, cy, r):
    """Draw args of a gold coin seen face on, with a star."""
    return (fs(TRIM_DARK) + d("circle %g,%g %g,%g" % (cx, cy + r * 0.08, cx, cy + r * 1.08)) +
            fs(TRIM, TRIM_DARK, max(1.5, r * 0.1)) + d("circle %g,%g %g,%g" % (cx, cy, cx, cy + r)) +
            fs("#ffd96b") + d("circle %g,%g %g,%g" % (cx, cy, cx, cy + r * 0.72)) +
            fs(TRIM_DARK) + d(star_poly(cx, cy + r * 0.03, r * 0.5, r * 0.22)) +
            fs(TRIM_LIGHT) + d(star_poly(cx - r * 0.03, cy - r * 0.02, r * 0.46, r * 0.2)))


def chest(w, h, wood, opened, lift=0):
    """A treasure chest on a w x h canvas whose body stands on the bottom;
    `lift` is the extra height above the shut chest (room for an open lid)."""
    top, bottom, edge = wood
    s = w / 300.0
    by0, by1 = lift + 120 * s, lift + 238 * s     # the body
    bx0, bx1 = 28 * s, 272 * s
    a = canvas(w, h)
    a += fs("#00000040") + d("ellipse %g,%g %g,%g 0,360" % (w / 2, by1 + 2 * s, 130 * s, 14 * s))
    if opened:
        # The lid stands open behind: its inside, then its rim.
        a += fs(edge, edge, 5 * s) + d("polygon %g,%g %g,%g %g,%g %g,%g" % (
            bx0 + 6 * s, by0 + 4 * s, bx1 - 6 * s, by0 + 4 * s, bx1 + 10 * s, lift + 6 * s, bx0 - 10 * s, lift + 6 * s))
        a += fs("#0c2748" if wood is BLUE else "#3a1e0a") + d("polygon %g,%g %g,%g %g,%g %g,%g" % (
            bx0 + 16 * s, by0, bx1 - 16 * s, by0, bx1 - 2 * s, lift + 18 * s, bx0 + 2 * s, lift + 18 * s))
        a += fs(TRIM, TRIM_DARK, 3 * s) + d("polygon %g,%g %g,%g %g,%g %g,%g" % (
            bx0 - 10 * s, lift + 6 * s, bx1 + 10 * s, lift + 6 * s, bx1 + 6 * s, lift + 22 * s, bx0 - 6 * s,
            lift + 22 * s))
        # Treasure light and a heap of coins over the rim.
        a += ["(", "-size", "%dx%d" % (w, h), "xc:none", "-fill", "#fff3a0", "-draw",
              "ellipse %g,%g %g,%g 0,360" % (w / 2, by0 + 4 * s, 118 * s, 46 * s), "-blur", "0x%g" % (14 * s), ")",
              "-compose", "screen", "-composite"]
        a += fs("#ffd34d", TRIM_DARK, 3 * s) + d("ellipse %g,%g %g,%g 180,360" % (w / 2, by0 + 18 * s, 112 * s,
                                                                                   38 * s))
        for i, (cx, cy, r) in enumerate(((96, 96, 20), (150, 84, 22), (204, 96, 20), (122, 108, 18), (180, 108, 18),
                                         (70, 112, 16), (232, 112, 16), (150, 110, 17))):
            a += coin_disc(cx * s, lift - 6 * s + cy * s, r * s)
        for cx, cy, r in ((66, 40, 12), (236, 30, 15), (150, 18, 10)):
            a += fs("#ffffff") + d(sparkle_points(cx * s, lift + cy * s, r * s, r * s * 0.28))
    else:
        # The domed lid.
        a += fs(edge, edge, 5 * s) + d("roundrectangle %g,%g %g,%g %g,%g" % (
            bx0, lift + 40 * s, bx1, by0 + 12 * s, 60 * s, 48 * s))
        a += gradient_box(bx0 + 6 * s, lift + 46 * s, bx1 - 6 * s, by0 + 8 * s, 52 * s, top, bottom)
        a += fs("#ffffff45") + d("ellipse %g,%g %g,%g 0,360" % (w / 2, lift + 66 * s, 90 * s, 12 * s))
        for x in (64, 218):
            a += fs(TRIM, TRIM_DARK, 3 * s) + d("roundrectangle %g,%g %g,%g %g,%g" % (
                x * s, lift + 42 * s, (x + 18) * s, by0 + 10 * s, 4 * s, 4 * s))
    # The body.
    a += fs(edge, edge, 5 * s) + d("roundrectangle %g,%g %g,%g %g,%g" % (bx0, by0, bx1, by1, 14 * s, 14 * s))
    a += gradient_box(bx0 + 6 * s, by0 + 6 * s, bx1 - 6 * s, by1 - 6 * s, 10 * s, top, bottom)
    for y in (152, 190):  # planks
        a += fs("none", edge + "80", 2.5 * s) + d("line %g,%g %g,%g" % (bx0 + 10 * s, lift + y * s, bx1 - 10 * s,
                                                                         lift + y * s))
    a += fs(TRIM, TRIM_DARK, 3 * s) + d("roundrectangle %g,%g %g,%g %g,%g" % (
        bx0 - 4 * s, by0 - 4 * s, bx1 + 4 * s, by0 + 14 * s, 5 * s, 5 * s))
    for x in (64, 218):
        a += fs(TRIM, TRIM_DARK, 3 * s) + d("rectangle %g,%g %g,%g" % (x * s, by0, (x + 18) * s, by1 - 2 * s))
        for y in (148, 178, 208):
            a += fs(TRIM_LIGHT) + d("circle %g,%g %g,%g" % ((x + 9) * s, lift + y * s, (x + 9) * s, lift + (y + 3) * s))
    a += fs(TRIM, TRIM_DARK, 3 * s) + d("roundrectangle %g,%g %g,%g %g,%g" % (
        126 * s, by0 - 10 * s, 174 * s, by0 + 44 * s, 10 * s, 10 * s))
    a += fs("#5a3a0a") + d("circle %g,%g %g,%g" % (150 * s, by0 + 12 * s, 150 * s, by0 + 19 * s),
                           "polygon %g,%g %g,%g %g,%g" % (146 * s, by0 + 14 * s, 154 * s, by0 + 14 * s, 150 * s,
                                                          by0 + 32 * s))
    a += fs("#ffffff50") + d("roundrectangle %g,%g %g,%g %g,%g" % (bx0 + 14 * s, by0 + 22 * s, bx0 + 30 * s,
                                                                   by1 - 16 * s, 6 * s, 6 * s))
    return a


def coin_pile(size):
    s = size / 120.0
    a = canvas(size, size)
    a += fs("#00000030") + d("ellipse %g,%g %g,%g 0,360" % (60 * s, 104 * s, 48 * s, 10 * s))
    for cx, cy, r in ((38, 74, 26), (82, 74, 26), (60, 50, 30)):
        a += coin_disc(cx * s, cy * s, r * s)
    return a


def sparkles(w, h, points):
    a = canvas(w, h)
    for cx, cy, r, colour in points:
        a += fs(colour) + d(sparkle_points(cx, cy, r, r * 0.26))
    return a


def hammer(size):
    """A mallet lying diagonally, its head up left."""
    s = size / 150.0

    def along(t, n):
        # A point t along the handle's axis (from the head's centre down to the
        # handle's end) and n across it.
        ax, ay, bx, by = 44 * s, 44 * s, 132 * s, 132 * s
        ux, uy = (bx - ax) / math.hypot(bx - ax, by - ay), (by - ay) / math.hypot(bx - ax, by - ay)
        return "%g,%g" % (ax + ux * t - uy * n, ay + uy * t + ux * n)

    a = canvas(size, size)
    a += fs("#b8712e", "#5a3214", 4 * s) + d("polygon " + " ".join(
        along(t, n) for t, n in ((8, -7 * s), (118 * s, -8 * s), (118 * s, 8 * s), (8, 7 * s))))
    a += fs("#8a8e9a", "#3e4250", 4 * s) + d("polygon " + " ".join(
        along(t, n) for t, n in ((-24 * s, -44 * s), (22 * s, -44 * s), (22 * s, 44 * s), (-24 * s, 44 * s))))
    a += fs("#c8ccd8") + d("polygon " + " ".join(
        along(t, n) for t, n in ((-16 * s, -36 * s), (-6 * s, -36 * s), (-6 * s, 36 * s), (-16 * s, 36 * s))))
    return a


def broken_piggy(w, h):
    """The piggy bank in two halves, tipped apart, its coins pouring out."""
    half = 165

    def part(x, width, turn, at):
        return (["("] + scaled(lambda: piggy_args(), 1.9, 330, 270) +
                ["-crop", "%dx270+%d+0" % (width, x), "+repage", "-background", "none", "-rotate", str(turn), ")",
                 "-geometry", at, "-compose", "over", "-composite"])

    a = canvas(w, h) + part(half, 330 - half, 9, "+188+6") + part(0, half, -7, "-4+14")
    # The broken shell's edges.
    a += fs("#c25e7e") + d("polygon 160,48 172,70 158,96 174,126 156,160 170,196 156,226 150,226 150,48",
                           "polygon 206,40 196,66 212,94 194,124 210,156 196,190 210,222 218,222 218,40")
    for cx, cy, r in ((150, 236, 22), (196, 224, 24), (240, 240, 20), (176, 254, 18), (118, 252, 16),
                      (218, 256, 17), (184, 196, 18), (200, 160, 16)):
        a += coin_disc(cx, cy, r)
    for cx, cy, r in ((110, 40, 14), (280, 50, 18), (186, 24, 12)):
        a += fs("#fff6c0") + d(sparkle_points(cx, cy, r, r * 0.28))
    return a


def coin_rim(size):
    """The edge of the 3D coin: a ribbed darker gold disc."""
    c = size / 2.0
    a = canvas(size, size) + fs("#a8701a") + d("circle %g,%g %g,%g" % (c, c, c, size * 0.03))
    for i in range(36):
        t = math.radians(i * 10)
        a += fs("none", "#d9a233", max(1, size * 0.02)) + d("line %g,%g %g,%g" % (
            c + c * 0.78 * math.cos(t), c + c * 0.78 * math.sin(t), c + c * 0.95 * math.cos(t),
            c + c * 0.95 * math.sin(t)))
    return a


def draw_chest(painter):
    painter.save("images/chest/prize_closed.png", chest(150, 128, WOOD, False))
    painter.save("images/chest/prize_open.png", chest(150, 150, WOOD, True, lift=22))
    painter.save("images/chest/tool_coins.png", coin_pile(120))
    round_badge(painter, "images/chest/count_badge.png", 84, "#fff3da", GOLD_DARK)
    inset(painter, "images/chest/info_plate.png", 470, 300)
    painter.save("images/chest/star_burst.png", sparkles(120, 120, [
        (60, 60, 40, "#fff6c0"), (26, 30, 14, GOLD), (96, 36, 12, "#ffffff"), (30, 94, 12, "#ffffff"),
        (94, 92, 16, GOLD)]))
    painter.save("images/chest/sparkles.png", sparkles(300, 300, [
        (40, 60, 16, "#ffffffd0"), (262, 84, 20, "#fff6c0d0"), (232, 250, 12, "#ffffffb0"), (70, 230, 14, "#fff6c0b0"),
        (150, 28, 10, "#ffffffc0")]))
    painter.save("images/piggy/piggy_big.png", scaled(lambda: piggy_args(), 1.94, 330, 275))
    painter.save("images/piggy/piggy_broken.png", broken_piggy(360, 280))
    painter.save("images/piggy/hammer.png", hammer(150))
    ribbon(painter, "images/piggy/ribbon_pink.png", 520, 108, "#ff9cc0", "#d6457a", "#7a1e44")
    painter.save("jinbi01_rim.png", coin_rim(96))
    res = painter.root
    chest_layouts.write_all(os.path.join(res, "..", "layouts"), res)
