"""The shop's pictures: coin piles for the six coin packs, booster bundles,
the coin page's rows, band and backdrop, buy buttons, the "No Ads" tag, the
first-purchase gift, the heart of the lives, the tips' plates and the
starter pack's timer. Same style as art_ui: cream panels with warm brown
edges, gold accents, glossy buttons, white captions with a dark outline.
Sizes are in design units (one pixel per unit).

The booster bundles are made of the HUD's booster buttons (art_ui, group
"ui"), so that group is drawn first when both run."""

import os

from art_common import (FONT_SYMBOL_BOLD, GOLD, GOLD_DARK, GREEN_DARK, OUTLINE, PANEL, PANEL_EDGE, RED, rounded,
                        text)
from art_screens import sparkle_points

GOLD_LIGHT = "#ffe58a"
COIN_EDGE = "#a86f12"
SACK, SACK_DARK, SACK_LIGHT = "#b9824a", "#6e4320", "#d9a76b"


def coin_stack(cx, cy, count, rx=27.0, ry=10.0, step=8.5):
    """Draw arguments for `count` coins stacked upwards from (cx, cy), seen from the side."""
    args = ["-strokewidth", 1.5]
    for i in range(count):
        y = cy - i * step
        args += ["-fill", COIN_EDGE, "-stroke", "#6e4a0a",
                 "-draw", "roundrectangle %g,%g %g,%g %g,%g" % (cx - rx, y - 1, cx + rx, y + step + 1, rx * 0.3, ry),
                 "-fill", GOLD, "-stroke", COIN_EDGE, "-draw", "ellipse %g,%g %g,%g 0,360" % (cx, y, rx, ry)]
    top = cy - (count - 1) * step
    args += ["-fill", GOLD_LIGHT, "-stroke", "none", "-draw",
             "ellipse %g,%g %g,%g 0,360" % (cx - rx * 0.12, top - ry * 0.12, rx * 0.62, ry * 0.55),
             "-fill", "#fff6d0", "-draw", sparkle_points(cx - rx * 0.35, top - ry * 0.2, ry * 0.9, 1.2)]
    return args


def flat_coin(cx, cy, r):
    """A coin seen from the front."""
    return ["-stroke", COIN_EDGE, "-strokewidth", 2, "-fill", GOLD, "-draw", "circle %g,%g %g,%g" % (cx, cy, cx, cy + r),
            "-fill", GOLD_LIGHT, "-stroke", "none", "-draw", "circle %g,%g %g,%g" % (cx, cy, cx, cy + r * 0.72),
            "-fill", "none", "-stroke", COIN_EDGE, "-strokewidth", 1.5,
            "-draw", "circle %g,%g %g,%g" % (cx, cy, cx, cy + r * 0.72), "-stroke", "none"]


def sack(cx, bottom, w, h):
    """A tied sack of coins standing on `bottom`, with a star on its belly."""
    top = bottom - h
    neck = top + h * 0.24
    body = ("path 'M %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g Z'" %
            (cx - w * 0.18, neck,
             cx - w * 0.62, neck + h * 0.18, cx - w * 0.62, bottom, cx, bottom,
             cx + w * 0.62, bottom, cx + w * 0.62, neck + h * 0.18, cx + w * 0.18, neck,
             cx + w * 0.05, neck - 4, cx - w * 0.05, neck - 4, cx - w * 0.18, neck))
    args = ["-fill", SACK, "-stroke", SACK_DARK, "-strokewidth", 3, "-draw", body,
            # the gathered top and its coins peeking out
            "-fill", SACK, "-draw", "polygon %g,%g %g,%g %g,%g %g,%g" % (cx - w * 0.16, neck, cx - w * 0.3, top,
                                                                       cx + w * 0.3, top, cx + w * 0.16, neck),
            "-fill", GOLD, "-stroke", COIN_EDGE, "-strokewidth", 2,
            "-draw", "ellipse %g,%g %g,%g 0,360" % (cx, top + 2, w * 0.26, h * 0.06),
            "-fill", SACK_DARK, "-stroke", "none",
            "-draw", "roundrectangle %g,%g %g,%g 4,4" % (cx - w * 0.2, neck - 5, cx + w * 0.2, neck + 5),
            "-fill", "#ffffff30", "-draw", "ellipse %g,%g %g,%g 0,360" % (cx - w * 0.2, neck + h * 0.3, w * 0.1, h * 0.16)]
    args += flat_coin(cx, bottom - h * 0.32, w * 0.2)
    args += text(cx - 85, bottom - h * 0.32 - 65 + 1, "\u2605", FONT_SYMBOL_BOLD, w * 0.24, COIN_EDGE,
                 gravity="Center")
    return args


