"""The map's buttons, bars and dialog pieces: level stones, the current-level
ring, the player's marker, the status bar, the chest bar, the round side
buttons, and the pictures of the level-start, lives, locked-booster and
planet-gift dialogs. Same style as art_ui: glossy round buttons, cream
panels with warm brown edges, gold accents. Sizes in design units."""

import math

import art_map_figures as F
from art_common import FONT_RANK, FONT_SYMBOL_BOLD, GOLD, GOLD_DARK, PANEL, PANEL_EDGE, rounded, text
from art_map_figures import INK, canvas, d, fs, star_poly
from art_screens import masked, ribbon

RIM = "#7a4520"


def scaled(figure, s, w, h):
    """A shadowless figure drawn s times larger on a w x h canvas."""
    args = figure()
    return canvas(w, h) + ["-affine", "%g,0,0,%g,0,0" % (s, s)] + args[3:]


def glossy_disc(w, h, top, bottom, edge, rim_width=5, depth=0):
    """An elliptical glossy face with a rim; `depth` adds a darker base below it."""
    a = canvas(w, h)
    cx, ry = w / 2.0, (h - depth) / 2.0
    if depth:
        a += fs(edge) + d("ellipse %g,%g %g,%g 0,360" % (cx, ry + depth, cx - 1, ry - 1))
    a += fs(edge) + d("ellipse %g,%g %g,%g 0,360" % (cx, ry, cx - 1, ry - 1))
    iw, ih = int(w - 2 * rim_width), int(h - depth - 2 * rim_width)
    a += masked(iw, ih, ["gradient:%s-%s" % (top, bottom)],
                ["-draw", "ellipse %g,%g %g,%g 0,360" % (iw / 2.0, ih / 2.0, iw / 2.0 - 0.5, ih / 2.0 - 0.5)])
    a += ["-geometry", "+%d+%d" % (rim_width, rim_width), "-compose", "over", "-composite"]
    a += fs("#ffffff50") + d("ellipse %g,%g %g,%g 0,360" % (cx, rim_width + ih * 0.28, iw * 0.34, ih * 0.16))
    return a


def round_button(w, top, bottom, edge, extra=()):
    a = canvas(w, w)
    c = w / 2.0
    a += fs("#00000040") + d("ellipse %g,%g %g,%g 0,360" % (c, c + 3, c - 2, c - 3))
    a += fs(edge) + d("circle %g,%g %g,%g" % (c, c - 1, c, 1))
    a += fs(GOLD) + d("circle %g,%g %g,%g" % (c, c - 1, c, 4))
    iw = int(w - 14)
    a += masked(iw, iw, ["gradient:%s-%s" % (top, bottom)],
                ["-draw", "circle %g,%g %g,%g" % (iw / 2.0, iw / 2.0, iw / 2.0, 0.5)])
    a += ["-geometry", "+7+6", "-compose", "over", "-composite"]
    a += list(extra)
    a += fs("#ffffff3a") + d("ellipse %g,%g %g,%g 0,360" % (c, w * 0.27, w * 0.3, w * 0.12))
    return a


def heart_path(cx, cy, s):
    """A heart of width 2s centred at (cx, cy)."""
    return ("path 'M %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g Z'" % (
        cx, cy + s * 0.95,
        cx - s * 0.4, cy + s * 0.6, cx - s, cy + s * 0.15, cx - s, cy - s * 0.3,
        cx - s, cy - s * 0.85, cx - s * 0.2, cy - s * 0.95, cx, cy - s * 0.45,
        cx + s * 0.2, cy - s * 0.95, cx + s, cy - s * 0.85, cx + s, cy - s * 0.3,
        cx + s, cy + s * 0.15, cx + s * 0.4, cy + s * 0.6, cx, cy + s * 0.95))


