"""The card character, an ace of hearts with a face, arms and legs, in every
mood the game plays ("stanby", "happy", "win", "lose", "boring", "poor"),
and its small form in the map's player marker ("level_icon"). The origin
is at the middle of the figure, where the layouts' pose nodes stand."""

import math

from art_common import FONT_RANK, FONT_SYMBOL, GOLD, GOLD_DARK, RED, text
from art_figures import Figure, alpha, blink, held, shown, wave
from art_map_figures import INK, blurred_shadow, d, fs, star_poly

CREAM, EDGE, PINK = "#fffdf6", "#b9a88c", "#ff8aa080"
W, H = 220, 240
CENTRE = (110, 120)  # of the canvas: text() offsets count from here
# Left arm: shoulder, elbow, hand on the canvas; the right arm mirrors it.
SHOULDER, ELBOW, HAND = (62, 106), (44, 130), (34, 156)
EYE_Y, EYE_DX, MOUTH_Y = 100, 17, 126


def mirror(p):
    return W - p[0], p[1]


def reach(target, right=False):
    """The rotations (upper arm, forearm) that bring the hand to `target`
    (a canvas point), the elbow bent outwards."""
    s, e, hnd = (SHOULDER, ELBOW, HAND) if not right else (mirror(SHOULDER), mirror(ELBOW), mirror(HAND))
    up = lambda p: (p[0], -p[1])  # noqa: E731 (canvas y down → y up)
    s, e, hnd, t = up(s), up(e), up(hnd), up(target)
    l1, l2 = math.dist(s, e), math.dist(e, hnd)
    dist = min(max(math.dist(s, t), abs(l1 - l2) + 1e-3), l1 + l2 - 1e-3)
    towards = math.atan2(t[1] - s[1], t[0] - s[0])
    spread = math.acos((l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist))
    elbows = [(towards + k * spread) for k in (1, -1)]
    upper = min(elbows, key=lambda a: -math.cos(a) if right else math.cos(a))  # the elbow outwards
    elbow = (s[0] + l1 * math.cos(upper), s[1] + l1 * math.sin(upper))
    fore = math.atan2(t[1] - elbow[1], t[0] - elbow[0])
    rest_upper = math.atan2(e[1] - s[1], e[0] - s[0])
    rest_fore = math.atan2(hnd[1] - e[1], hnd[0] - e[0])
    turn = lambda a: (math.degrees(a) + 180) % 360 - 180  # noqa: E731
    du = turn(upper - rest_upper)
    return round(du, 1), round(turn(fore - rest_fore - math.radians(du)), 1)


def arm_parts(side):
    s, e, hnd = (SHOULDER, ELBOW, HAND) if side == "l" else (mirror(SHOULDER), mirror(ELBOW), mirror(HAND))
    upper = fs("none", INK, 7) + d("line %d,%d %d,%d" % (s + e))
    fore = fs("none", INK, 7) + d("line %d,%d %d,%d" % (e + hnd)) + \
        fs(CREAM, INK, 3) + d("circle %d,%d %d,%d" % (hnd + (hnd[0], hnd[1] + 9)))
    return upper, fore