def draw_coin_packs(painter):
    """Coin piles growing with the pack: 150, 500, 1000 (stacks), 2500 and 5000
    (sacks), 12500 (an open chest), each 170 x 130."""
    size = ["-size", "170x130", "xc:none"]
    painter.save("images/shop/coins_1.png", size + coin_stack(72, 100, 5) + coin_stack(112, 112, 2))
    painter.save("images/shop/coins_2.png", size + coin_stack(56, 98, 7) + coin_stack(104, 104, 5) +
                 coin_stack(136, 116, 1))
    painter.save("images/shop/coins_3.png", size + coin_stack(40, 104, 5) + coin_stack(84, 96, 9) +
                 coin_stack(126, 104, 6) + coin_stack(146, 118, 1, 20, 8))
    painter.save("images/shop/coins_4.png", size + coin_stack(32, 112, 4) + sack(96, 124, 104, 104))
    painter.save("images/shop/coins_5.png", size + sack(60, 116, 82, 88) + sack(112, 124, 96, 98) +
                 coin_stack(24, 120, 2) + coin_stack(150, 122, 2))
    painter.save("images/shop/coins_6.png", size + chest_of_coins())


def chest_of_coins():
    """An open chest brimming with coins, 170 x 130."""
    wood, dark = "#9a5a2a", "#5a3214"
    args = ["-stroke", dark, "-strokewidth", 3,
            # the lid, thrown back
            "-fill", "#7a4520", "-draw", "polygon 30,28 140,28 148,62 22,62",
            "-fill", GOLD, "-stroke", GOLD_DARK, "-strokewidth", 2, "-draw", "rectangle 46,28 58,62",
            "-draw", "rectangle 112,28 124,62"]
    # the heap above the rim
    for cx, cy, r in ((50, 60, 16), (120, 60, 16), (70, 50, 17), (100, 50, 17), (85, 42, 18), (62, 64, 15),
                      (108, 64, 15), (85, 60, 17)):
        args += flat_coin(cx, cy, r)
    args += ["-fill", wood, "-stroke", dark, "-strokewidth", 3, "-draw", "roundrectangle 18,64 152,124 8,8",
             "-fill", GOLD, "-stroke", GOLD_DARK, "-strokewidth", 2, "-draw", "rectangle 44,64 58,124",
             "-draw", "rectangle 112,64 126,124", "-draw", "roundrectangle 76,72 94,96 4,4",
             "-fill", dark, "-stroke", "none", "-draw", "rectangle 83,80 87,90",
             "-fill", "#ffffff28", "-draw", "rectangle 22,68 148,74"]
    for x, y in ((40, 40), (130, 44), (88, 24)):
        args += ["-fill", "#fff6d0", "-draw", sparkle_points(x, y, 9, 1.6)]
    return args


def draw_bundles(painter):
    """Booster bundles of 3 and 10 (160 x 130), made of the HUD's booster
    buttons: three in a fan, or ten in a heap."""
    for name, icon in (("jokers", "btn_joker"), ("shuffles", "btn_shuffle"), ("undos", "btn_undo")):
        source = painter.path("images/hud/%s.png" % icon)
        if not os.path.exists(source):
            raise SystemExit("art_shop: %s is drawn by the ui group; run it first" % source)

        def place(size, x, y, shade=True):
            piece = ["(", source, "-resize", "%dx%d" % (size, size), ")"]
            args = []
            if shade:
                args += ["(", source, "-resize", "%dx%d" % (size, size), "-fill", "#00000060", "-colorize", "100",
                         "-blur", "0x3", ")", "-geometry", "+%d+%d" % (x + 2, y + 5), "-composite"]
            return args + piece + ["-geometry", "+%d+%d" % (x, y), "-composite"]

        three = ["-size", "160x130", "xc:none"] + place(70, 8, 40) + place(70, 82, 40) + place(84, 38, 22)
        painter.save("images/shop/%s_3.png" % name, three)
        ten = ["-size", "160x130", "xc:none"]
        for x, y in ((4, 62), (40, 66), (76, 66), (110, 62), (18, 38), (54, 40), (90, 38), (34, 14), (70, 14)):
            ten += place(50, x, y)
        ten += place(74, 44, 36)
        painter.save("images/shop/%s_10.png" % name, ten)


