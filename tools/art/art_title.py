"""The title screen and the settings panel: the title's landscape, its
cloud, cottage and pinwheel, the logo and its glint (the fox is a
skeleton of art_figures), the menu's buttons and round icons, the loading bar, and the
settings panel's board, rows, switch, language badges and icons. The
layout files of both are written by title_layouts.py."""

import os

import title_layouts
from art_common import (BLUE_DARK, CREAM, FONT_BODY, FONT_RANK, FONT_SYMBOL_BOLD, GOLD, GOLD_DARK, GREEN_DARK,
                        INK, ORANGE_DARK, OUTLINE, PANEL, PANEL_EDGE, PURPLE, RED, WOOD, rounded, text)
from art_ui import button, round_icon

T = "images/login/"
S = "images/layer_setting/"


def landscape(painter):
    """720 x 1280: sky, sun, far hills, the meadow the menu stands on."""
    args = ["-size", "720x1280", "gradient:#5bb8f0-#fff1c8",
            # the sun's glow and disc
            "(", "-size", "520x520", "radial-gradient:#fff6d0-#fff6d000", ")", "-geometry", "+330-40",
            "-compose", "over", "-composite",
            "-fill", "#fff3b0", "-draw", "circle 590,220 590,160",
            # far hills (image rows run downwards)
            "-fill", "#a6dc8e", "-draw", "ellipse 140,930 330,190 180,360",
            "-fill", "#93d27c", "-draw", "ellipse 600,960 360,200 180,360",
            # the meadow
            "-fill", "#74c45e", "-draw", "ellipse 360,1230 600,330 180,360",
            "-fill", "#62b44e", "-draw", "ellipse 360,1330 560,260 180,360"]
    # a few flowers on the meadow
    for x, y, c in [(90, 180, "#ffffff"), (250, 120, "#ffe36b"), (470, 90, "#ff9ec4"), (640, 170, "#ffffff"),
                    (330, 230, "#ff9ec4"), (560, 250, "#ffe36b"), (40, 80, "#ffe36b")]:
        args += ["-fill", c, "-draw", "circle %d,%d %d,%d" % (x, 1280 - y, x + 6, 1280 - y)]
    painter.save(T + "bg.jpg", args, quality=90)


def cloud(painter):
    painter.save(T + "cloud.png", ["-size", "240x110", "xc:none", "-fill", "#ffffffe0",
                                   "-draw", "ellipse 70,70 60,36 0,360", "-draw", "ellipse 130,52 70,46 0,360",
                                   "-draw", "ellipse 185,72 50,32 0,360", "-draw", "rectangle 40,72 200,100",
                                   "-blur", "0x1"])


def cottage(painter):
    """The little house the pinwheel stands on ("win_house")."""
    painter.save(T + "house.png", ["-size", "220x230", "xc:none",
                                   "-fill", "#f6e2b8", "-stroke", WOOD, "-strokewidth", 4,
                                   "-draw", "rectangle 30,100 190,226",
                                   "-fill", "#d9534a", "-draw", "polygon 10,108 110,20 210,108",
                                   "-fill", "#8a5a2e", "-draw", "rectangle 90,150 130,226",
                                   "-fill", "#9fd6ff", "-draw", "rectangle 42,132 78,168",
                                   "-draw", "rectangle 146,132 182,168",
                                   "-fill", "none", "-stroke", "#ffffff", "-strokewidth", 2,
                                   "-draw", "line 60,132 60,168", "-draw", "line 164,132 164,168"])
    args = ["-size", "120x120", "xc:none", "-stroke", "#00000040", "-strokewidth", 2]
    for i, colour in enumerate(["#ff6a5e", "#ffd24a", "#5ac8ff", "#7fdc5a"]):
        args += ["-fill", colour, "-draw", "translate 60,60 rotate %d polygon 0,0 0,-52 30,-30" % (i * 90)]
    painter.save(T + "kite.png", args + ["-fill", "#ffffff", "-draw", "circle 60,60 60,52"])