def heart(w, h, s=None):
    s = s or w * 0.45
    cx, cy = w / 2.0, h / 2.0
    a = canvas(w, h)
    a += fs("#8a1018", "#8a1018", max(3, s * 0.14)) + d(heart_path(cx, cy + 1, s))
    a += fs("#e8303a", "none") + d(heart_path(cx, cy, s * 0.92))
    a += fs("#ff6a70", "none") + d(heart_path(cx, cy - s * 0.08, s * 0.7))
    a += fs("#e8303a", "none") + d(heart_path(cx, cy + s * 0.05, s * 0.6))
    a += fs("#ffffffb0") + d("ellipse %g,%g %g,%g -30,360" % (cx - s * 0.45, cy - s * 0.38, s * 0.2, s * 0.11))
    return a


def infinity(w, h, fill="#ffffff", edge=INK):
    cx, cy = w / 2.0, h / 2.0
    rx, ry = w * 0.2, h * 0.26
    path = ("path 'M %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g Z'" % (
        cx, cy, cx + rx * 0.6, cy - ry * 1.6, cx + rx * 2.2, cy - ry * 1.6, cx + rx * 2.2, cy,
        cx + rx * 2.2, cy + ry * 1.6, cx + rx * 0.6, cy + ry * 1.6, cx, cy,
        cx - rx * 0.6, cy - ry * 1.6, cx - rx * 2.2, cy - ry * 1.6, cx - rx * 2.2, cy,
        cx - rx * 2.2, cy + ry * 1.6, cx - rx * 0.6, cy + ry * 1.6, cx, cy))
    return canvas(w, h) + fs("none", edge, h * 0.34) + d(path) + fs("none", fill, h * 0.18) + d(path)


def gift_box(cx, cy, s, box="#e8403a", box_dark="#7a1810", ribbon_c=GOLD, ribbon_dark=GOLD_DARK):
    """Draw args of a wrapped present of half-width s centred on (cx, cy)."""
    a = fs(box, box_dark, 2.5) + d("roundrectangle %g,%g %g,%g 3,3" % (cx - s * 0.85, cy - s * 0.2, cx + s * 0.85,
                                                                       cy + s * 0.95))
    a += fs("#ff6a5e", box_dark, 2.5) + d("roundrectangle %g,%g %g,%g 3,3" % (cx - s, cy - s * 0.5, cx + s,
                                                                              cy - s * 0.1))
    a += fs(ribbon_c, ribbon_dark, 2) + d("rectangle %g,%g %g,%g" % (cx - s * 0.16, cy - s * 0.5, cx + s * 0.16,
                                                                     cy + s * 0.95))
    a += d("path 'M %g,%g C %g,%g %g,%g %g,%g Z'" % (cx, cy - s * 0.5, cx - s * 0.9, cy - s * 1.2, cx - s * 0.7,
                                                   cy - s * 0.35, cx, cy - s * 0.5),
           "path 'M %g,%g C %g,%g %g,%g %g,%g Z'" % (cx, cy - s * 0.5, cx + s * 0.9, cy - s * 1.2, cx + s * 0.7,
                                                   cy - s * 0.35, cx, cy - s * 0.5))
    return a


