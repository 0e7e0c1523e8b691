"""The cards: 52 faces and the joker, four backs, the overlays "a54" ... "a65",
the shadows and the coin.

Card pictures are 144 x 204 pixels for the model's 96 x 136 units (1.5x, so
they stay sharp on HiDPI screens and at the largest card scale). The rank and
suit sit big in the top-left corner, the part of a card that overlapping
cards leave visible; a big suit (an emblem on court cards) fills the rest.
Overlays cover the whole card and are transparent where the card shows.
"""

import math
import os

from art_common import (CARD_EDGE, CREAM, FONT_BODY, FONT_RANK, FONT_SYMBOL, FONT_SYMBOL_BOLD, GOLD, GOLD_DARK,
                        INK, PURPLE, RED, rounded, text)

W, H, R = 144, 204, 12

SPADE, HEART, CLUB, DIAMOND = "\u2660", "\u2665", "\u2663", "\u2666"
# Card code suits 1..4: spade, heart, club, diamond.
SUITS = {1: (SPADE, INK), 2: (HEART, RED), 3: (CLUB, INK), 4: (DIAMOND, RED)}
# The glyphs differ in size; these even them out.
SMALL = {SPADE: 44, HEART: 41, CLUB: 44, DIAMOND: 43}
BIG = {SPADE: 108, HEART: 101, CLUB: 108, DIAMOND: 106}
COURT = {11: "\u265e", 12: "\u265b", 13: "\u265a"}  # knight, queen, king
RANK_NAMES = {1: "A", 11: "J", 12: "Q", 13: "K"}


def base(fill=CREAM):
    return ["-size", "%dx%d" % (W, H), "xc:none"] + rounded(W, H, R, fill, CARD_EDGE, 2)