def logo(painter):
    """The game's name over a fan of three cards."""
    args = ["-size", "600x260", "xc:none"]
    for angle, dx, suit, colour in [(-16, -90, "\u2660", INK), (0, 0, "\u2665", RED), (16, 90, "\u2666", RED)]:
        args += ["(", "-size", "110x150", "xc:none"] + rounded(110, 150, 12, CREAM, "#c9b98f", 3) + \
                text(0, 0, suit, FONT_SYMBOL_BOLD, 72, colour, gravity="Center") + \
                ["-background", "none", "-rotate", str(angle), ")", "-gravity", "North", "-geometry",
                 "%+d+0" % dx, "-compose", "over", "-composite", "-gravity", "NorthWest"]
    args += text(0, 58, "Tablora", FONT_RANK, 132, GOLD, gravity="North", stroke=OUTLINE, width=14)
    args += text(0, 52, "Tablora", FONT_RANK, 132, "#ffe27a", gravity="North")
    painter.save(T + "logo.png", args)
    painter.save(T + "logo_glint.png", ["-size", "70x200", "xc:none", "-fill", "#ffffff90",
                                        "-draw", "polygon 30,0 66,0 40,200 4,200", "-blur", "0x6"])


def menu_pieces(painter):
    button(painter, T + "btn_play.png", 420, 124, "#8ae864", GREEN_DARK, "#1f5a1f")
    button(painter, T + "btn_more.png", 360, 100, "#ffc15a", ORANGE_DARK, "#7a3e08")
    blue = ("#8fd0ff", BLUE_DARK, "#173f73")
    for name, glyph in [("music_on", "\u266b"), ("music_off", "\u266b"), ("sound_on", "\U0001F50A"),
                        ("sound_off", "\U0001F50A"), ("rate", "\u2605"), ("share", "\u27a6"),
                        ("settings", "\u2699")]:
        sound = name.startswith("sound")
        round_icon(painter, T + "icon_%s.png" % name, 110, *blue, None if sound else glyph, glyph_size=60)
        path = painter.path(T + "icon_%s.png" % name)
        extra = []
        if sound:  # a drawn speaker: DejaVu has no loudspeaker glyph
            extra += ["-fill", "#ffffff", "-stroke", "#00000050", "-strokewidth", 2,
                      "-draw", "polygon 34,46 48,46 64,32 64,78 48,64 34,64",
                      "-fill", "none", "-stroke", "#ffffff", "-strokewidth", 5,
                      "-draw", "arc 58,38 84,72 -50,50"]
        if name.endswith("_off"):
            extra += ["-stroke", "#e8302a", "-strokewidth", 10, "-draw", "line 26,26 84,84"]
        if extra:
            painter.run([path] + extra + ["-strip", path])
    painter.save(T + "bar_bg.png", ["-size", "440x40", "xc:none"] + rounded(440, 40, 18, "#3b2412a0") +
                 rounded(440, 40, 14, "#00000060", "none", 0, inset=5))
    painter.save(T + "bar_fill.png", ["-size", "420x26", "xc:none"] + rounded(420, 26, 12, GOLD) +
                 ["-fill", "#ffffff60", "-draw", "roundrectangle 8,3 412,10 5,5"])
    painter.save(T + "loading_card.png", ["-size", "80x110", "xc:none"] + rounded(80, 110, 10, CREAM, "#c9b98f", 3) +
                 text(0, 0, "\u2665", FONT_SYMBOL_BOLD, 54, RED, gravity="Center"))
    painter.save(T + "veil.png", ["-size", "720x1280", "gradient:#0d3f27e0-#1f6e46c0"])


LANGUAGE_CODES = ["EN", "PT", "ES", "FR", "AR", "JA", "DE", "KO", "HI", "ZH", "RU"]
LANGUAGE_COLOURS = [("#6aa8ff", BLUE_DARK), ("#7fdc5a", GREEN_DARK), ("#ffc15a", ORANGE_DARK), ("#8fb8ff", "#2a4f9c"),
                    ("#5ccf9a", "#1c6e48"), ("#ff8a8a", "#b8261c"), ("#ffd24a", "#8a6a08"), ("#9fc0ff", "#2f55a8"),
                    ("#ffb36b", "#b8610f"), ("#ff6a5e", "#a01c12"), ("#b9a3ff", PURPLE)]