def trophy(cx, cy, s):
    a = fs(GOLD, GOLD_DARK, 2.5)
    a += d("path 'M %g,%g L %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g Z'" % (
        cx - s * 0.6, cy - s * 0.8, cx + s * 0.6, cy - s * 0.8, cx + s * 0.6, cy - s * 0.1, cx + s * 0.3, cy + s * 0.2,
        cx, cy + s * 0.25, cx - s * 0.3, cy + s * 0.2, cx - s * 0.6, cy - s * 0.1, cx - s * 0.6, cy - s * 0.8))
    a += fs("none", GOLD_DARK, 4) + d("arc %g,%g %g,%g 90,270" % (cx - s * 0.95, cy - s * 0.7, cx - s * 0.35,
                                                                  cy - s * 0.05),
                                      "arc %g,%g %g,%g 270,450" % (cx + s * 0.35, cy - s * 0.7, cx + s * 0.95,
                                                                   cy - s * 0.05))
    a += fs(GOLD, GOLD_DARK, 2.5) + d("rectangle %g,%g %g,%g" % (cx - s * 0.12, cy + s * 0.2, cx + s * 0.12,
                                                                 cy + s * 0.55),
                                      "roundrectangle %g,%g %g,%g 3,3" % (cx - s * 0.5, cy + s * 0.55, cx + s * 0.5,
                                                                          cy + s * 0.85))
    a += fs("#fff3b0") + d("ellipse %g,%g %g,%g 0,360" % (cx - s * 0.25, cy - s * 0.5, s * 0.1, s * 0.2))
    a += fs("#ffffff", "none") + d(star_poly(cx, cy - s * 0.35, s * 0.24, s * 0.1))
    return a


def draw_level_buttons(painter):
    """Level stones drawn at 1.2 x their 71 x 61 content (the node is scaled 1.2)."""
    w, h = 85, 73
    painter.save("img/stage_btn_1.png", glossy_disc(w, h, "#8fe0ff", "#1f7ac8", "#174f8a", 5, 6) +
                 fs("none", "#ffffff70", 2) + d("ellipse %g,%g %g,%g 200,340" % (w / 2, 33, 34, 27)))
    painter.save("img/stage_btn_2.png", glossy_disc(w, h, "#d68cff", "#8a1f9a", "#4a0e5a", 5, 6) +
                 fs("none", "#ffb0ff90", 2) + d("ellipse %g,%g %g,%g 200,340" % (w / 2, 33, 34, 27)) +
                 fs("#ff5a6e", "#6e0c2a", 1.5) + d(star_poly(14, 14, 9, 4), star_poly(71, 14, 9, 4)))
    # locked: a grey veil over the face and a small padlock at its foot
    lock = canvas(w, h) + fs("#4a4a58c8") + d("ellipse %g,%g %g,%g 0,360" % (w / 2, 33.5, 41, 32.5))
    lock += fs("none", "#c8c8d0", 3.5) + d("arc %g,%g %g,%g 180,360" % (w / 2 - 8, 52, w / 2 + 8, 68))
    lock += fs(GOLD, GOLD_DARK, 2) + d("roundrectangle %g,%g %g,%g 3,3" % (w / 2 - 11, 58, w / 2 + 11, 72))
    lock += fs("#5a3a0a") + d("circle %g,%g %g,%g" % (w / 2, 64, w / 2, 66.5))
    painter.save("images/map/level_lock.png", lock)
    # the current level: a glowing gold ring round the stone
    ring = canvas(130, 118) + fs("none", "#ffd34d", 10) + d("ellipse 65,57 50,44 0,360") + \
        ["-channel", "A", "-blur", "0x6", "+channel"] + fs("none", "#fff6c0", 4) + d("ellipse 65,57 47,41 0,360")
    painter.save("images/map/level_cur.png", ring)
    # the glow of the particle under the current level
    glow = ["-size", "180x160", "radial-gradient:#fff3a0d0-#fff3a000", "-fill", "#fffbe0", "-stroke", "none"]
    for i, (x, y, r) in enumerate(((36, 40, 9), (146, 52, 7), (150, 118, 9), (28, 116, 7), (90, 18, 6))):
        glow += d(F.star_poly(x, y, r, r * 0.3, 4, 0))
    painter.save("images/map/current_glow.png", glow)
    with open(painter.path("particle/current_level.plist"), "w") as f:
        f.write('{"texture": "images/map/current_glow.png"}\n')
    # the player's marker: a red pin with a cream window for the face
    w, h = 54, 78
    pin = canvas(w, h) + fs("#00000040") + d("ellipse 30,75 10,3 0,360")
    pin += fs("#a0181c", "#5a0a0c", 2.5) + d("path 'M 30,74 C 22,60 2,52 2,33 C 2,16 14,4 27,4 C 40,4 52,16 52,33 "
                                            "C 52,52 36,60 30,74 Z'")
    pin += fs("#e8403a", "none") + d("path 'M 28,66 C 20,56 7,48 7,33 C 7,19 17,9 27,9 C 37,9 47,19 47,33 "
                                    "C 47,48 34,56 28,66 Z'")
    pin += fs("#fff6e0", GOLD_DARK, 2.5) + d("circle 27,40 27,61")
    pin += fs(GOLD, GOLD_DARK, 2) + d(star_poly(27, 41, 15, 6.5))
    pin += fs("#ffffff60") + d("ellipse 18,16 8,4 -30,360")
    painter.save("images/map/img_user.png", pin)
    # real files for the prize boxes' frame names (the layout loads them before the sheet is registered)
    from art_ui import chest
    painter.save("level_scene/box.png", chest(False))
    painter.save("level_scene/box_open.png", chest(True))


