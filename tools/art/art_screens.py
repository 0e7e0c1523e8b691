"""The pieces the screens' layouts put together: the HUD's bands, bar, badges,
combo tag, pile icons and card markers; the result screens' and dialogs'
panels, ribbons, rows, ticks and the piggy bank (open and locked); the least map's
background. Same style as art_ui: cream panels with warm brown edges, gold
accents on felt green, glossy round buttons, white captions with a dark
outline. Sizes are in design units (one pixel per unit)."""

import math

from art_common import (FONT_RANK, FONT_SYMBOL, FONT_SYMBOL_BOLD, GOLD, GOLD_DARK, INK, OUTLINE, PANEL,
                        PANEL_EDGE, RED, rounded, text)

SPADE, HEART, CLUB, DIAMOND = "\u2660", "\u2665", "\u2663", "\u2666"
PINK, PINK_DARK, PINK_LIGHT = "#f59ab5", "#c25e7e", "#ffd0de"


def masked(w, h, fill_args, mask_draw):
    """A picture `fill_args` (an image of w x h on the stack) cut to the white of `mask_draw`."""
    return ["(", "-size", "%dx%d" % (w, h)] + fill_args + [
        "(", "-size", "%dx%d" % (w, h), "xc:black", "-fill", "white", "-stroke", "none"] + mask_draw + [
        ")", "-alpha", "off", "-compose", "copyopacity", "-composite", ")"]


def band(painter, name, w, h, top, bottom, line_at_bottom):
    """A HUD band with a gold rim on its inner edge and a soft shade beyond it."""
    shade = 12
    body = h - shade
    if line_at_bottom:
        args = ["-size", "%dx%d" % (w, h), "xc:none",
                "(", "-size", "%dx%d" % (w, body), "gradient:%s-%s" % (top, bottom), ")", "-geometry", "+0+0",
                "-composite",
                "(", "-size", "%dx%d" % (w, shade), "gradient:#00000070-#00000000", ")", "-geometry",
                "+0+%d" % body, "-composite",
                "-fill", GOLD, "-stroke", "none", "-draw", "rectangle 0,%d %d,%d" % (body - 4, w, body - 2),
                "-fill", GOLD_DARK, "-draw", "rectangle 0,%d %d,%d" % (body - 2, w, body - 1),
                "-fill", "#ffffff18", "-draw", "rectangle 0,0 %d,2" % w]
    else:
        args = ["-size", "%dx%d" % (w, h), "xc:none",
                "(", "-size", "%dx%d" % (w, shade), "gradient:#00000000-#00000070", ")", "-geometry", "+0+0",
                "-composite",
                "(", "-size", "%dx%d" % (w, body), "gradient:%s-%s" % (top, bottom), ")", "-geometry",
                "+0+%d" % shade, "-composite",
                "-fill", GOLD_DARK, "-stroke", "none", "-draw", "rectangle 0,%d %d,%d" % (shade, w, shade + 1),
                "-fill", GOLD, "-draw", "rectangle 0,%d %d,%d" % (shade + 2, w, shade + 4)]
    painter.save(name, args)


def capsule(painter, name, w, h, fill="#0a2617c8", edge=GOLD_DARK):
    r = h / 2.0 - 1
    painter.save(name, ["-size", "%dx%d" % (w, h), "xc:none"] + rounded(w, h, r, fill, edge, 2) +
                 ["-fill", "#ffffff14", "-stroke", "none", "-draw",
                  "roundrectangle %g,%g %g,%g %g,%g" % (r * 0.6, 4, w - r * 0.6, h * 0.42, r * 0.5, r * 0.5)])


