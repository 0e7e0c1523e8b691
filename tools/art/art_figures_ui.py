"""Figures of the dialogs: the piggy bank, the treasure chest and the
"free" and "new" badges of the promotion buttons.

The piggy bank and the chest stand well above their origin, as the screens
place them: the pig's middle 180 units over it (the screens put the figure
that far below where the pig shows), the chest's 270."""

import math

from art_common import FONT_RANK, GOLD, GOLD_DARK, OUTLINE, text
from art_figures import Figure, alpha, blink, held, shown, wave
from art_map_figures import INK, blurred_shadow, d, fs, star_poly

PINK, PINK_DARK, PINK_LIGHT = "#f59ab5", "#c25e7e", "#ffd0de"


def piggybank():
    """The piggy bank, a pink pig seen from the side with a coin slot.
    "animation1" pops it in, "animation2" drops a coin into it, "standy"
    and "animation" are its idle loops (the second a little livelier)."""
    w, h = 320, 300
    k, tx, ty = 1.35, 47, 50  # the drawing is in the still's units (170 x 140), scaled and moved
    f = Figure("piggybank", "piggybank", (w, h), (145, 330))
    place = ["-affine", "%g,0,0,%g,%g,%g" % (k, k, tx, ty)]
    at = lambda x, y: (tx + k * x, ty + k * y)  # noqa: E731
    f.bone("root")
    pig = f.bone("pig", "root", at(84, 124))
    tail = f.bone("tail", pig, at(138, 64))
    ear = f.bone("ear", pig, at(54, 34))
    snout = f.bone("snout", pig, at(34, 80))
    coin = f.bone("coin", "root", at(90, -12))
    shine = f.bone("shine", pig, at(120, 40))
    edge = fs(PINK, PINK_DARK, 4)
    f.slot("shadow", "root", {"piggy_shadow": blurred_shadow(w, h, *at(84, 134), 64 * k, 8, 5)})
    f.slot("legs_back", "root", {"piggy_legs_back": place + edge + d("roundrectangle 40,92 60,128 7,7",
                                                                      "roundrectangle 104,92 124,128 7,7")})
    f.slot("tail", tail, {"piggy_tail": place + fs("none", PINK_DARK, 4) + d("arc 136,52 160,76 180,450")})
    f.slot("body", pig, {"piggy_body": place + edge + d("ellipse 84,74 62,50 0,360") +
                         fs("#ffffff50", "none") + d("ellipse 76,52 38,16 200,340") +
                         fs("#7a2f48") + d("roundrectangle 70,24 110,31 3,3") +
                         fs("#ff7aa0a0") + d("ellipse 52,84 9,6 0,360")})
    f.slot("coin", coin, {"piggy_coin": place + fs(GOLD, GOLD_DARK, 2.5) + d("ellipse 90,-12 9,13 0,360") +
                          fs("#fff3b0") + d("ellipse 88,-16 3,6 0,360")}, color=(255, 255, 255, 0))
    f.slot("legs_front", "root", {"piggy_legs_front": place + edge + d("roundrectangle 52,100 72,132 7,7",
                                                                        "roundrectangle 92,100 112,132 7,7")})
    f.slot("ear", ear, {"piggy_ear": place + edge + d("polygon 46,40 40,8 70,28")})
    f.slot("snout", snout, {"piggy_snout": place + fs(PINK_LIGHT, PINK_DARK, 4) + d("ellipse 24,80 16,20 0,360") +
                            fs(PINK_DARK) + d("ellipse 20,74 3,5 0,360", "ellipse 28,86 3,5 0,360")})
    f.slot("eyes", pig, {"piggy_eye": place + fs("#3b2412") + d("circle 50,60 50,66") +
                         fs("#ffffff") + d("circle 52,58 52,60"),
                         "piggy_eye_shut": place + fs("none", "#3b2412", 3) + d("arc 43,54 57,64 20,160"),
                         "piggy_eye_happy": place + fs("none", "#3b2412", 3.5) + d("arc 43,56 57,68 200,340")})
    f.slot("shine", shine, {"piggy_shine": place + fs("#fffbe0") + d(star_poly(120, 40, 12, 3.5, n=4))},
           color=(255, 255, 255, 0))

    idle_tail = wave(2.0, -12, 12, turns=2)
    breathe = wave(2.0, (1, 1), (1.02, 1.035), turns=2)
    f.animation("standy", 2.0, bones={pig: {"scale": breathe}, tail: {"rotate": idle_tail},
                                      ear: {"rotate": held((0, 0), (1.3, 0), (1.4, 12), (1.5, -3), (1.6, 0), (2, 0))}},
                slots={"eyes": {"attachment": blink([0.9], "piggy_eye", "piggy_eye_shut")}})
    f.animation("animation", 2.0, bones={
        pig: {"scale": breathe, "translate": wave(2.0, (0, 0), (0, 8), turns=2)},
        tail: {"rotate": wave(2.0, -16, 16, turns=4)},
        snout: {"rotate": wave(2.0, 0, 6, turns=2)},
        shine: {"scale": held((0, (0.4, 0.4)), (0.5, (0.4, 0.4)), (0.8, (1.2, 1.2)), (1.1, (0.4, 0.4)), (2, (0.4, 0.4))),
                "rotate": [[0, 0], [2.0, 90]]},
    }, slots={"eyes": {"attachment": blink([1.5], "piggy_eye", "piggy_eye_shut")},
              "shine": {"color": alpha((0, 0), (0.5, 0), (0.8, 255), (1.1, 0), (2, 0))}})
    f.animation("animation1", 1.0, bones={
        "root": {"scale": held((0, (0.2, 0.2)), (0.35, (1.15, 1.1)), (0.5, (0.94, 1.04)), (0.65, (1.04, 0.97)),
                               (0.8, (1, 1)), (1.0, (1, 1)))},
        tail: {"rotate": wave(1.0, -18, 18, turns=3)},
    }, slots={"eyes": {"attachment": shown((0, "piggy_eye_happy"), (0.8, "piggy_eye"))}})
    drop = at(90, 26)[1] - at(90, -12)[1]  # from above the slot into it
    f.animation("animation2", 1.0, bones={
        coin: {"translate": [[0, 0, 40], [0.35, 0, -drop], [1.0, 0, -drop]],
               "scale": [[0, 1, 1], [0.3, 1, 1], [0.35, 1, 0.4], [1.0, 1, 0.4]]},
        pig: {"scale": held((0, (1, 1)), (0.35, (1, 1)), (0.45, (1.06, 0.92)), (0.6, (0.97, 1.04)), (0.75, (1, 1)),
                            (1.0, (1, 1))),
              "translate": held((0, (0, 0)), (0.45, (0, 0)), (0.6, (0, 10)), (0.75, (0, 0)), (1.0, (0, 0)))},
        snout: {"rotate": held((0, 0), (0.45, 0), (0.6, -10), (0.8, 0), (1.0, 0))},
        tail: {"rotate": wave(1.0, -20, 20, turns=3)},
        shine: {"scale": held((0, (0.4, 0.4)), (0.4, (0.4, 0.4)), (0.6, (1.3, 1.3)), (0.9, (0.5, 0.5)), (1, (0.5, 0.5)))},
    }, slots={"coin": {"color": alpha((0, 0), (0.1, 255), (0.33, 255), (0.36, 0), (1.0, 0))},
              "shine": {"color": alpha((0, 0), (0.4, 0), (0.55, 255), (0.9, 0), (1.0, 0))},
              "eyes": {"attachment": shown((0, "piggy_eye"), (0.4, "piggy_eye_happy"), (0.9, "piggy_eye"))}})
    return f