def face_parts():
    lx, rx = CENTRE[0] - EYE_DX, CENTRE[0] + EYE_DX
    y = EYE_Y
    def pair(draw):
        return d(draw(lx), draw(rx))
    opened = fs(INK) + pair(lambda x: "ellipse %g,%g 7,9 0,360" % (x, y)) + \
        fs("#ffffff") + pair(lambda x: "circle %g,%g %g,%g" % (x + 2, y - 3, x + 2, y - 1))
    look_l = fs(INK) + pair(lambda x: "ellipse %g,%g 7,9 0,360" % (x - 4, y)) + \
        fs("#ffffff") + pair(lambda x: "circle %g,%g %g,%g" % (x - 2, y - 3, x - 2, y - 1))
    look_r = fs(INK) + pair(lambda x: "ellipse %g,%g 7,9 0,360" % (x + 4, y)) + \
        fs("#ffffff") + pair(lambda x: "circle %g,%g %g,%g" % (x + 6, y - 3, x + 6, y - 1))
    shut = fs("none", INK, 4) + pair(lambda x: "arc %g,%g %g,%g 20,160" % (x - 8, y - 6, x + 8, y + 4))
    happy = fs("none", INK, 5) + pair(lambda x: "arc %g,%g %g,%g 200,340" % (x - 9, y - 4, x + 9, y + 10))
    sad = fs("none", INK, 4) + pair(lambda x: "arc %g,%g %g,%g 200,340" % (x - 8, y - 2, x + 8, y + 10))
    teary = fs(INK) + pair(lambda x: "ellipse %g,%g 9,11 0,360" % (x, y)) + \
        fs("#ffffff") + pair(lambda x: "circle %g,%g %g,%g" % (x + 3, y - 4, x + 3, y - 1)) + \
        pair(lambda x: "circle %g,%g %g,%g" % (x - 3, y + 4, x - 3, y + 5.5)) + \
        fs("none", "#7cc6ff", 2.5) + pair(lambda x: "arc %g,%g %g,%g 20,160" % (x - 9, y - 6, x + 9, y + 12))
    brows = fs("none", INK, 4) + d("line %g,%g %g,%g" % (lx - 9, y - 16, lx + 8, y - 22),
                                   "line %g,%g %g,%g" % (rx + 9, y - 16, rx - 8, y - 22))
    mx, my = CENTRE[0], MOUTH_Y
    mouths = {
        "mouth_smile": fs("none", INK, 4) + d("arc %g,%g %g,%g 20,160" % (mx - 13, my - 10, mx + 13, my + 6)),
        "mouth_laugh": fs("#c0262f", INK, 3) + d("path 'M %g,%g Q %g,%g %g,%g Z'" % (mx - 18, my - 4, mx, my + 30,
                                                                                   mx + 18, my - 4)) +
        fs("#ff8a9a", "none") + d("ellipse %g,%g 7,4 0,360" % (mx, my + 9)),
        "mouth_frown": fs("none", INK, 4) + d("arc %g,%g %g,%g 200,340" % (mx - 13, my - 2, mx + 13, my + 14)),
        "mouth_wavy": fs("none", INK, 3.5) + d("path 'M %g,%g Q %g,%g %g,%g T %g,%g T %g,%g'" % (
            mx - 14, my + 2, mx - 10.5, my - 3, mx - 7, my + 2, mx, my + 2, mx + 7, my + 2)) +
        d("path 'M %g,%g Q %g,%g %g,%g'" % (mx + 7, my + 2, mx + 10.5, my + 7, mx + 14, my + 2)),
        "mouth_o": fs("#7a1f2a", INK, 3) + d("ellipse %g,%g 6,7 0,360" % (mx, my + 3)),
    }
    eyes = {"eyes": opened, "eyes_shut": shut, "eyes_happy": happy, "eyes_sad": sad, "eyes_teary": teary,
            "eyes_look_l": look_l, "eyes_look_r": look_r}
    return eyes, brows, mouths