def glow_outline(painter, name, w, h, colour, core, blur, width, radius=10):
    """A rounded outline with a soft glow around a card (transparent inside)."""
    m = (w - 96) / 2.0, (h - 136) / 2.0
    rect = "roundrectangle %g,%g %g,%g %d,%d" % (m[0], m[1], w - 1 - m[0], h - 1 - m[1], radius, radius)
    painter.save(name, ["-size", "%dx%d" % (w, h), "xc:none", "-fill", "none", "-stroke", colour,
                        "-strokewidth", width + 2, "-draw", rect, "-channel", "A", "-blur", "0x%g" % blur,
                        "+channel", "-stroke", core, "-strokewidth", width, "-draw", rect])


def sparkle_points(cx, cy, long, short, n=4, turn=0.0):
    pts = []
    for i in range(n * 2):
        r = long if i % 2 == 0 else short
        a = math.radians(turn - 90 + i * 180.0 / n)
        pts.append("%g,%g" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "polygon " + " ".join(pts)


def star_points(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + i * 36)
        pts.append("%g,%g" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "polygon " + " ".join(pts)


def round_badge(painter, name, size, fill, edge, glyph=None, glyph_size=None, glyph_fill="#ffffff",
                font=FONT_SYMBOL_BOLD):
    c = size / 2.0
    args = ["-size", "%dx%d" % (size, size), "xc:none", "-fill", edge, "-stroke", "none",
            "-draw", "circle %g,%g %g,%g" % (c, c, c, 0.5), "-fill", fill,
            "-draw", "circle %g,%g %g,%g" % (c, c, c, max(2.5, size * 0.09)),
            "-fill", "#ffffff40", "-draw", "ellipse %g,%g %g,%g 0,360" % (c, size * 0.32, size * 0.26, size * 0.12)]
    if glyph:
        args += text(0, 0, glyph, font, glyph_size or size * 0.6, glyph_fill, gravity="Center", stroke="#00000040",
                     width=2)
    painter.save(name, args)


def draw_hud_pieces(painter):
    band(painter, "images/hud/top_bar.png", 720, 112, "#1d5738", "#0d3522", True)
    band(painter, "images/hud/bottom_bar.png", 720, 112, "#0d3522", "#1d5738", False)
    # The score bar: a dark groove with a gold rim, and its fill as a band in
    # the middle of 39 units (the spark rides the bar at half that height).
    painter.save("images/hud/bar_bg.png", ["-size", "236x34", "xc:none"] +
                 rounded(236, 34, 16, "#07170e", GOLD_DARK, 2) +
                 rounded(236, 34, 12, "none", "#ffffff22", 1, inset=4))
    fill = masked(219, 22, ["gradient:#ffe88a-#f0860f"], ["-draw", "roundrectangle 0,0 218,21 10,10"])
    painter.save("images/hud/bar_fill.png", ["-size", "219x39", "xc:none"] + fill +
                 ["-geometry", "+0+9", "-compose", "over", "-composite",
                  "-fill", "#ffffff60", "-stroke", "none", "-draw", "roundrectangle 6,12 212,16 2,2"])
    painter.save("images/hud/spark.png", ["-size", "48x48", "radial-gradient:#fff6c8-#fff6c800",
                                          "-fill", "#ffffff", "-stroke", "none",
                                          "-draw", sparkle_points(24, 24, 20, 3.5),
                                          "-draw", sparkle_points(24, 24, 9, 2.5, turn=45)])
    # The socket each bar star sits in.
    painter.save("images/hud/star_socket.png", ["-size", "40x40", "xc:none", "-fill", "#07170e", "-stroke", GOLD_DARK,
                                                "-strokewidth", 2, "-draw", "circle 20,20 20,3"])
    # The lit star's burst (node_level_item_light).
    painter.save("images/hud/star_burst.png", ["-size", "96x96", "radial-gradient:#fff3a0e0-#fff3a000",
                                               "-fill", "#fffbe0", "-stroke", "none",
                                               "-draw", sparkle_points(48, 48, 46, 5),
                                               "-draw", sparkle_points(48, 48, 30, 4, turn=45)])
    capsule(painter, "images/hud/capsule.png", 190, 46)
    # A pool of shade under the piles (it scales with the cards, so its edges are soft).
    painter.save("images/hud/pile_shade.png", ["-size", "440x200", "xc:none", "-fill", "#00000058", "-stroke", "none",
                                               "-draw", "ellipse 220,100 178,64 0,360", "-blur", "0x24"])
    # The combo tag and its suit pairs.
    painter.save("images/hud/combo_bg.png", ["-size", "170x76", "xc:none"] + rounded(170, 76, 30, PANEL_EDGE) +
                 rounded(170, 76, 25, PANEL, "none", 0, inset=5) +
                 rounded(170, 76, 21, "none", "#ffffffb0", 2, inset=9))
    for name, (a, b), colour in (("red", (HEART, DIAMOND), RED), ("black", (SPADE, CLUB), INK)):
        painter.save("images/hud/combo_%s.png" % name, ["-size", "60x52", "xc:none"] +
                     text(-8, -4, a, FONT_SYMBOL, 40, colour, gravity="Center", stroke="#ffffff", width=5) +
                     text(10, 6, b, FONT_SYMBOL, 40, colour, gravity="Center", stroke="#ffffff", width=5))
    painter.save("images/hud/combo_x.png", ["-size", "22x22", "xc:none"] +
                 text(0, 0, "\u00d7", FONT_SYMBOL_BOLD, 26, OUTLINE, gravity="Center"))
    # The stock's signs: turn the waste back, no turns left, buy more cards.
    round_badge(painter, "images/hud/icon_redeal.png", 64, "#1f6e46", "#ffffffc0", "\u21bb", 44)
    round_badge(painter, "images/hud/icon_noredeal.png", 64, "#5a5a62", "#ffffff90", "\u21bb", 44, "#c9c9cf")
    round_badge(painter, "images/hud/badge_x.png", 36, "#d6372b", "#ffffff", "\u2715", 18)
    painter.save("images/hud/slot_add.png", ["-size", "104x144", "xc:none", "-fill", "#00000040", "-stroke",
                                             "#ffffff80", "-strokewidth", 3,
                                             "-draw", "stroke-dasharray 10 7 roundrectangle 4,4 99,139 10,10",
                                             "-stroke", "#1f5a1f", "-fill", "#49b649", "-strokewidth", 3,
                                             "-draw", "circle 52,72 52,46"] +
                 text(0, -2, "+", FONT_RANK, 52, "#ffffff", gravity="Center", stroke="#1f5a1f", width=4))
    # Markers on cards: the picked card's gold outline and the hint's pale glow.
    glow_outline(painter, "images/hud/card_select.png", 104, 144, "#ffd34d", "#fff2a8", 3, 4)
    glow_outline(painter, "images/hud/card_hint.png", 104, 144, "#9ff3ff", "#e8fdff", 3, 3)
    # The claim tip: a speech bubble whose tail points down at the menu button.
    painter.save("images/hud/tip_bubble.png", ["-size", "200x92", "xc:none", "-fill", PANEL_EDGE, "-stroke", "none",
                                               "-draw", "roundrectangle 0,0 199,75 22,22",
                                               "-draw", "polygon 52,70 84,70 60,91",
                                               "-fill", PANEL, "-draw", "roundrectangle 4,4 195,71 18,18",
                                               "-draw", "polygon 56,66 80,66 62,84"])
    # The more-games slot (hidden until the promotion widgets exist).
    painter.save("images/hud/btn_more.png", ["-size", "110x110", "xc:none", "-fill", "#3e1a66", "-draw",
                                             "circle 55,55 55,1", "-fill", "#8a56c8", "-draw", "circle 55,55 55,6"] +
                 ["-fill", "#ffffff", "-draw", "roundrectangle 33,33 51,51 4,4", "-draw",
                  "roundrectangle 59,33 77,51 4,4", "-draw", "roundrectangle 33,59 51,77 4,4", "-draw",
                  "roundrectangle 59,59 77,77 4,4"])
    # The bar's spark: the particle stand-in draws its texture.
    with open(painter.path("particle/bar_spark.plist"), "w") as f:
        f.write('{"duration": -1, "texture": "images/hud/spark.png"}\n')


def rays(painter, name, size, count, colour, core):
    """A sunburst: `count` soft rays around a glowing middle, fading outwards."""
    c = size / 2.0
    wedges = []
    for i in range(count):
        a0 = math.radians(i * 360.0 / count - 360.0 / count / 4)
        a1 = math.radians(i * 360.0 / count + 360.0 / count / 4)
        wedges += ["-draw", "polygon %g,%g %g,%g %g,%g" % (c, c, c + c * 1.5 * math.cos(a0), c + c * 1.5 * math.sin(a0),
                                                            c + c * 1.5 * math.cos(a1), c + c * 1.5 * math.sin(a1))]
    n = "%dx%d" % (size, size)
    # The rays' alpha: white wedges on black, dimmed outwards by a radial gradient.
    alpha = ["(", "-size", n, "xc:black", "-fill", "white", "-stroke", "none"] + wedges + [
        "(", "-size", n, "radial-gradient:#b4b4b4-black", ")", "-compose", "multiply", "-composite", ")"]
    painter.save(name, ["(", "-size", n, "xc:" + colour] + alpha +
                 ["-alpha", "off", "-compose", "copyopacity", "-composite", ")",
                  "(", "-size", n, "radial-gradient:%s-#00000000" % core, ")", "-compose", "over", "-composite"])


def ribbon(painter, name, w, h, top, bottom, edge):
    """A title banner with folded ends."""
    fold = 34
    body = masked(w - 2 * fold + 16, h - 16, ["gradient:%s-%s" % (top, bottom)],
                  ["-draw", "roundrectangle 0,0 %d,%d 10,10" % (w - 2 * fold + 15, h - 17)])
    tail = ("polygon 0,%d %d,%d %d,%d %d,%d 14,%d" % (28, fold + 8, 28, fold + 8, h - 2, 0, h - 2, (h + 28) // 2))
    tail_r = ("polygon %d,%d %d,%d %d,%d %d,%d %d,%d" % (w - 1, 28, w - fold - 9, 28, w - fold - 9, h - 2, w - 1,
                                                       h - 2, w - 15, (h + 28) // 2))
    painter.save(name, ["-size", "%dx%d" % (w, h), "xc:none", "-fill", edge, "-stroke", edge, "-strokewidth", 3,
                        "-draw", tail, "-draw", tail_r, "-fill", bottom, "-stroke", "none",
                        "-draw", "polygon %d,%d %d,%d %d,%d" % (fold - 8, h - 2, fold + 8, h - 2, fold + 8, h + 8)] +
                 ["-fill", edge, "-draw", "roundrectangle %d,2 %d,%d 12,12" % (fold - 10, w - fold + 9, h - 14)] +
                 body + ["-geometry", "+%d+5" % (fold - 7), "-compose", "over", "-composite",
                         "-fill", "#ffffff45", "-stroke", "none",
                         "-draw", "roundrectangle %d,9 %d,%d 6,6" % (fold + 4, w - fold - 4, 9 + (h - 16) // 3)])


def inset(painter, name, w, h):
    """A recessed row on a cream panel."""
    painter.save(name, ["-size", "%dx%d" % (w, h), "xc:none"] + rounded(w, h, min(h / 2.0 - 1, 22), "#e9cfa0") +
                 rounded(w, h, min(h / 2.0 - 3, 20), "#f6e3bd", "none", 0, inset=3) +
                 ["-fill", "#d9b988", "-stroke", "none", "-draw",
                  "roundrectangle 3,3 %d,8 4,4" % (w - 4)])


def tick(painter, name, fill, edge, glyph):
    round_badge(painter, name, 48, fill, edge, glyph, 28)


def piggy(painter, name, locked):
    """A pink piggy bank seen from the side, 170 x 140; the locked one wears a padlock."""
    painter.save(name, piggy_args(locked))


def piggy_args(locked=False):
    """The draw arguments of piggy(), on a 170 x 140 canvas."""
    w, h = 170, 140
    args = ["-size", "%dx%d" % (w, h), "xc:none", "-stroke", PINK_DARK, "-strokewidth", 4,
            # legs, tail, ear behind the body
            "-fill", PINK, "-draw", "roundrectangle 40,92 60,128 7,7", "-draw", "roundrectangle 104,92 124,128 7,7",
            "-fill", "none", "-draw", "arc 136,52 160,76 180,450",
            "-fill", PINK, "-draw", "ellipse 84,74 62,50 0,360",
            # front legs over the body edge
            "-draw", "roundrectangle 52,100 72,132 7,7", "-draw", "roundrectangle 92,100 112,132 7,7",
            "-fill", "#ffffff50", "-stroke", "none", "-draw", "ellipse 76,52 38,16 200,340",
            "-stroke", PINK_DARK, "-fill", PINK, "-draw", "polygon 46,40 40,8 70,28",
            # snout, nostrils, eye, cheek, coin slot
            "-fill", PINK_LIGHT, "-draw", "ellipse 24,80 16,20 0,360",
            "-fill", PINK_DARK, "-stroke", "none", "-draw", "ellipse 20,74 3,5 0,360", "-draw",
            "ellipse 28,86 3,5 0,360",
            "-fill", "#3b2412", "-draw", "circle 50,60 50,66", "-fill", "#ffffff", "-draw", "circle 52,58 52,60",
            "-fill", "#ff7aa0a0", "-draw", "ellipse 52,84 9,6 0,360",
            "-fill", "#7a2f48", "-draw", "roundrectangle 70,24 110,31 3,3"]
    if locked:
        args += ["-fill", "none", "-stroke", "#8a8a96", "-strokewidth", 6, "-draw", "arc 104,54 136,88 180,360",
                 "-fill", GOLD, "-stroke", GOLD_DARK, "-strokewidth", 3, "-draw", "roundrectangle 98,70 142,108 7,7",
                 "-fill", "#5a3a0a", "-stroke", "none", "-draw", "circle 120,85 120,90", "-draw",
                 "rectangle 118,86 122,98"]
    else:
        args += ["-fill", GOLD, "-stroke", GOLD_DARK, "-strokewidth", 2, "-draw", "ellipse 90,18 13,8 0,360"]
    return args


def map_overlay(painter):
    """The least map's decoration over the felt: a top band with a star and a
    heart beside the star and life counts, and a dark medallion behind the
    offered level."""
    star = star_points(64, 60, 26, 11)
    heart = "path 'M 548,52 C 548,40 532,36 528,48 C 524,36 508,40 508,52 C 508,64 528,76 528,80 " \
            "C 528,76 548,64 548,52 Z'"
    args = ["-size", "720x1280", "xc:none",
            # top band
            "(", "-size", "720x108", "gradient:#1d5738-#0d3522", ")", "-geometry", "+0+0", "-composite",
            "(", "-size", "720x14", "gradient:#00000070-#00000000", ")", "-geometry", "+0+108", "-composite",
            "-fill", GOLD, "-stroke", "none", "-draw", "rectangle 0,104 720,106",
            "-fill", GOLD_DARK, "-draw", "rectangle 0,106 720,108"]
    args += ["-fill", "#0a2617c8", "-stroke", GOLD_DARK, "-strokewidth", 2,
             "-draw", "roundrectangle 40,38 200,82 21,21", "-draw", "roundrectangle 500,38 670,82 21,21",
             "-fill", GOLD, "-stroke", GOLD_DARK, "-strokewidth", 3, "-draw", star,
             "-fill", "#e8403a", "-stroke", "#8a1810", "-strokewidth", 3, "-draw", heart]
    # the medallion behind "Level" and its number, the Play button below it
    args += ["-fill", "#00000050", "-stroke", "none", "-draw", "circle 360,572 360,382",
             "-fill", GOLD_DARK, "-draw", "circle 360,560 360,378",
             "-fill", GOLD, "-draw", "circle 360,560 360,384",
             "-fill", "#0d3522", "-draw", "circle 360,560 360,396",
             "-fill", "none", "-stroke", "#f2c14e80", "-strokewidth", 2, "-draw", "circle 360,560 360,408"]
    # the name above it
    args += text(0, -640 + 250, "TABLORA", FONT_RANK, 92, GOLD, gravity="Center", stroke=OUTLINE, width=12)
    args += text(0, -640 + 250, "TABLORA", FONT_RANK, 92, GOLD, gravity="Center", stroke="#fff3c0", width=2)
    args += text(0, -640 + 250, "TABLORA", FONT_RANK, 92, GOLD, gravity="Center")
    for i, suit in enumerate((SPADE, HEART, CLUB, DIAMOND)):
        a = math.radians(-90 + 45 + i * 90)
        x, y = 360 + 166 * math.cos(a), 560 + 166 * math.sin(a)
        colour = RED if suit in (HEART, DIAMOND) else "#fffdf6"
        args += text(x - 360, y - 640, suit, FONT_SYMBOL, 30, colour, gravity="Center", stroke="#0d3522", width=3)
    painter.save("images/map_overlay.png", args)


def draw_dialog_pieces(painter):
    rays(painter, "images/light_rays.png", 420, 16, "#fff0a0", "#fff6c8c0")
    painter.save("images/light_glow.png", ["-size", "160x160", "radial-gradient:#fff6c8e0-#fff6c800"])
    # Panels of the exact sizes the screens use, so the corners stay round.
    from art_ui import panel
    panel(painter, "images/panel_tall.png", 600, 960)
    panel(painter, "images/panel_medium.png", 560, 620)
    ribbon(painter, "images/ribbon_gold.png", 500, 104, "#ffc15a", "#d9730f", "#7a3e08")
    ribbon(painter, "images/ribbon_blue.png", 500, 104, "#7cc0ff", "#1f5ea8", "#173f73")
    ribbon(painter, "images/ribbon_red.png", 500, 104, "#ff8a7a", "#b8261c", "#6e130c")
    inset(painter, "images/row_plate.png", 480, 64)
    inset(painter, "images/frame_inset.png", 300, 240)
    tick(painter, "images/icon_yes.png", "#49b649", "#1f5a1f", "\u2714")
    tick(painter, "images/icon_no.png", "#e0463a", "#6e130c", "\u2716")
    piggy(painter, "images/piggy.png", False)
    piggy(painter, "images/piggy_locked.png", True)
    map_overlay(painter)
    # The win screen's star effects (the particle stand-in draws the texture).
    # Twinkles around a landed star, clear in the middle so the star shows.
    twinkles = []
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        r = 70 if i % 2 == 0 else 60
        twinkles += ["-draw", sparkle_points(85 + r * math.cos(a), 85 + r * math.sin(a), 12 if i % 2 == 0 else 8, 2.2)]
    painter.save("images/star_twinkle.png", ["-size", "170x170", "xc:none", "-fill", "none", "-stroke", "#fff3a060",
                                             "-strokewidth", 10, "-draw", "circle 85,85 85,22", "-blur", "0x6",
                                             "-fill", "#fffbe0", "-stroke", "none"] + twinkles)
    for name, duration, texture in (("p_winstar3", 0.5, "images/hud/star_burst.png"),
                                    ("won_light", 3, "images/star_twinkle.png")):
        with open(painter.path("particle/%s.plist" % name), "w") as f:
            f.write('{"duration": %g, "texture": "%s"}\n' % (duration, texture))