BLUE, BLUE_DARK, BLUE_LIGHT = "#3d8fe0", "#173f73", "#7cc0ff"


def treasure_box_blue():
    """The star chest, blue with gold bands. "standby" bobs and rattles its
    lid, "whereabouts" drops it in, "oppen1" shakes it and bursts it open
    (the first opening), "oppen2" opens it at once."""
    w, h = 320, 340
    f = Figure("treasure_box_blue", "treasure_box_blue", (w, h), (160, 470))
    cx = 160
    f.bone("root")
    chest = f.bone("chest", "root", (cx, 290))
    lid = f.bone("lid", chest, (cx, 190))
    rays = f.bone("rays", chest, (cx, 190))
    stars = f.bone("stars", chest, (cx, 170))
    f.slot("shadow", "root", {"chest_shadow": blurred_shadow(w, h, cx, 292, 100, 12, 5)})
    ray_draw = fs("#fff3a0c0")
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 7), math.radians(i * 30 + 7)
        ray_draw += d("polygon %g,190 %g,%g %g,%g" % (cx, cx + 150 * math.cos(a0), 190 + 150 * math.sin(a0),
                                                     cx + 150 * math.cos(a1), 190 + 150 * math.sin(a1)))
    f.slot("rays", rays, {"chest_rays": ray_draw + ["-channel", "A", "-blur", "0x3", "+channel"] +
                          ["(", "-size", "%dx%d" % (w, h), "radial-gradient:#fffbe0ff-#fffbe000", ")",
                           "-compose", "multiply", "-composite"]}, color=(255, 255, 255, 0))
    heap = fs("#5a3a0a", "none") + d("polygon 62,196 258,196 246,156 74,156") + fs(GOLD, GOLD_DARK, 2)
    for x, y in ((96, 178), (124, 170), (152, 166), (180, 168), (208, 172), (232, 180), (110, 186), (140, 182),
                 (170, 180), (200, 184), (160, 160)):
        heap += d("ellipse %d,%d 15,7 0,360" % (x, y))
    heap += fs("#fff3b0") + d("ellipse 150,164 6,2 0,360", "ellipse 200,182 6,2 0,360")
    f.slot("inside", chest, {"chest_inside": heap}, show=None)
    body = fs(BLUE, BLUE_DARK, 5) + d("roundrectangle 58,190 262,288 14,14") + \
        fs(BLUE_LIGHT + "80", "none") + d("roundrectangle 70,198 250,214 6,6") + \
        fs(GOLD, GOLD_DARK, 3) + d("rectangle 58,236 262,250", "rectangle 90,190 108,288", "rectangle 212,190 230,288")
    f.slot("box", chest, {"chest_box": body})
    f.slot("lock", chest, {"chest_lock": fs(GOLD, GOLD_DARK, 3) + d("roundrectangle 142,214 178,256 6,6") +
                           fs("#5a3a0a") + d("circle 160,230 160,236", "rectangle 157,232 163,246")})
    closed = fs(BLUE, BLUE_DARK, 5) + d("path 'M 54,196 L 54,160 C 54,112 266,112 266,160 L 266,196 Z'") + \
        fs(BLUE_LIGHT + "70", "none") + d("path 'M 70,160 C 72,130 150,124 190,126 C 140,134 100,142 86,164 Z'") + \
        fs(GOLD, GOLD_DARK, 3) + d("path 'M 90,194 L 90,134 C 96,130 102,128 108,127 L 108,194 Z'",
                                   "path 'M 212,127 C 218,128 224,130 230,134 L 230,194 L 212,194 Z'",
                                   "rectangle 54,186 266,198")
    opened = fs("#12305a", BLUE_DARK, 5) + d("path 'M 62,158 L 74,70 C 94,46 226,46 246,70 L 258,158 Z'") + \
        fs(BLUE, "none") + d("path 'M 80,150 L 90,78 C 108,62 212,62 230,78 L 240,150 Z'") + \
        fs(GOLD, GOLD_DARK, 3) + d("polygon 92,156 102,66 118,64 110,156", "polygon 210,156 202,64 218,66 228,156",
                                   "polygon 62,150 258,150 260,162 60,162")
    f.slot("lid", lid, {"chest_lid": closed, "chest_lid_open": opened})
    sparkle = fs("#fffbe0", "none")
    for x, y, r in ((70, 120, 14), (250, 110, 12), (110, 60, 10), (215, 50, 11), (160, 30, 9)):
        sparkle += d(star_poly(x, y, r, r * 0.35, n=4))
    f.slot("stars", stars, {"chest_stars": sparkle}, color=(255, 255, 255, 0))

    f.animation("standby", 2.0, bones={
        chest: {"translate": wave(2.0, (0, 0), (0, 6), turns=2),
                "scale": wave(2.0, (1, 1), (1.02, 0.98), turns=2)},
        lid: {"rotate": held((0, 0), (1.2, 0), (1.3, 3), (1.4, -3), (1.5, 2), (1.6, 0), (2.0, 0)),
              "translate": held((0, (0, 0)), (1.2, (0, 0)), (1.35, (0, 6)), (1.6, (0, 0)), (2.0, (0, 0)))},
        stars: {"scale": held((0, (0.5, 0.5)), (0.4, (0.5, 0.5)), (0.8, (1, 1)), (1.2, (0.5, 0.5)), (2.0, (0.5, 0.5)))},
    }, slots={"stars": {"color": alpha((0, 0), (0.4, 0), (0.8, 200), (1.2, 0), (2.0, 0))}})
    f.animation("whereabouts", 0.8, bones={
        chest: {"translate": [[0, 0, 420], [0.35, 0, 0, "smooth"], [0.5, 0, 24, "smooth"], [0.62, 0, 0], [0.8, 0, 0]],
                "scale": held((0, (0.9, 1.1)), (0.35, (0.9, 1.1)), (0.42, (1.14, 0.86)), (0.55, (0.97, 1.04)),
                              (0.68, (1.05, 0.95)), (0.8, (1, 1)))},
    }, slots={"shadow": {"color": alpha((0, 0), (0.35, 255), (0.8, 255))}})

    def opening(name, shake, duration):
        pop = shake + 0.1
        f.animation(name, duration, bones={
            chest: {"rotate": wave(shake, -5, 5, turns=max(1, int(shake / 0.12))) + [[duration, 0]] if shake else
                    [[0, 0]],
                    "scale": held((0, (1, 1)), (shake, (1.1, 0.9)), (pop, (0.95, 1.08)), (pop + 0.15, (1, 1)),
                                  (duration, (1, 1)))},
            lid: {"translate": held((0, (0, 0)), (shake, (0, 0)), (pop, (0, 26)), (pop + 0.15, (0, 0)),
                                    (duration, (0, 0)))},
            rays: {"scale": [[0, 0.2, 0.2], [shake, 0.2, 0.2], [pop + 0.2, 1.1, 1.1], [duration, 1.3, 1.3]],
                   "rotate": [[0, 0], [duration, -25]]},
            stars: {"scale": held((0, (0.3, 0.3)), (shake, (0.3, 0.3)), (pop + 0.3, (1.2, 1.2)), (duration, (1.3, 1.3)))},
        }, slots={"lid": {"attachment": shown((0, "chest_lid"), (pop, "chest_lid_open"))},
                  "inside": {"attachment": shown((0, None), (pop, "chest_inside"))},
                  "rays": {"color": alpha((0, 0), (shake, 0), (pop + 0.15, 255), (duration, 230))},
                  "stars": {"color": alpha((0, 0), (shake, 0), (pop + 0.2, 255), (duration, 200))}})
    opening("oppen1", 0.9, 1.6)
    opening("oppen2", 0.0, 0.6)
    return f