def in_the_game():
    """The card character. Bones: body (pivot at the card's foot) with the
    face, two-part arms and the effects; legs on the root."""
    f = Figure("in_the_game", "in_the_game", (W, H), (110, 128))
    f.bone("root")
    body = f.bone("body", "root", (110, 180))
    face = f.bone("face", body, (110, 110))
    arms = {}
    for side in ("l", "r"):
        s, e = (SHOULDER, ELBOW) if side == "l" else (mirror(SHOULDER), mirror(ELBOW))
        upper = f.bone("arm_" + side, body, s)
        arms[side] = (upper, f.bone("forearm_" + side, upper, e))
    leg_l = f.bone("leg_l", "root", (92, 178))
    leg_r = f.bone("leg_r", "root", (128, 178))
    tear = f.bone("tear", face, (CENTRE[0] - EYE_DX - 4, EYE_Y + 12))
    sweat = f.bone("sweat", face, (150, 70))
    sparkles = f.bone("sparkles", "root", (110, 100))

    f.slot("shadow", "root", {"shadow": blurred_shadow(W, H, 110, 214, 46, 7)})
    for leg, (hip, foot, shoe) in ((leg_l, ((92, 178), (88, 206), (84, 209))),
                                   (leg_r, ((128, 178), (132, 206), (136, 209)))):
        f.slot(leg, leg, {leg: fs("none", INK, 7) + d("line %d,%d %d,%d" % (hip + foot)) +
                          fs(INK) + d("ellipse %d,%d 11,6 0,360" % shoe)})
    card = fs("#00000030") + d("roundrectangle 63,44 163,184 14,14") + \
        fs(CREAM, EDGE, 3) + d("roundrectangle 60,40 160,180 14,14") + \
        fs("#ffffff", "none") + d("roundrectangle 66,46 154,60 6,6")
    card += text(-38, -59, "A", FONT_RANK, 30, RED, gravity="Center")
    card += text(-38, -36, "\u2665", FONT_SYMBOL, 20, RED, gravity="Center")
    card += text(0, 38, "\u2665", FONT_SYMBOL, 40, RED, gravity="Center")
    f.slot("body", body, {"card": card})
    eyes, brows, mouths = face_parts()
    f.slot("cheeks", face, {"cheeks": fs(PINK) + d("ellipse 80,120 8,5 0,360", "ellipse 140,120 8,5 0,360")})
    f.slot("eyes", face, eyes)
    f.slot("brows", face, {"brows": brows}, show=None)
    f.slot("mouth", face, mouths)
    for side in ("l", "r"):
        upper, fore = arm_parts(side)
        f.slot("arm_" + side, arms[side][0], {"arm_" + side: upper})
        f.slot("forearm_" + side, arms[side][1], {"forearm_" + side: fore})
    tx, ty = CENTRE[0] - EYE_DX - 4, EYE_Y + 12
    f.slot("tear", tear, {"tear": fs("#7cc6ff", "#3a8ad0", 2) +
                          d("path 'M %g,%g Q %g,%g %g,%g Q %g,%g %g,%g Z'" % (tx, ty - 6, tx + 6, ty + 4, tx, ty + 6,
                                                                             tx - 6, ty + 4, tx, ty - 6))},
           color=(255, 255, 255, 0))
    f.slot("sweat", sweat, {"sweat": fs("#bfe6ff", "#3a8ad0", 2) +
                            d("path 'M 150,60 Q 158,74 150,80 Q 142,74 150,60 Z'") +
                            fs("#ffffff") + d("ellipse 148,72 2,3 0,360")}, color=(255, 255, 255, 0))
    stars = fs(GOLD, GOLD_DARK, 2)
    for x, y, r in ((36, 60, 13), (186, 52, 11), (26, 126, 8), (196, 118, 9), (110, 14, 10)):
        stars += d(star_poly(x, y, r, r * 0.45))
    f.slot("sparkles", sparkles, {"sparkles": stars}, color=(255, 255, 255, 0))

    def arm_keys(pairs, side):
        """Rotation keys for an arm from (time, target point or None for rest) pairs."""
        upper, fore = [], []
        for t, target in pairs:
            du, df = reach(target, side == "r") if target else (0, 0)
            upper.append([t, du, "smooth"])
            fore.append([t, df, "smooth"])
        return {arms[side][0]: {"rotate": upper}, arms[side][1]: {"rotate": fore}}

    def both(pairs_l, pairs_r=None):
        out = arm_keys(pairs_l, "l")
        mirrored = pairs_r or [(t, mirror(p) if p else None) for t, p in pairs_l]
        out.update(arm_keys(mirrored, "r"))
        return out

    # stanby: breathes, the arms sway a little, a blink.
    bones = both([(0, None), (1.0, (30, 150)), (2.0, None)])
    bones[body] = {"scale": wave(2.0, (1, 1), (0.98, 1.03), turns=2)}
    bones[face] = {"rotate": wave(2.0, -2, 2)}
    f.animation("stanby", 2.0, bones=bones, slots={
        "eyes": {"attachment": blink([1.5], "eyes", "eyes_shut")},
        "mouth": {"attachment": shown((0, "mouth_smile"))}})

    # happy: two hops, the right hand waving high, laughing.
    up = (198, 48)
    wave_r = [(0, up), (0.2, (176, 44)), (0.4, up), (0.6, (176, 44)), (0.8, up), (1.0, (176, 44)), (1.2, up),
              (1.4, (176, 44)), (1.6, up)]
    bones = both([(0, (40, 140)), (0.8, (36, 132)), (1.6, (40, 140))], wave_r)
    hop = held((0, (0, 0)), (0.2, (0, 12)), (0.4, (0, 0)), (0.8, (0, 0)), (1.0, (0, 12)), (1.2, (0, 0)), (1.6, (0, 0)))
    bones["root"] = {"translate": hop}
    bones[body] = {"scale": held((0, (1, 1)), (0.1, (0.96, 1.05)), (0.4, (1.06, 0.93)), (0.55, (1, 1)),
                                 (0.9, (0.96, 1.05)), (1.2, (1.06, 0.93)), (1.35, (1, 1)), (1.6, (1, 1)))}
    bones[face] = {"rotate": wave(1.6, 4, -4, turns=2)}
    f.animation("happy", 1.6, bones=bones, slots={
        "eyes": {"attachment": shown((0, "eyes_happy"))},
        "mouth": {"attachment": shown((0, "mouth_laugh"))}})

    # win: arms up, a crouch, a big jump, a landing, stars round it.
    high = (20, 40)
    bones = both([(0, high), (0.15, (30, 60)), (0.45, (12, 24)), (0.9, high), (1.1, (26, 50)), (1.3, high),
                  (1.5, high)])
    bones["root"] = {"translate": held((0, (0, 0)), (0.15, (0, -4)), (0.45, (0, 44)), (0.85, (0, 0)), (1.5, (0, 0)))}
    bones[body] = {"scale": held((0, (1, 1)), (0.15, (1.08, 0.88)), (0.3, (0.94, 1.1)), (0.6, (1, 1)),
                                 (0.88, (1.08, 0.9)), (1.05, (1, 1)), (1.5, (1, 1))),
                   "rotate": held((0, 0), (0.45, 6), (0.85, 0), (1.5, 0))}
    bones[leg_l] = {"rotate": held((0, 0), (0.45, -16), (0.85, 0), (1.5, 0))}
    bones[leg_r] = {"rotate": held((0, 0), (0.45, 16), (0.85, 0), (1.5, 0))}
    bones[sparkles] = {"scale": held((0, (0.6, 0.6)), (0.4, (0.6, 0.6)), (0.7, (1.1, 1.1)), (1.5, (1.25, 1.25))),
                       "rotate": [[0, 0], [1.5, -20]]}
    f.animation("win", 1.5, bones=bones, slots={
        "eyes": {"attachment": shown((0, "eyes_happy"))},
        "mouth": {"attachment": shown((0, "mouth_laugh"))},
        "sparkles": {"color": alpha((0, 0), (0.4, 0), (0.6, 255), (1.2, 255), (1.5, 0))}})

    # lose: slumped, arms hanging, head shaking slowly, a tear rolls down.
    hang_l, hang_r = (50, 164), (170, 164)
    bones = both([(0, hang_l), (0.9, (46, 166)), (1.8, hang_l)], [(0, hang_r), (0.9, (174, 166)), (1.8, hang_r)])
    bones[body] = {"rotate": wave(1.8, -3, 3), "scale": wave(1.8, (1.03, 0.95), (1.02, 0.97))}
    bones[face] = {"translate": held((0, (0, -5)), (1.8, (0, -5))), "rotate": wave(1.8, 4, -4, turns=2)}
    bones[tear] = {"translate": held((0, (0, 0)), (0.3, (0, 0)), (1.3, (0, -30)), (1.8, (0, -30)))}
    f.animation("lose", 1.8, bones=bones, slots={
        "eyes": {"attachment": shown((0, "eyes_sad"))},
        "brows": {"attachment": shown((0, "brows"))},
        "mouth": {"attachment": shown((0, "mouth_frown"))},
        "tear": {"color": alpha((0, 0), (0.3, 0), (0.45, 255), (1.0, 255), (1.3, 0), (1.8, 0))}})

    # boring (worried, the stock runs low): hands at its cheeks, eyes left
    # and right, a drop of sweat, a little shiver.
    cheek_l, cheek_r = (76, 124), (144, 124)
    bones = both([(0, cheek_l), (1.1, (74, 128)), (2.2, cheek_l)], [(0, cheek_r), (1.1, (146, 128)), (2.2, cheek_r)])
    bones[body] = {"rotate": wave(2.2, -1.5, 1.5, turns=11)}
    bones[sweat] = {"translate": held((0, (0, 0)), (0.4, (0, 0)), (1.6, (0, -22)), (2.2, (0, -22)))}
    f.animation("boring", 2.2, bones=bones, slots={
        "eyes": {"attachment": shown((0, "eyes_look_l"), (0.55, "eyes"), (1.1, "eyes_look_r"), (1.65, "eyes"))},
        "brows": {"attachment": shown((0, "brows"))},
        "mouth": {"attachment": shown((0, "mouth_wavy"))},
        "sweat": {"color": alpha((0, 0), (0.4, 0), (0.55, 255), (1.3, 255), (1.6, 0), (2.2, 0))}})

    # poor: pleading, hands held together under the chin, big wet eyes,
    # the head on one side, trembling.
    plead_l, plead_r = (100, 150), (120, 150)
    bones = both([(0, plead_l), (0.7, (100, 146)), (1.4, plead_l)], [(0, plead_r), (0.7, (120, 146)), (1.4, plead_r)])
    bones[face] = {"rotate": held((0, 8), (0.7, 10), (1.4, 8))}
    bones[body] = {"translate": wave(1.4, (-1.2, 0), (1.2, 0), turns=7), "rotate": held((0, 3), (1.4, 3))}
    f.animation("poor", 1.4, bones=bones, slots={
        "eyes": {"attachment": shown((0, "eyes_teary"))},
        "brows": {"attachment": shown((0, "brows"))},
        "mouth": {"attachment": shown((0, "mouth_o"))}})
    return f