def row(painter, name, w, h, edge, fill=PANEL, glow=None):
    """A shop row: a cream plate with a warm edge; `glow` lights its left end."""
    args = ["-size", "%dx%d" % (w, h), "xc:none"] + rounded(w, h - 4, 28, edge) + [
        "-fill", "#00000030", "-stroke", "none", "-draw", "roundrectangle 4,%d %d,%d 26,26" % (h - 12, w - 5, h - 1)]
    args += rounded(w, h - 4, 22, fill, "none", 0, inset=7)
    if glow:
        # Circles of a faint colour, smaller and denser towards the middle:
        # a soft light inside the plate's left end.
        c, top = (h - 4) / 2.0, (h - 4) / 2.0 - 10
        args += ["-stroke", "none", "-fill", glow]
        for i in range(20):
            r = top * (1 - i / 20.0)
            args += ["-draw", "circle %g,%g %g,%g" % (c + 10, c, c + 10, c + r)]
    args += rounded(w, h - 4, 20, "none", "#ffffffb0", 2, inset=12)
    painter.save(name, args)


def draw_page_pieces(painter):
    # The coin page: its backdrop, its top band, its rows.
    painter.save("images/shop/backdrop.jpg", [
        "-size", "720x1280", "gradient:#8a4f24-#3e2010",
        "(", "-size", "720x1280", "xc:none", "-fill", "#ffffff0c", "-stroke", "none"] +
        sum((["-draw", "polygon %d,0 %d,0 %d,1280 %d,1280" % (x, x + 60, x - 600, x - 660)]
             for x in range(0, 1500, 150)), []) +
        [")", "-compose", "over", "-composite",
         "(", "-size", "720x1280", "radial-gradient:#ffd08a40-#00000000", ")", "-compose", "over", "-composite"],
        quality=86)
    painter.save("images/shop/top_band.png", [
        "-size", "720x108", "xc:none",
        "(", "-size", "720x98", "gradient:#9a5a2a-#5a3214", ")", "-geometry", "+0+0", "-composite",
        "(", "-size", "720x10", "gradient:#00000070-#00000000", ")", "-geometry", "+0+98", "-composite",
        "-fill", GOLD, "-stroke", "none", "-draw", "rectangle 0,92 720,95",
        "-fill", GOLD_DARK, "-draw", "rectangle 0,95 720,97",
        "-fill", "#ffffff20", "-draw", "rectangle 0,0 720,3"])
    row(painter, "images/shop/row.png", 660, 196, PANEL_EDGE)
    row(painter, "images/shop/row_offer.png", 660, 308, "#d9730f", "#fff6e2", glow="#ffd04a12")
    row(painter, "images/shop/row_gift.png", 660, 196, "#c2405e", "#fff0f2", glow="#ff8fab12")
    # The "No Ads" tag: a red label with a notched end (the caption is the layout's).
    painter.save("images/shop/tag_noads.png", [
        "-size", "132x46", "xc:none", "-fill", "#6e130c", "-stroke", "none",
        "-draw", "polygon 0,4 128,4 114,24 128,44 0,44",
        "-fill", "#e0463a", "-draw", "polygon 2,6 122,6 109,24 122,41 2,41",
        "-fill", "#ffffff40", "-draw", "polygon 2,6 122,6 116,14 2,14"])