def free():
    """The promotion badges: a red "FREE" tag and a gold "NEW" star, each
    swinging from its corner, pulsing, with a twinkle."""
    w, h = 110, 80
    f = Figure("ad_free", "free", (w, h), (55, 40))
    f.bone("root")
    tag = f.bone("tag", "root", (55, 12))
    twinkle = f.bone("twinkle", tag, (92, 16))
    red = fs("#e8403a", "#7a1810", 3) + d("roundrectangle 10,18 100,66 14,14") + \
        fs("#ff7a6a", "none") + d("roundrectangle 18,22 92,34 6,6")
    gold = fs(GOLD, GOLD_DARK, 3) + d(star_poly(55, 42, 40, 28, n=12)) + fs("#fff3b0a0", "none") + \
        d("ellipse 50,30 20,6 0,360")
    f.slot("tag", tag, {"badge_free": red, "badge_new": gold})
    label = lambda s, size: text(0, 2, s, FONT_RANK, size, "#ffffff", gravity="Center", stroke=OUTLINE, width=5)  # noqa: E731
    f.slot("label", tag, {"label_free": label("FREE", 26), "label_new": label("NEW", 24)})
    f.slot("twinkle", twinkle, {"badge_twinkle": fs("#ffffff") + d(star_poly(92, 16, 11, 3, n=4))},
           color=(255, 255, 255, 0))
    for name, part, label_part in (("free", "badge_free", "label_free"), ("new", "badge_new", "label_new")):
        f.animation(name, 1.6, bones={
            tag: {"rotate": wave(1.6, -6, 6, turns=2),
                  "scale": held((0, (1, 1)), (0.2, (1.12, 1.12)), (0.4, (0.97, 0.97)), (0.55, (1, 1)), (1.6, (1, 1)))},
            twinkle: {"scale": held((0, (0.3, 0.3)), (0.6, (0.3, 0.3)), (0.85, (1.2, 1.2)), (1.1, (0.3, 0.3)),
                                    (1.6, (0.3, 0.3))),
                      "rotate": [[0, 0], [1.6, 90]]},
        }, slots={"tag": {"attachment": shown((0, part))}, "label": {"attachment": shown((0, label_part))},
                  "twinkle": {"color": alpha((0, 0), (0.6, 0), (0.85, 255), (1.1, 0), (1.6, 0))}})
    return f


FIGURES = [piggybank, treasure_box_blue, free]
