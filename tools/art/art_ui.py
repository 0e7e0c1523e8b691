"""The table background, the HUD's glyph sheets and flying words, the guide
overlays, and the common UI pieces (buttons, panels, icons) that layouts can
name. Sizes are in design units (one pixel per unit) unless said otherwise;
the catalogue is in assets/README.md."""

import math

import art_screens
from art_cards import coin
from art_common import (BLUE_DARK, FELT_DARK, FONT_RANK, FONT_SYMBOL, FONT_SYMBOL_BOLD, GOLD, GOLD_DARK, GREEN_DARK,
                        INK, ORANGE, ORANGE_DARK, OUTLINE, PANEL, PANEL_EDGE, PURPLE, RED, rounded, text)


def draw_table(painter):
    """The felt: a soft radial light over green with darker edges."""
    painter.save("images/table_bg.jpg", [
        "-size", "720x1280", "radial-gradient:#2f8a5a-" + FELT_DARK,
        "(", "-size", "720x1280", "xc:none", "-fill", "none", "-stroke", "#00000060", "-strokewidth", 60,
        "-draw", "rectangle 0,0 719,1279", "-blur", "0x30", ")", "-compose", "over", "-composite"], quality=86)


def glyph_sheet(painter, name, chars, cell, fill, edge, size, shown=None):
    """A sheet of cells left to right, one character centred in each (TextAtlas)."""
    w, h = cell
    args = []
    for c in chars:
        glyph = (shown or {}).get(c, c)
        args += ["(", "-size", "%dx%d" % (w, h), "xc:none"]
        args += text(0, 1, glyph, FONT_RANK, size, fill, gravity="Center", stroke=edge, width=max(2, size // 8))
        args += [")"]
    painter.save(name, args + ["+append"])


def word(painter, name, string, fill, edge, size=46, width=260, height=70):
    painter.save(name, ["-size", "%dx%d" % (width, height), "xc:none"] +
                 text(0, 0, string, FONT_RANK, size, fill, gravity="Center", stroke=edge, width=6))


def draw_hud(painter):
    digits = "0123456789"
    plus = {"/": "+"}
    glyph_sheet(painter, "img/red_number_normal.png", digits, (40, 52), "#ff4a4a", "#ffffff", 44)
    glyph_sheet(painter, "img/red_number_tail.png", digits, (47, 56), "#ff8a8a80", "#ffffff40", 46)
    glyph_sheet(painter, "img/black_number_normal.png", digits, (40, 52), "#2a2f3c", "#ffffff", 44)
    glyph_sheet(painter, "img/black_number_tail.png", digits, (47, 56), "#4a50608a", "#ffffff40", 46)
    glyph_sheet(painter, "img/black_red_tail.png", digits, (41, 53), "#f2c14e80", "#ffffff40", 44)
    glyph_sheet(painter, "img/red_number_perfect.png", "/" + digits, (40, 52), "#ff4a4a", GOLD, 44, plus)
    glyph_sheet(painter, "img/black_number_perfect.png", "/" + digits, (40, 52), "#2a2f3c", GOLD, 44, plus)
    glyph_sheet(painter, "img/extra_score_number.png", "/" + digits, (30, 39), "#ffe27a", "#7a4a00", 32, plus)
    glyph_sheet(painter, "img/number02.png", "/" + digits, (36, 46), "#ffffff", OUTLINE, 38, plus)
    word(painter, "img/red.png", "Red!", "#ff5050", "#ffffff")
    word(painter, "img/red_again.png", "Red again!", "#ff5050", "#ffffff", 40, 300)
    word(painter, "img/black.png", "Black!", "#2a2f3c", "#ffffff")
    word(painter, "img/black_again.png", "Black again!", "#2a2f3c", "#ffffff", 40, 320)
    # Perfect-pair suit pictures: 01 spade, 02 club, 03 heart, 04 diamond.
    for name, suit, colour in (("01", "\u2660", INK), ("02", "\u2663", INK), ("03", "\u2665", RED),
                               ("04", "\u2666", RED)):
        painter.save("img/perfect_match%s.png" % name, [
            "-size", "96x96", "xc:none", "-fill", GOLD_DARK, "-draw", "circle 48,48 48,94", "-fill", GOLD,
            "-draw", "circle 48,48 48,90", "-fill", "#fff6d8", "-draw", "circle 48,48 48,84"] +
            text(0, 2, suit, FONT_SYMBOL, 64, colour, gravity="Center"))
    # Guides: the shade, the stencil shape that cuts a card out of it, the
    # glow drawn around that card, the pointing finger.
    painter.save("img/guide_mask_black.png", ["-size", "720x1280", "xc:#000000b4"])
    painter.save("img/guide_mask_red.png", ["-size", "112x152", "xc:none"] + rounded(112, 152, 14, "#ff0000"))
    painter.save("img/guide_mask_transparent.png", [
        "-size", "132x172", "xc:none", "-fill", "none", "-stroke", "#ffe27a", "-strokewidth", 8,
        "-draw", "roundrectangle 12,12 119,159 14,14", "-channel", "A", "-blur", "0x4", "+channel",
        "-stroke", "#fff6c0", "-strokewidth", 3, "-draw", "roundrectangle 12,12 119,159 14,14"])
    painter.save("img/reserve_card_gudie_light.png", [
        "-size", "200x200", "radial-gradient:#fff3a0-#fff3a000"])
    finger(painter)


def finger(painter):
    """A white gloved hand pointing down-left, 96 x 110."""
    outline = "#4a3018"
    hand = ["polygon 38,58 38,16 46,8 54,16 54,48 60,44 68,48 70,52 76,50 84,56 86,62 90,62 96,70 94,92 84,106 "
            "50,106 40,96 26,78 22,66 28,60 36,68"]
    painter.save("img/finger.png", ["-size", "100x112", "xc:none", "-fill", "#ffffff", "-stroke", outline,
                                    "-strokewidth", 4, "-draw", hand[0],
                                    "-stroke", "#c9b8a4", "-strokewidth", 2,
                                    "-draw", "line 54,50 56,70", "-draw", "line 70,54 70,72", "-draw", "line 84,60 84,76"])


def button(painter, name, w, h, top, bottom, edge):
    r = min(w, h) * 0.32
    painter.save(name, ["-size", "%dx%d" % (w, h), "xc:none"] +
                 rounded(w, h, r, edge) +
                 ["(", "-size", "%dx%d" % (w - 8, h - 10), "gradient:%s-%s" % (top, bottom), "(", "+clone",
                  "-alpha", "extract", "-fill", "black", "-colorize", "100", "-fill", "white", "-draw",
                  "roundrectangle 0,0 %d,%d %g,%g" % (w - 9, h - 11, r - 3, r - 3), ")", "-alpha", "off",
                  "-compose", "copyopacity", "-composite", ")", "-geometry", "+4+3", "-compose", "over",
                  "-composite"] +
                 ["-fill", "#ffffff40", "-stroke", "none", "-draw",
                  "roundrectangle %g,%g %g,%g %g,%g" % (r * 0.5, 6, w - r * 0.5, h * 0.36, r * 0.4, r * 0.4)])


def round_icon(painter, name, size, top, bottom, edge, glyph, font=FONT_SYMBOL_BOLD, glyph_size=None,
               glyph_fill="#ffffff"):
    c = size / 2.0
    args = ["-size", "%dx%d" % (size, size), "xc:none", "-fill", edge, "-draw", "circle %g,%g %g,%g" % (c, c, c, 1),
            "(", "-size", "%dx%d" % (size - 10, size - 10), "gradient:%s-%s" % (top, bottom), "(", "+clone",
            "-fill", "black", "-colorize", "100", "-fill", "white", "-draw",
            "circle %g,%g %g,%g" % ((size - 10) / 2.0, (size - 10) / 2.0, (size - 10) / 2.0, 0.5), ")",
            "-alpha", "off", "-compose", "copyopacity", "-composite", ")", "-geometry", "+5+5", "-compose", "over",
            "-composite", "-fill", "#ffffff38", "-draw",
            "ellipse %g,%g %g,%g 0,360" % (c, size * 0.3, size * 0.3, size * 0.14)]
    if glyph:
        args += text(0, 0, glyph, font, glyph_size or size * 0.5, glyph_fill, gravity="Center", stroke="#00000050",
                     width=3)
    painter.save(name, args)


def panel(painter, name, w, h, fill=PANEL, edge=PANEL_EDGE):
    painter.save(name, ["-size", "%dx%d" % (w, h), "xc:none"] + rounded(w, h, 36, edge) +
                 rounded(w, h, 30, fill, "none", 0, inset=8) +
                 rounded(w, h, 26, "none", "#ffffffa0", 3, inset=14))


def star(painter, name, size, fill, edge):
    points = []
    for i in range(10):
        r = size * (0.47 if i % 2 == 0 else 0.2)
        a = math.radians(-90 + i * 36)
        points.append("%g,%g" % (size / 2 + r * math.cos(a), size / 2 + 2 + r * math.sin(a)))
    painter.save(name, ["-size", "%dx%d" % (size, size), "xc:none", "-fill", fill, "-stroke", edge, "-strokewidth",
                        max(2, size // 20), "-draw", "polygon " + " ".join(points)])


def chest(opened):
    """A wooden prize box, 110 x 100, shut or open with its coins showing."""
    wood, dark = "#9a5a2a", "#5a3214"
    args = ["(", "-size", "110x100", "xc:none", "-stroke", dark, "-strokewidth", 3]
    if opened:
        args += ["-fill", "#7a4520", "-draw", "polygon 14,20 96,20 100,48 10,48",
                 "-fill", "#ffd34d", "-stroke", "#b9801f", "-draw", "ellipse 55,50 40,12 0,360",
                 "-fill", GOLD, "-draw", "circle 40,46 40,54", "-draw", "circle 58,42 58,50", "-draw",
                 "circle 72,48 72,56", "-stroke", dark]
    else:
        args += ["-fill", wood, "-draw", "roundrectangle 10,22 100,52 16,16"]
    args += ["-fill", wood, "-draw", "roundrectangle 10,50 100,94 6,6",
             "-fill", GOLD, "-stroke", GOLD_DARK, "-strokewidth", 2, "-draw", "rectangle 24,50 34,94",
             "-draw", "rectangle 76,50 86,94", "-draw", "roundrectangle 47,56 63,74 3,3"]
    if not opened:
        args += ["-draw", "rectangle 24,22 34,50", "-draw", "rectangle 76,22 86,50"]
    return args + [")"]


def draw_ui(painter):
    # The map's level buttons are drawn with the map (art_map_ui).
    # The map's prize boxes: one sheet, two frames named by the game.
    painter.save("level_scene/box_sheet.png", chest(False) + chest(True) + ["+append"])
    with open(painter.path("level_scene/box.plist"), "w") as f:
        f.write('{"image": "level_scene/box_sheet.png",\n'
                ' "frames": {"level_scene/box.png": [0, 0, 110, 100], "level_scene/box_open.png": [110, 0, 110, 100]}}\n')
    for colour, (top, bottom, edge) in {
        "green": ("#7fdc5a", GREEN_DARK, "#1f5a1f"),
        "orange": ("#ffc15a", ORANGE_DARK, "#7a3e08"),
        "blue": ("#7cc0ff", BLUE_DARK, "#173f73"),
        "red": ("#ff7a6e", "#b8261c", "#6e130c"),
        "grey": ("#d8d8de", "#8a8a94", "#4a4a52"),
    }.items():
        button(painter, "images/btn_%s.png" % colour, 240, 100, top, bottom, edge)
    round_icon(painter, "images/btn_close.png", 80, "#ff7a6e", "#b8261c", "#6e130c", "\u2715", glyph_size=40)
    round_icon(painter, "images/btn_add.png", 56, "#7fdc5a", GREEN_DARK, "#1f5a1f", "+", FONT_RANK, 44)
    # HUD buttons, 110 x 110.
    round_icon(painter, "images/hud/btn_setting.png", 110, "#8fd0ff", BLUE_DARK, "#173f73", "\u2699", glyph_size=64)
    round_icon(painter, "images/hud/btn_shuffle.png", 110, "#c99cff", PURPLE, "#3e1a66", "\u21c4", glyph_size=60)
    round_icon(painter, "images/hud/btn_joker.png", 110, "#ffd77a", ORANGE_DARK, "#7a3e08", "\u2605", glyph_size=62)
    round_icon(painter, "images/hud/btn_undo.png", 110, "#7fdc5a", GREEN_DARK, "#1f5a1f", "\u21b6", glyph_size=64)
    round_icon(painter, "images/hud/badge.png", 36, "#ff6a5e", "#c0281c", "#ffffff", None)
    # The bands, the score bar and the other pieces the HUD layout names.
    art_screens.draw_hud_pieces(painter)
    painter.save("images/hud/pile_slot.png", ["-size", "104x144", "xc:none"] +
                 ["-fill", "#00000040", "-stroke", "#ffffff70", "-strokewidth", 3,
                  "-draw", "stroke-dasharray 10 7 roundrectangle 4,4 99,139 10,10"])
    # Named "images/..." or "res/images/..." by the code: the same file.
    coin(painter, "images/img_common/coins.png", 48)
    star(painter, "img/star.png", 110, GOLD, GOLD_DARK)
    star(painter, "images/star_dark.png", 110, "#3a3a48", "#20202a")
    star(painter, "images/star_slot.png", 110, "#e6d2a8", "#c4a36a")
    star(painter, "images/hud/star_small.png", 40, GOLD, GOLD_DARK)
    star(painter, "images/hud/star_small_dark.png", 40, "#6b7180", "#2b2f38")
    panel(painter, "images/panel_dialog.png", 620, 800)
    panel(painter, "images/panel_small.png", 560, 420)
    art_screens.draw_dialog_pieces(painter)
    round_icon(painter, "images/app_icon.png", 128, "#3fae72", FELT_DARK, GOLD_DARK, "\u2660", glyph_size=70)
    painter.save("images/layer_setting/red_dot.png", ["-size", "30x30", "xc:none", "-fill", "#ffffff", "-draw",
                                                     "circle 15,15 15,1", "-fill", "#e8302a", "-draw",
                                                     "circle 15,15 15,4"])