def settings_pieces(painter):
    w, h = 576, 1280
    painter.save(S + "panel_bg.png", ["-size", "%dx%d" % (w, h), "xc:none",
                                      "-fill", WOOD, "-draw", "rectangle 0,0 %d,%d" % (w - 1, h - 1),
                                      "-fill", PANEL_EDGE, "-draw", "rectangle 0,0 %d,%d" % (w - 12, h - 1)] +
                 ["(", "-size", "%dx%d" % (w - 44, h - 64), "gradient:%s-#f6dfb4" % PANEL, ")",
                  "-geometry", "+16+32", "-compose", "over", "-composite"] +
                 ["-fill", "none", "-stroke", "#ffffffa0", "-strokewidth", 3,
                  "-draw", "roundrectangle 26,42 %d,%d 18,18" % (w - 38, h - 42)])
    painter.save(S + "row.png", ["-size", "500x100", "xc:none"] + rounded(500, 100, 26, "#e8c992") +
                 rounded(500, 100, 22, "#fff8e8", "none", 0, inset=5))
    painter.save(S + "track.png", ["-size", "140x58", "xc:none"] + rounded(140, 58, 28, "#8a8a94") +
                 rounded(140, 58, 24, "#b9b9c2", "none", 0, inset=4))
    painter.save(S + "track_on.png", ["-size", "140x58", "xc:none"] + rounded(140, 58, 28, GREEN_DARK) +
                 rounded(140, 58, 24, "#6fd24e", "none", 0, inset=4))
    painter.save(S + "knob.png", ["-size", "58x58", "xc:none", "-fill", "#00000040", "-draw", "circle 29,31 29,4",
                                  "-fill", "#ffffff", "-stroke", "#c9c9d0", "-strokewidth", 2,
                                  "-draw", "circle 29,29 29,4"])
    for i, (code, (top, bottom)) in enumerate(zip(LANGUAGE_CODES, LANGUAGE_COLOURS)):
        round_icon(painter, S + "languages%d.png" % (i + 1), 72, top, bottom, "#ffffff", code, FONT_RANK, 30)
    round_icon(painter, S + "icon_trophy.png", 140, "#ffd77a", GOLD_DARK, "#7a3e08", None)
    path = painter.path(S + "icon_trophy.png")
    painter.run([path, "-fill", "#fff2b0", "-stroke", "#7a3e08", "-strokewidth", 4,
                 "-draw", "polygon 44,36 96,36 92,72 80,84 60,84 48,72",
                 "-fill", "none", "-draw", "arc 30,40 52,66 90,270", "-draw", "arc 88,40 110,66 -90,90",
                 "-fill", "#fff2b0", "-draw", "rectangle 64,84 76,98", "-draw", "roundrectangle 50,98 90,108 4,4",
                 "-strip", path])
    round_icon(painter, S + "icon_store.png", 140, "#8ae864", GREEN_DARK, "#1f5a1f", None)
    path = painter.path(S + "icon_store.png")
    painter.run([path, "-fill", "#ffffff", "-stroke", "#1f5a1f", "-strokewidth", 4,
                 "-draw", "roundrectangle 40,54 100,106 8,8",
                 "-fill", "none", "-draw", "arc 54,30 86,74 180,360",
                 "-fill", "#f2c14e", "-stroke", "#b9801f", "-draw", "circle 70,82 70,70", "-strip", path])
    round_icon(painter, S + "gear.png", 96, "#c99cff", PURPLE, "#3e1a66", "\u2699", glyph_size=64)
    button(painter, S + "btn_quit.png", 440, 100, "#ff7a6e", "#b8261c", "#6e130c")
    button(painter, S + "btn_back.png", 440, 100, "#8ae864", GREEN_DARK, "#1f5a1f")
    button(painter, S + "btn_more.png", 440, 100, "#8fd0ff", BLUE_DARK, "#173f73")
    painter.save(S + "badge.png", ["-size", "44x44", "xc:none", "-fill", "#ffffff", "-draw", "circle 22,22 22,1",
                                   "-fill", "#e8302a", "-draw", "circle 22,22 22,4"])


def draw_title(painter):
    landscape(painter)
    cloud(painter)
    cottage(painter)
    logo(painter)
    menu_pieces(painter)
    settings_pieces(painter)
    title_layouts.write_all(os.path.join(painter.root, "..", "layouts"))