def draw_status_bar(painter):
    w, h = 720, 110
    body = 96
    a = canvas(w, h)
    a += ["(", "-size", "%dx%d" % (w, body), "gradient:#a8642e-#6e3a16", ")", "-geometry", "+0+0", "-composite"]
    a += fs("none", "#00000018", 2)
    for y in (20, 38, 57, 74):
        a += d("path 'M 0,%d C 180,%d 360,%d 720,%d'" % (y, y + 3, y - 3, y + 2))
    a += ["(", "-size", "%dx%d" % (w, h - body), "gradient:#00000070-#00000000", ")", "-geometry", "+0+%d" % body,
          "-composite"]
    a += fs(GOLD) + d("rectangle 0,%d %d,%d" % (body - 6, w, body - 3))
    a += fs(GOLD_DARK) + d("rectangle 0,%d %d,%d" % (body - 3, w, body - 1))
    a += fs("#ffffff22") + d("rectangle 0,0 %d,3" % w)
    painter.save("images/map/status_bar.png", a)
    painter.save("images/map/capsule.png", canvas(190, 50) + rounded(190, 50, 24, "#2a160ad8", GOLD_DARK, 2) +
                 fs("#ffffff18") + d("roundrectangle 16,5 174,20 8,8"))
    painter.save("images/map/heart.png", heart(66, 60))
    painter.save("images/map/unlimited.png", infinity(46, 28))
    painter.save("images/map/btn_menu.png", round_button(92, "#8fd0ff", "#1f5ea8", "#173f73",
                                                         fs("#ffffff", "#173f73", 2) +
                                                         d("roundrectangle 26,30 66,38 4,4",
                                                           "roundrectangle 26,44 66,52 4,4",
                                                           "roundrectangle 26,58 66,66 4,4")))
    # the star chest bar: a dark groove for the star count, the chest at its right end
    bar = canvas(236, 66) + rounded(236, 66, 26, "#2a160ae0", GOLD_DARK, 3, inset=6) + \
        rounded(236, 66, 14, "#120904", "#00000000", 0, inset=19) + fs("#ffffff18") + \
        d("roundrectangle 24,12 200,22 6,6")
    painter.save("images/map/chest_bar.png", bar)
    painter.save("images/map/chest_bar_fill.png", masked(156, 24, ["gradient:#ffe88a-#f0860f"],
                                                          ["-draw", "roundrectangle 0,0 155,23 11,11"]) +
                 fs("#ffffff60") + d("roundrectangle 8,4 148,8 2,2"))
    from art_ui import chest
    painter.save("images/map/chest_icon.png", chest(False) + ["-resize", "78x72!"])
    painter.save("images/map/tip_arrow.png", canvas(54, 66) + fs(GOLD, INK, 3) +
                 d("polygon 27,3 51,30 37,30 37,62 17,62 17,30 3,30") + fs("#fff3b0") + d("polygon 27,10 42,26 27,26"))