def heart(w, h, x=0, y=0):
    """A glossy red heart filling w x h at (x, y)."""
    path = ("path 'M %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g Z'" %
            (x + w / 2, y + h * 0.28,
             x + w * 0.38, y + h * 0.02, x + w * 0.02, y + h * 0.04, x + w * 0.04, y + h * 0.36,
             x + w * 0.06, y + h * 0.62, x + w * 0.36, y + h * 0.78, x + w / 2, y + h * 0.98,
             x + w * 0.64, y + h * 0.78, x + w * 0.94, y + h * 0.62, x + w * 0.96, y + h * 0.36,
             x + w * 0.98, y + h * 0.04, x + w * 0.62, y + h * 0.02, x + w / 2, y + h * 0.28))
    return ["-fill", "#e8403a", "-stroke", "#8a1810", "-strokewidth", 3, "-draw", path,
            "-fill", "#ffffff70", "-stroke", "none",
            "-draw", "ellipse %g,%g %g,%g 0,360" % (x + w * 0.28, y + h * 0.28, w * 0.11, h * 0.08)]


def draw_offer_pieces(painter):
    painter.save("images/shop/heart.png", ["-size", "96x88", "xc:none"] + heart(90, 82, 3, 3))
    # The first-purchase gift: a red box with a gold ribbon, coins and a heart beside it.
    gift = ["-size", "170x140", "xc:none", "-stroke", "#7a1420", "-strokewidth", 3,
            "-fill", "#d6303e", "-draw", "roundrectangle 30,62 122,130 6,6",
            "-fill", "#e8485a", "-draw", "roundrectangle 24,44 128,66 6,6",
            "-fill", GOLD, "-stroke", GOLD_DARK, "-strokewidth", 2,
            "-draw", "rectangle 68,44 84,130",
            "-draw", "path 'M 76,44 C 56,18 34,30 50,42 Z'", "-draw", "path 'M 76,44 C 96,18 118,30 102,42 Z'",
            "-fill", "#ffffff30", "-stroke", "none", "-draw", "rectangle 34,68 64,74"]
    gift += flat_coin(140, 112, 17) + flat_coin(126, 128, 12)
    gift += heart(46, 42, 118, 40)
    painter.save("images/shop/first_purchase.png", gift)
    # The coins tip's plate and the boosters tip's plate.
    painter.save("images/shop/tip_plate.png", ["-size", "460x150", "xc:none"] +
                 rounded(460, 150, 40, "#0a2617dc", GOLD_DARK, 3) +
                 rounded(460, 150, 32, "none", "#f2c14e70", 2, inset=7))
    from art_ui import panel
    panel(painter, "images/shop/tip_panel.png", 340, 300)
    # The starter pack's countdown: a dark capsule with a clock.
    painter.save("images/shop/timer_capsule.png", ["-size", "330x60", "xc:none"] +
                 rounded(330, 60, 29, "#0a2617c8", GOLD_DARK, 2) +
                 ["-fill", "#ffffff14", "-stroke", "none", "-draw", "roundrectangle 18,4 312,24 14,14",
                  "-fill", "#fff6d0", "-stroke", GOLD_DARK, "-strokewidth", 3, "-draw", "circle 32,30 32,12",
                  "-stroke", OUTLINE, "-strokewidth", 3, "-draw", "line 32,30 32,19", "-draw", "line 32,30 40,34"])
    # Buy buttons of the rows, normal and disabled.
    from art_ui import button
    button(painter, "images/shop/btn_buy.png", 200, 84, "#7fdc5a", GREEN_DARK, "#1f5a1f")
    button(painter, "images/shop/btn_buy_grey.png", 200, 84, "#d8d8de", "#8a8a94", "#4a4a52")
    button(painter, "images/shop/btn_buy_orange.png", 200, 84, "#ffc15a", "#b8610f", "#7a3e08")
    # The piggy item's alert.
    painter.save("images/shop/alert.png", ["-size", "44x44", "xc:none", "-fill", "#ffffff", "-stroke", "none",
                                           "-draw", "circle 22,22 22,1", "-fill", RED, "-draw", "circle 22,22 22,4"] +
                 text(0, 0, "!", FONT_SYMBOL_BOLD, 30, "#ffffff", gravity="Center"))


def draw_shop(painter):
    draw_coin_packs(painter)
    draw_bundles(painter)
    draw_page_pieces(painter)
    draw_offer_pieces(painter)
