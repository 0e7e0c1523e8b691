"""The title's fox ("spine/main_menu/fox1"): it springs up onto the planet
and waves ("1_start"), then idles, wags its tail, twitches an ear, blinks
and now and then waves again ("2_and"). The origin is at its feet, where it
stands on the planet."""

from art_figures import Figure, blink, held, shown, wave
from art_map_figures import INK, blurred_shadow, d, fs

ORANGE, ORANGE_DARK, CREAM, PAW = "#f3842b", "#9a4410", "#fff3e0", "#4a2a1a"


def fox1():
    w, h = 240, 280
    f = Figure("main_menu", "fox1", (w, h), (120, 262))
    f.bone("root")
    body = f.bone("body", "root", (120, 250))
    tail = f.bone("tail", body, (146, 232))
    head = f.bone("head", body, (120, 164))
    ear_l = f.bone("ear_l", head, (92, 86))
    ear_r = f.bone("ear_r", head, (148, 86))
    arm_l = f.bone("arm_l", body, (88, 180))
    arm_r = f.bone("arm_r", body, (152, 180))
    leg_l = f.bone("leg_l", "root", (106, 236))
    leg_r = f.bone("leg_r", "root", (134, 236))

    f.slot("shadow", "root", {"fox_shadow": blurred_shadow(w, h, 120, 262, 44, 7)})
    f.slot("tail", tail, {"fox_tail": fs(ORANGE, ORANGE_DARK, 4) +
                          d("path 'M 146,236 C 196,236 226,200 214,150 C 206,176 186,196 160,204 Z'") +
                          fs(CREAM, "none") + d("path 'M 214,150 C 222,166 220,182 212,194 C 206,180 206,164 214,150 Z'") +
                          fs("none", ORANGE_DARK, 3) + d("path 'M 214,150 C 222,166 220,182 212,194'")})
    for leg, hip, foot in ((leg_l, (106, 236), (102, 256)), (leg_r, (134, 236), (138, 256))):
        f.slot(leg, leg, {leg: fs("none", ORANGE_DARK, 12) + d("line %d,%d %d,%d" % (hip + foot)) +
                          fs(PAW) + d("ellipse %d,%d 12,7 0,360" % (foot[0] + (-3 if leg == leg_l else 3), foot[1] + 2))})
    f.slot("body", body, {"fox_body": fs(ORANGE, ORANGE_DARK, 4) +
                          d("path 'M 120,158 C 160,158 168,214 158,240 C 150,252 90,252 82,240 C 72,214 80,158 120,158 Z'") +
                          fs(CREAM, "none") + d("ellipse 120,214 24,30 0,360") +
                          fs("#ffffff40") + d("ellipse 104,184 8,14 -20,360")})
    for arm, shoulder, paw in ((arm_l, (88, 180), (76, 222)), (arm_r, (152, 180), (164, 222))):
        f.slot(arm, arm, {arm: fs("none", ORANGE_DARK, 13) + d("line %d,%d %d,%d" % (shoulder + paw)) +
                          fs("none", ORANGE, 8) + d("line %d,%d %d,%d" % (shoulder + paw)) +
                          fs(PAW, INK, 2) + d("circle %d,%d %d,%d" % (paw + (paw[0], paw[1] + 8)))})
    for ear, tip, base_l, base_r, inner in ((ear_l, (74, 34), (78, 98), (112, 80), "82,86 78,50 102,78"),
                                            (ear_r, (166, 34), (128, 80), (162, 98), "158,86 162,50 138,78")):
        f.slot(ear, ear, {ear: fs(ORANGE, ORANGE_DARK, 4) + d("polygon %d,%d %d,%d %d,%d" % (base_l + tip + base_r)) +
                          fs(PAW, "none") + d("polygon " + inner)})
    f.slot("head", head, {"fox_head": fs(ORANGE, ORANGE_DARK, 4) +
                          d("path 'M 120,72 C 160,72 180,96 178,122 C 176,146 150,166 120,166 "
                            "C 90,166 64,146 62,122 C 60,96 80,72 120,72 Z'") +
                          fs(CREAM, "none") + d("path 'M 120,124 C 138,120 168,126 172,132 C 164,156 140,162 120,162 "
                                                "C 100,162 76,156 68,132 C 72,126 102,120 120,124 Z'") +
                          fs("#ffffff40") + d("ellipse 100,88 18,7 -15,360") +
                          fs("#ff8aa080") + d("ellipse 80,140 9,5 0,360", "ellipse 160,140 9,5 0,360") +
                          fs(INK) + d("ellipse 120,134 9,6 0,360") + fs("#ffffff") + d("ellipse 117,132 3,1.5 0,360")})
    opened = fs(INK) + d("ellipse 96,114 7,10 0,360", "ellipse 144,114 7,10 0,360") + \
        fs("#ffffff") + d("circle 98,110 98,112.5", "circle 146,110 146,112.5")
    shut = fs("none", INK, 4) + d("arc 88,108 104,118 20,160", "arc 136,108 152,118 20,160")
    happy = fs("none", INK, 5) + d("arc 87,108 105,124 200,340", "arc 135,108 153,124 200,340")
    f.slot("eyes", head, {"fox_eyes": opened, "fox_eyes_shut": shut, "fox_eyes_happy": happy})
    f.slot("mouth", head, {
        "fox_smile": fs("none", INK, 3) + d("path 'M 108,144 Q 114,150 120,144 Q 126,150 132,144'"),
        "fox_laugh": fs("#c0262f", INK, 3) + d("path 'M 106,144 Q 120,170 134,144 Z'") +
        fs("#ff8a9a", "none") + d("ellipse 120,154 5,3 0,360")})

    up_l, up_r = -142, 142  # arms raised high
    f.animation("1_start", 1.4, bones={
        "root": {"translate": held((0, (0, -110)), (0.4, (0, 26)), (0.58, (0, 0)), (1.4, (0, 0))),
                 "scale": held((0, (0.8, 1.15)), (0.4, (0.95, 1.05)), (0.58, (1.12, 0.88)), (0.72, (0.97, 1.03)),
                               (0.86, (1, 1)), (1.4, (1, 1)))},
        arm_l: {"rotate": held((0, 0), (0.3, up_l), (0.7, up_l), (0.95, -20), (1.4, 0))},
        arm_r: {"rotate": held((0, 0), (0.3, up_r), (0.6, up_r), (0.75, up_r - 28), (0.9, up_r), (1.05, up_r - 28),
                               (1.15, up_r - 10), (1.4, 0))},
        tail: {"rotate": held((0, -20), (0.4, 14), (0.7, -8), (1.0, 6), (1.4, 0))},
        ear_l: {"rotate": held((0, 12), (0.58, -10), (0.8, 0), (1.4, 0))},
        ear_r: {"rotate": held((0, -12), (0.58, 10), (0.8, 0), (1.4, 0))},
        leg_l: {"rotate": held((0, 0), (0.4, -14), (0.58, 0), (1.4, 0))},
        leg_r: {"rotate": held((0, 0), (0.4, 14), (0.58, 0), (1.4, 0))},
    }, slots={"eyes": {"attachment": shown((0, "fox_eyes_happy"), (1.2, "fox_eyes"))},
              "mouth": {"attachment": shown((0, "fox_laugh"), (1.2, "fox_smile"))}})
    f.animation("2_and", 3.0, bones={
        body: {"scale": wave(3.0, (1, 1), (0.98, 1.03), turns=3)},
        tail: {"rotate": wave(3.0, -6, 10, turns=2)},
        head: {"rotate": held((0, 0), (0.8, 5), (1.6, 5), (2.4, -3), (3.0, 0))},
        ear_l: {"rotate": held((0, 0), (1.0, 0), (1.08, 14), (1.18, -4), (1.26, 0), (3.0, 0))},
        arm_r: {"rotate": held((0, 0), (1.2, 0), (1.45, up_r - 10), (1.6, up_r - 32), (1.75, up_r - 8),
                               (1.9, up_r - 32), (2.05, up_r - 8), (2.3, up_r - 10), (2.6, 0), (3.0, 0))},
        arm_l: {"rotate": wave(3.0, 0, -6)},
    }, slots={"eyes": {"attachment": blink([0.6, 2.3, 2.5], "fox_eyes", "fox_eyes_shut", 0.1)},
              "mouth": {"attachment": shown((0, "fox_smile"), (1.4, "fox_laugh"), (2.4, "fox_smile"))}})
    return f


FIGURES = [fox1]