def draw_side_buttons(painter):
    s = 104
    painter.save("images/map/btn_base_green.png", round_button(s, "#9fe07a", "#2c7a2c", "#1f5a1f"))
    painter.save("images/map/btn_base_pink.png", round_button(s, "#ffc0d4", "#d0607e", "#8a2a48"))
    painter.save("images/map/red_glow.png", ["-size", "44x44", "radial-gradient:#ff4a3ae0-#ff4a3a00"])
    painter.save("images/map/btn_starter_pack.png", round_button(s, "#ffd77a", "#e0700f", "#7a3e08",
                                                                 gift_box(52, 50, 27)))
    tv = fs("#2a2a36", "#10101a", 3) + d("roundrectangle 24,32 80,74 8,8") + fs("#5ab4f0") + \
        d("roundrectangle 30,38 74,68 4,4") + fs("#ffffff", "#1f5ea8", 1.5) + d("polygon 46,44 46,62 62,53") + \
        fs("none", "#10101a", 3) + d("line 40,32 32,22", "line 64,32 72,22") + fs(GOLD, GOLD_DARK, 2) + \
        d("circle 76,74 76,84")
    painter.save("images/map/btn_watch.png", round_button(s, "#8fd0ff", "#1f5ea8", "#173f73", tv))
    painter.save("images/map/btn_ranking.png", round_button(s, "#d7a8ff", "#6a2fa0", "#3e1a66", trophy(52, 52, 30)))
    good = fs(GOLD, "#7a3e08", 3) + d(star_poly(52, 54, 30, 13)) + fs("#fff3b0") + d(star_poly(48, 48, 10, 4)) + \
        fs("#ffffff", "#7a3e08", 1.5) + d(star_poly(22, 26, 9, 4), star_poly(82, 24, 8, 3.5))
    painter.save("images/map/btn_good.png", round_button(s, "#9fe07a", "#2c7a2c", "#1f5a1f", good))


def _card(painter, name, w, h, angle, x, y):
    """Compose args placing a card picture of the game (res/card/NAME) at (x, y), turned."""
    return ["(", painter.path("card/" + name), "-resize", "%dx%d!" % (w, h), "-background", "none", "-rotate",
            angle, "(", "+clone", "-fill", "#00000060", "-colorize", "100", "-blur", "0x3", ")", "+swap",
            "-background", "none", "-layers", "merge", "+repage", ")", "-geometry", "+%d+%d" % (x, y),
            "-compose", "over", "-composite"]


def booster_icons(painter):
    """The three boosters of the level start, 150 x 150; "_on" wears a gold glow (taken)."""
    arrow = text(16, 18, "\u21bb", FONT_SYMBOL_BOLD, 92, "#5ad24a", gravity="Center", stroke="#1f5a1f", width=10)
    plus = fs("#49b649", "#1f5a1f", 4) + d("circle 112,112 112,142") + \
        text(37, 36, "+", FONT_RANK, 56, "#ffffff", gravity="Center", stroke="#1f5a1f", width=3)
    star = fs(GOLD, "#7a3e08", 3) + d(star_poly(118, 116, 28, 12))
    icons = {
        "turnover": ["-size", "150x150", "xc:none"] + _card(painter, "back1.png", 98, 139, -8, 14, 0) + arrow,
        "reserve": ["-size", "150x150", "xc:none"] + _card(painter, "back2.png", 90, 127, -14, 0, 8) +
        _card(painter, "a1.png", 90, 127, 8, 40, 0) + plus,
        "joker": ["-size", "150x150", "xc:none"] + _card(painter, "a53.png", 100, 142, 6, 18, 0) + star,
    }
    for name, args in icons.items():
        painter.save("images/map/booster_%s.png" % name, args)
        glow = ["(", painter.path("images/map/booster_%s.png" % name), "-channel", "RGB", "-fill", "#ffd34d",
                "-colorize", "100", "+channel", "-morphology", "Dilate", "Disk:5", "-blur", "0x5", ")",
                "(", painter.path("images/map/booster_%s.png" % name), ")", "-compose", "over", "-composite"]
        painter.save("images/map/booster_%s_on.png" % name, glow)