def level_icon():
    """The character's face in the map's player marker: it tilts from side
    to side, bobs and blinks."""
    w, h = 46, 46
    f = Figure("level_icon", "level_icon", (w, h), (23, 23))
    f.bone("root")
    card = f.bone("card", "root", (23, 40))
    small = ["-affine", "0.82,0,0,0.82,4.1,4.1"]  # drawn at 0.82 about the middle, to sit inside the pin's disc
    f.slot("card", card, {"icon_card": small + fs(CREAM, EDGE, 2) + d("roundrectangle 9,4 37,42 5,5") +
                          fs("#c0262f", INK, 1.5) + d("path 'M 16,28 Q 23,37 30,28 Z'") +
                          fs(PINK) + d("ellipse 13,27 3,2 0,360", "ellipse 33,27 3,2 0,360") +
                          ["-affine", "1,0,0,1,0,0"] + text(-6, -10, "A", FONT_RANK, 9, RED, gravity="Center")})
    f.slot("eyes", card, {"icon_eyes": small + fs(INK) + d("ellipse 18,20 2.5,3.5 0,360", "ellipse 28,20 2.5,3.5 0,360"),
                          "icon_eyes_shut": small + fs("none", INK, 1.5) + d("line 15,21 21,21", "line 25,21 31,21")})
    f.animation("stanby", 1.8, bones={
        card: {"rotate": wave(1.8, -7, 7, start="high"),
               "scale": wave(1.8, (1, 1), (1.05, 0.95), turns=2)},
    }, slots={"eyes": {"attachment": blink([1.2], "icon_eyes", "icon_eyes_shut")}})
    return f


FIGURES = [in_the_game, level_icon]