def face(painter, code):
    suit, colour = SUITS[(code - 1) // 13 + 1]
    rank = (code - 1) % 13 + 1
    name = RANK_NAMES.get(rank, str(rank))
    args = base()
    if rank in COURT:
        args += rounded(W, H, 10, "#fff3d2", "none", 0, inset=3)
        args += ["-fill", "#f6dd9a", "-stroke", "none", "-draw", "circle 92,146 92,196"]
    args += text(10 if rank != 10 else 6, 6, name, FONT_RANK, 62, colour, kerning=-4 if rank == 10 else 0)
    args += text(12, 66, suit, FONT_SYMBOL, SMALL[suit], colour)
    if rank in COURT:
        args += text(10, 10, COURT[rank], FONT_SYMBOL, 96, colour, gravity="SouthEast")
    elif rank == 1:
        args += text(6, -4, suit, FONT_SYMBOL, BIG[suit] + 22, colour, gravity="SouthEast")
    else:
        args += text(10, 0, suit, FONT_SYMBOL, BIG[suit], colour, gravity="SouthEast")
    painter.save("card/a%d.png" % code, args)


def joker(painter, name="card/a53.png", accent=PURPLE):
    star = "\u2605"
    args = base()
    args += rounded(W, H, 8, "#f7efff", accent, 2, inset=7)
    args += text(10, 6, "J", FONT_RANK, 62, accent)
    args += text(12, 66, star, FONT_SYMBOL, 40, GOLD_DARK)
    args += text(4, 14, star, FONT_SYMBOL_BOLD, 104, GOLD_DARK, gravity="SouthEast")
    args += text(8, 20, star, FONT_SYMBOL_BOLD, 88, "#ffd34d", gravity="SouthEast")
    args += text(0, 16, "JOKER", FONT_RANK, 22, accent, gravity="South")
    painter.save(name, args)


def back(painter, number):
    """Four backs: a coloured field with a pattern, a white frame and a gold medallion."""
    colour, light, pattern = {
        1: ("#b8243a", "#d6475c", "lattice"),
        2: ("#1f58b0", "#3c79d0", "dots"),
        3: ("#1c7a48", "#35a066", "diamonds"),
        4: ("#5d2f94", "#8150bd", "stripes"),
    }[number]
    tile = painter.path("card/.tile.png")
    if pattern == "lattice":
        painter.run(["-size", "14x14", "xc:" + colour, "-stroke", light, "-strokewidth", 2,
                     "-draw", "line 0,0 14,14", "-draw", "line 14,0 0,14", tile])
    elif pattern == "dots":
        painter.run(["-size", "14x14", "xc:" + colour, "-fill", light, "-draw", "circle 7,7 7,10.5", tile])
    elif pattern == "diamonds":
        painter.run(["-size", "16x16", "xc:" + colour, "-fill", light, "-draw", "polygon 8,2 14,8 8,14 2,8", tile])
    else:
        painter.run(["-size", "16x16", "xc:" + colour, "-stroke", light, "-strokewidth", 4,
                     "-draw", "line -4,20 20,-4", "-draw", "line -4,4 4,-4", "-draw", "line 12,20 20,12", tile])
    field = painter.path("card/.field.png")
    painter.run(["-size", "%dx%d" % (W - 20, H - 20), "tile:" + tile, field])
    args = base(colour)
    args += ["(", field, ")", "-geometry", "+10+10", "-compose", "over", "-composite"]
    args += rounded(W, H, 8, "none", "#ffffff", 3, inset=8)
    args += ["-fill", GOLD_DARK, "-stroke", "none", "-draw", "circle 72,102 72,138"]
    args += ["-fill", GOLD, "-draw", "circle 72,102 72,135"]
    args += ["-fill", colour, "-draw", "circle 72,102 72,129"]
    args += text(0, 2, "\u2605", FONT_SYMBOL_BOLD, 40, GOLD, gravity="Center")
    painter.save("card/back%d.png" % number, args)
    for temporary in (tile, field):
        os.remove(temporary)


def overlay(painter, name, draw):
    painter.save("card/%s.png" % name, ["-size", "%dx%d" % (W, H), "xc:none"] + draw)


def veil(fill):
    return rounded(W, H, R, fill, "none", 0, inset=1)


def arrow_in(cx, cy, angle):
    """A small gold wedge pointing at (cx, cy) from `angle` degrees."""
    a = math.radians(angle)
    tip = (cx + 44 * math.cos(a), cy + 44 * math.sin(a))
    back_ = (cx + 62 * math.cos(a), cy + 62 * math.sin(a))
    side = (math.cos(a + math.pi / 2) * 9, math.sin(a + math.pi / 2) * 9)
    return ["-fill", GOLD, "-stroke", GOLD_DARK, "-strokewidth", 1.5, "-draw",
            "polygon %g,%g %g,%g %g,%g" % (tip[0], tip[1], back_[0] + side[0], back_[1] + side[1],
                                          back_[0] - side[0], back_[1] - side[1])]


def overlays(painter):
    cx, cy = W / 2, H / 2
    # a54 rive card: a gold target that something is to land on.
    draw = veil("#ffd54a30")
    draw += ["-fill", "#00000055", "-stroke", "none", "-draw", "circle %g,%g %g,%g" % (cx, cy, cx, cy + 36)]
    draw += ["-fill", "none", "-stroke", GOLD, "-strokewidth", 7, "-draw", "circle %g,%g %g,%g" % (cx, cy, cx, cy + 32)]
    draw += ["-fill", GOLD, "-stroke", GOLD_DARK, "-strokewidth", 1.5, "-draw",
             "circle %g,%g %g,%g" % (cx, cy, cx, cy + 12)]
    for angle in (45, 135, 225, 315):
        draw += arrow_in(cx, cy, angle)
    draw += rounded(W, H, R, "none", GOLD, 4, inset=3)
    overlay(painter, "a54", draw)

    # a55 rive partner: a gold badge whose arrow flies off to its rive card.
    draw = veil("#ffd54a30")
    draw += ["-fill", GOLD_DARK, "-stroke", "none", "-draw", "circle %g,%g %g,%g" % (cx, cy, cx, cy + 38)]
    draw += ["-fill", GOLD, "-draw", "circle %g,%g %g,%g" % (cx, cy, cx, cy + 34)]
    draw += ["-fill", "#ffffff", "-stroke", GOLD_DARK, "-strokewidth", 2, "-draw",
             "polygon %g,%g %g,%g %g,%g %g,%g %g,%g %g,%g %g,%g" % (
                 cx - 20, cy + 14, cx + 4, cy - 10, cx - 6, cy - 20, cx + 22, cy - 22, cx + 20, cy + 6,
                 cx + 10, cy - 4, cx - 14, cy + 20)]
    draw += rounded(W, H, R, "none", GOLD, 4, inset=3)
    overlay(painter, "a55", draw)

    # a56 lock: a light steel padlock (the red lock tints it red).
    draw = veil("#00000040")
    draw += ["-fill", "none", "-stroke", "#5a5f6e", "-strokewidth", 14, "-draw",
             "arc %g,%g %g,%g 180,360" % (cx - 24, cy - 50, cx + 24, cy - 2),
             "-draw", "line %g,%g %g,%g" % (cx - 24, cy - 26, cx - 24, cy - 6),
             "-draw", "line %g,%g %g,%g" % (cx + 24, cy - 26, cx + 24, cy - 6)]
    draw += ["-stroke", "#e8eaf0", "-strokewidth", 8, "-draw",
             "arc %g,%g %g,%g 180,360" % (cx - 24, cy - 50, cx + 24, cy - 2),
             "-draw", "line %g,%g %g,%g" % (cx - 24, cy - 26, cx - 24, cy - 6),
             "-draw", "line %g,%g %g,%g" % (cx + 24, cy - 26, cx + 24, cy - 6)]
    draw += ["-fill", "#f4f5f8", "-stroke", "#5a5f6e", "-strokewidth", 3, "-draw",
             "roundrectangle %g,%g %g,%g 8,8" % (cx - 38, cy - 10, cx + 38, cy + 46)]
    draw += ["-fill", "#3a3f4c", "-stroke", "none", "-draw", "circle %g,%g %g,%g" % (cx, cy + 12, cx, cy + 20),
             "-draw", "polygon %g,%g %g,%g %g,%g" % (cx - 5, cy + 16, cx + 5, cy + 16, cx, cy + 34)]
    overlay(painter, "a56", draw)

    # a57 key: a gold key on a white chip in the free bottom-left corner of the face.
    kx, ky = 16, H - 34
    draw = ["-fill", "#ffffff", "-stroke", GOLD_DARK, "-strokewidth", 2, "-draw",
            "roundrectangle %g,%g %g,%g 15,15" % (kx - 8, ky - 20, kx + 80, ky + 20)]
    for colour, width in ((GOLD_DARK, 10), (GOLD, 6)):
        draw += ["-fill", "none", "-stroke", colour, "-strokewidth", width,
                 "-draw", "circle %g,%g %g,%g" % (kx + 12, ky, kx + 12, ky + 9),
                 "-draw", "line %g,%g %g,%g" % (kx + 22, ky, kx + 70, ky),
                 "-draw", "line %g,%g %g,%g" % (kx + 58, ky, kx + 58, ky + 12 - width / 2),
                 "-draw", "line %g,%g %g,%g" % (kx + 68, ky, kx + 68, ky + 10 - width / 2)]
    overlay(painter, "a57", draw)

    # a58 ... a61 suit slots: an empty dark socket waiting for a card of its suit.
    for name, suit in (("a58", CLUB), ("a59", SPADE), ("a60", HEART), ("a61", DIAMOND)):
        glyph = "#ff8a8a" if suit in (HEART, DIAMOND) else "#ffffff"
        draw = rounded(W, H, R, "#16222ef4", "none", 0, inset=1)
        draw += ["-fill", "none", "-stroke", "#ffffffc0", "-strokewidth", 3,
                 "-draw", "stroke-dasharray 10 7 roundrectangle 9,9 %d,%d 9,9" % (W - 10, H - 10)]
        draw += text(0, -4, suit, FONT_SYMBOL, 104, glyph, gravity="Center")
        draw += text(0, 66, "+", FONT_BODY, 34, "#ffffffd0", gravity="Center")
        overlay(painter, name, draw)

    # a62 joker bonus mark: a purple star badge in the top-right corner.
    draw = ["-fill", "#ffffff", "-stroke", "none", "-draw", "circle %g,%g %g,%g" % (W - 28, 28, W - 28, 52)]
    draw += ["-fill", PURPLE, "-draw", "circle %g,%g %g,%g" % (W - 28, 28, W - 28, 49)]
    draw += text(28 - 19, 5, "\u2605", FONT_SYMBOL_BOLD, 38, GOLD, gravity="NorthEast")
    overlay(painter, "a62", draw)

    # a63 bandage: a plaster across the card; one match takes it off.
    band = painter.path("card/.band.png")
    painter.run(["-size", "200x44", "xc:none", "-fill", "#efcf9f", "-stroke", "#b98a55", "-strokewidth", 2,
                 "-draw", "roundrectangle 1,1 198,42 18,18", "-fill", "#f8e6c8", "-stroke", "#d2ab78",
                 "-draw", "roundrectangle 78,6 122,38 6,6", "-fill", "#c79b66", "-stroke", "none"]
                + sum((["-draw", "circle %d,%d %d,%d" % (x, y, x, y + 2)]
                       for x in (24, 38, 52, 148, 162, 176) for y in (15, 29)), [])
                + ["-background", "none", "-rotate", "-52", band])
    draw = ["(", band, ")", "-gravity", "center", "-geometry", "+0+10", "-compose", "over", "-composite",
            "-gravity", "NorthWest"]
    overlay(painter, "a63", draw)

    # a64 moss source: a living clump of moss with a flower; clear it to free the moss.
    draw = moss_clump(W / 2, H - 30, 1.0)
    draw += ["-fill", "#ffffff", "-stroke", "#2f8a2f", "-strokewidth", 2]
    for dx, dy in ((0, -10), (9, -3), (6, 8), (-6, 8), (-9, -3)):
        draw += ["-draw", "circle %g,%g %g,%g" % (W / 2 + dx, H - 52 + dy, W / 2 + dx, H - 52 + dy + 6)]
    draw += ["-fill", GOLD, "-stroke", "none", "-draw", "circle %g,%g %g,%g" % (W / 2, H - 52, W / 2, H - 46)]
    draw += rounded(W, H, R, "none", "#4bc44b", 4, inset=3)
    overlay(painter, "a64", draw)

    # a65 mossed card: moss grows over it; it cannot be picked while a source lives.
    draw = veil("#2f8f3a70")
    for x, y, s in ((18, 24, 0.6), (W - 16, 40, 0.7), (20, H - 22, 0.9), (W - 24, H - 18, 0.8), (W / 2, H / 2, 0.5)):
        draw += moss_clump(x, y, s)
    draw += ["-fill", "none", "-stroke", "#3a9a3a", "-strokewidth", 4, "-draw",
             "bezier 10,%d 50,%d 90,%d %d,30" % (H - 40, H - 120, 60, W - 10)]
    overlay(painter, "a65", draw)
    os.remove(band)


def moss_clump(x, y, scale):
    draw = []
    for dx, dy, r, colour in ((-22, 4, 16, "#2e7d32"), (0, -6, 20, "#388e3c"), (22, 4, 16, "#2e7d32"),
                              (-10, 8, 14, "#43a047"), (12, 8, 14, "#43a047"), (0, 10, 12, "#66bb6a")):
        draw += ["-fill", colour, "-stroke", "none", "-draw", "circle %g,%g %g,%g" % (
            x + dx * scale, y + dy * scale, x + dx * scale, y + dy * scale + r * scale)]
    return draw


def shadows(painter):
    # 104 x 144 units; soft, so 1x is plenty.
    for name, colour in (("card_shadow", "#000000"), ("card_shadow2", "#3a2800"), ("card_shadow3", "#1a2a3a")):
        painter.save("card/%s.png" % name, ["-size", "104x144", "xc:none", "-fill", colour + "88", "-draw",
                                            "roundrectangle 10,10 93,133 10,10", "-channel", "A", "-blur", "0x5",
                                            "+channel"])


def coin(painter, name, size):
    c = size / 2.0
    r = size * 0.47
    args = ["-size", "%dx%d" % (size, size), "xc:none",
            "-fill", GOLD_DARK, "-draw", "circle %g,%g %g,%g" % (c, c + size * 0.02, c, c + size * 0.02 + r),
            "-fill", GOLD, "-draw", "circle %g,%g %g,%g" % (c, c, c, c + r * 0.96),
            "-fill", "#ffd96b", "-draw", "circle %g,%g %g,%g" % (c, c, c, c + r * 0.74),
            "-fill", "none", "-stroke", GOLD_DARK, "-strokewidth", max(1, size * 0.03),
            "-draw", "circle %g,%g %g,%g" % (c, c, c, c + r * 0.74), "-stroke", "none"]
    args += text(0, size * 0.02, "\u2605", FONT_SYMBOL_BOLD, size * 0.5, GOLD_DARK, gravity="Center")
    args += text(-size * 0.015, 0, "\u2605", FONT_SYMBOL_BOLD, size * 0.5, "#fff1b8", gravity="Center")
    painter.save(name, args)


def draw_cards(painter):
    for code in range(1, 53):
        face(painter, code)
    joker(painter)
    # The joker flying to its button, by card back: 3 "img/a54.png", 2 "img/c54.png", else "img/joker3.png".
    joker(painter, "img/a54.png", "#5d2f94")
    joker(painter, "img/c54.png", "#1f58b0")
    joker(painter, "img/joker3.png", PURPLE)
    for number in (1, 2, 3, 4):
        back(painter, number)
    overlays(painter)
    shadows(painter)
    coin(painter, "jinbi01.png", 96)   # the coin model's face (64 units)
    coin(painter, "jinbi04.png", 160)  # the flying coin, shown at a quarter of the card scale
    coin(painter, "extra_coin.png", 48)