def padlock(w, h, fill=GOLD, edge=GOLD_DARK):
    a = canvas(w, h)
    a += fs("none", "#7a7a86", w * 0.14) + d("arc %g,%g %g,%g 180,360" % (w * 0.24, h * 0.08, w * 0.76, h * 0.62))
    a += fs("none", "#c8c8d2", w * 0.07) + d("arc %g,%g %g,%g 190,350" % (w * 0.24, h * 0.08, w * 0.76, h * 0.62))
    a += fs(fill, edge, max(2, w * 0.05)) + d("roundrectangle %g,%g %g,%g %g,%g" % (
        w * 0.08, h * 0.4, w * 0.92, h * 0.96, w * 0.12, w * 0.12))
    a += fs("#ffffff50") + d("roundrectangle %g,%g %g,%g 3,3" % (w * 0.16, h * 0.45, w * 0.84, h * 0.52))
    a += fs("#5a3a0a") + d("circle %g,%g %g,%g" % (w / 2, h * 0.64, w / 2, h * 0.64 + w * 0.09),
                           "rectangle %g,%g %g,%g" % (w * 0.46, h * 0.66, w * 0.54, h * 0.82))
    return a


def draw_dialog_pieces(painter):
    from art_screens import inset, round_badge
    from art_ui import panel
    panel(painter, "images/map/panel_target.png", 620, 860)
    panel(painter, "images/map/panel_target_hard.png", 620, 860, "#f6e8ff", "#6a2a8a")
    ribbon(painter, "images/map/ribbon_purple.png", 500, 104, "#d68cff", "#7a2a9a", "#3e1a56")
    ribbon(painter, "images/map/ribbon_green.png", 500, 104, "#9fe07a", "#2c7a2c", "#1f4a1f")
    inset(painter, "images/map/booster_slot.png", 150, 150)
    inset(painter, "images/map/target_plate.png", 380, 190)
    painter.save("images/map/booster_mask.png", canvas(150, 150) + rounded(150, 150, 22, "#2a1a10a8"))
    booster_icons(painter)
    round_badge(painter, "images/map/booster_check.png", 110, "#49b649", "#ffffff", "\u2714", 64)
    round_badge(painter, "images/map/mark_badge.png", 46, "#e8403a", "#ffffff")
    painter.save("images/map/padlock.png", padlock(56, 66))
    # lives
    painter.save("images/map/heart_big.png", heart(150, 136))
    inset(painter, "images/map/lives_row.png", 520, 132)
    painter.save("images/map/lives_refill.png", canvas(110, 100) + heart(110, 100)[3:] +
                 text(0, 2, "\u21bb", FONT_SYMBOL_BOLD, 50, "#ffffff", gravity="Center", stroke="#8a1018", width=6))
    painter.save("images/map/lives_plus.png", canvas(110, 100) + heart(110, 100)[3:] +
                 text(0, 0, "+1", FONT_RANK, 40, "#ffffff", gravity="Center", stroke="#8a1018", width=6))
    painter.save("images/map/lives_unlimited.png", canvas(110, 100) + heart(110, 100)[3:] +
                 ["(", "-size", "60x34", "xc:none"] + infinity(60, 34, "#ffffff", "#8a1018")[3:] + [")",
                 "-geometry", "+25+30", "-compose", "over", "-composite"])
    painter.save("images/map/padlock_big.png", padlock(96, 112))
    # planet gift
    painter.save("images/map/planet_gift_art.png", scaled(F.planet_icon, 2.4, 250, 240))
