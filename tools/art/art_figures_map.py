"""The map's skeletal figures that grow or stand in the fields (sunflower,
scarecrow, pig, watermelon, pumpkin), the red dot of the piggy-bank button
and the planet-gift icon, in the style of the map's scenery
(art_map_figures), in parts that move. Map figures have their origin at
their middle, where the layout's placeholder stands."""

import math

from art_common import GOLD, GOLD_DARK
from art_figures import Figure, alpha, blink, held, shown, wave
from art_map_figures import INK, blurred_shadow, d, fs


def eyes(cx, cy, dx, r, shut_width=2):
    """Open eyes (dots with a shine) and shut ones (short arcs) for a face at (cx, cy)."""
    opened = fs(INK) + d("circle %g,%g %g,%g" % (cx - dx, cy, cx - dx, cy + r),
                         "circle %g,%g %g,%g" % (cx + dx, cy, cx + dx, cy + r))
    opened += fs("#ffffff") + d("circle %g,%g %g,%g" % (cx - dx + r * 0.35, cy - r * 0.35, cx - dx + r * 0.35,
                                                       cy - r * 0.35 + r * 0.4),
                                "circle %g,%g %g,%g" % (cx + dx + r * 0.35, cy - r * 0.35, cx + dx + r * 0.35,
                                                       cy - r * 0.35 + r * 0.4))
    shut = fs("none", INK, shut_width) + d("arc %g,%g %g,%g 10,170" % (cx - dx - r, cy - r, cx - dx + r, cy + r * 0.6),
                                           "arc %g,%g %g,%g 10,170" % (cx + dx - r, cy - r, cx + dx + r, cy + r * 0.6))
    return opened, shut


def red_dot2():
    """The piggy-bank button's alert: a red dot that beats, with a ring
    spreading from it."""
    f = Figure("red_dot2", "red_dot2", (48, 48), (24, 24))
    f.bone("root")
    ring = f.bone("ring", "root")
    dot = f.bone("dot", "root")
    f.slot("ring", ring, {"ring": fs("none", "#ff5a4a", 3) + d("circle 24,24 24,12")}, color=(255, 255, 255, 0))
    f.slot("dot", dot, {"dot": fs("#ffffff") + d("circle 24,24 24,9") + fs("#e8302a") + d("circle 24,24 24,12") +
                        fs("#ffffff90") + d("ellipse 21,19 4,2.5 0,360")})
    f.animation("animation", 1.2, bones={
        dot: {"scale": held((0, (1, 1)), (0.15, (1.22, 1.22)), (0.3, (0.94, 0.94)), (0.45, (1.06, 1.06)),
                            (0.6, (1, 1)), (1.2, (1, 1)))},
        ring: {"scale": [[0, 0.8, 0.8], [0.7, 1.8, 1.8], [1.2, 1.8, 1.8]]},
    }, slots={"ring": {"color": alpha((0, 220), (0.7, 0), (1.2, 0))}})
    return f


def mup_flower():
    """A sunflower with a friendly face: the stalk sways, the head nods the
    other way, the leaves flutter, the face blinks."""
    w, h = 96, 130
    f = Figure("mup_flower", "mup_flower", (w, h), (48, 65))
    f.bone("root")
    stalk = f.bone("stalk", "root", (48, 124))
    leaf_l = f.bone("leaf_l", stalk, (48, 100))
    leaf_r = f.bone("leaf_r", stalk, (48, 90))
    head = f.bone("head", stalk, (48, 56))
    petals = f.bone("petals", head, (48, 44))
    f.slot("shadow", "root", {"flower_shadow": blurred_shadow(w, h, 48, 122, 24, 6)})
    f.slot("stalk", stalk, {"stalk": fs("#3d8a2a", "#23561a", 3) + d("path 'M 48,124 C 46,100 50,80 48,56'")})
    f.slot("leaf_l", leaf_l, {"leaf_l": fs("#5cb83a", "#23561a", 2) +
                              d("path 'M 48,100 C 30,96 20,86 16,76 C 32,76 44,86 48,100 Z'")})
    f.slot("leaf_r", leaf_r, {"leaf_r": fs("#5cb83a", "#23561a", 2) +
                              d("path 'M 48,90 C 64,84 74,74 80,64 C 64,64 52,74 48,90 Z'")})
    ring = fs("#ffd23a", "#c98a10", 2)
    for i in range(14):
        ang = i * 360 / 14
        x, y = 48 + 26 * math.cos(math.radians(ang)), 44 + 26 * math.sin(math.radians(ang))
        ring += ["-draw", "translate %g,%g rotate %g ellipse 0,0 13,7 0,360" % (x, y, ang)]
    f.slot("petals", petals, {"petals": ring})
    f.slot("face", head, {"flower_face": fs("#8a4f1c", "#5a3010", 3) + d("circle 48,44 48,64") +
                          fs("#a5662a") + d("circle 48,44 48,60") +
                          fs("none", INK, 2.5) + d("arc 40,42 56,54 20,160") +
                          fs("#ff8a8a90") + d("ellipse 36,50 4,3 0,360", "ellipse 60,50 4,3 0,360")})
    opened, shut = eyes(48, 40, 7, 3.5)
    f.slot("eyes", head, {"flower_eyes": opened, "flower_eyes_shut": shut})
    f.animation("animation", 2.0, bones={
        stalk: {"rotate": wave(2.0, -3, 3)},
        head: {"rotate": wave(2.0, 6, -6), "scale": wave(2.0, (1, 1), (1.04, 0.97), turns=2)},
        petals: {"rotate": wave(2.0, -5, 5, turns=2)},
        leaf_l: {"rotate": wave(2.0, -6, 10, turns=2)},
        leaf_r: {"rotate": wave(2.0, 6, -10, turns=2)},
    }, slots={"eyes": {"attachment": blink([1.3], "flower_eyes", "flower_eyes_shut")}})
    return f


def mup_scarecrow():
    """Straw hat, patched shirt, arms on a cross pole: the top sways on its
    pole, the straw flutters in the wind, the hat lifts."""
    w, h = 120, 160
    f = Figure("mup_Scarecrow", "mup_Scarecrow", (w, h), (60, 80))
    f.bone("root")
    body = f.bone("body", "root", (60, 118))
    head = f.bone("head", body, (60, 68))
    hat = f.bone("hat", head, (60, 30))
    straw_l = f.bone("straw_l", body, (20, 70))
    straw_r = f.bone("straw_r", body, (100, 70))
    f.slot("shadow", "root", {"scarecrow_shadow": blurred_shadow(w, h, 60, 152, 26, 6)})
    f.slot("pole", "root", {"pole": fs("#8a5a2a", "#4a2c10", 3) + d("rectangle 56,100 64,154")})
    f.slot("bar", body, {"bar": fs("#8a5a2a", "#4a2c10", 3) + d("rectangle 56,60 64,104", "rectangle 10,66 110,74")})
    straw = "#e2b53a"
    f.slot("straw_l", straw_l, {"straw_l": fs("none", straw, 3) +
                                d(*["line %d,70 %d,82" % (x, x - 4) for x in (12, 16, 20)])})
    f.slot("straw_r", straw_r, {"straw_r": fs("none", straw, 3) +
                                d(*["line %d,70 %d,82" % (x, x + 4) for x in (100, 104, 108)])})
    f.slot("hem", body, {"hem": fs("none", straw, 3) +
                         d(*["line %d,132 %d,142" % (x, x + 2) for x in (40, 50, 60, 70, 80)])})
    f.slot("shirt", body, {"shirt": fs("#d9534a", "#7a2018", 3) + d("polygon 36,70 84,70 90,118 30,118") +
                           fs("#e87a6a") + d("rectangle 44,86 56,98") +
                           fs("none", "#7a2018", 1.5) + d("line 44,92 56,92", "line 50,86 50,98") +
                           fs("#3f6fb0", "#1f3f70", 3) + d("polygon 30,116 90,116 86,132 34,132")})
    f.slot("head", head, {"scarecrow_head": fs("#f1d9a0", "#8a6a30", 3) + d("circle 60,48 60,68") +
                          fs("none", INK, 2) + d("path 'M 52,56 Q 60,62 68,56'") +
                          fs("#e0a03a50") + d("ellipse 50,58 4,3 0,360", "ellipse 70,58 4,3 0,360")})
    opened, shut = eyes(60, 46, 7, 3)
    f.slot("eyes", head, {"scarecrow_eyes": opened, "scarecrow_eyes_shut": shut})
    f.slot("hat", hat, {"hat": fs("#e0a03a", "#7a4a10", 3) + d("ellipse 60,30 34,8 0,360") +
                        d("path 'M 42,30 C 44,8 76,8 78,30 Z'") + fs("#b8452e", "none") + d("rectangle 43,22 77,27")})
    f.animation("animation", 2.4, bones={
        body: {"rotate": wave(2.4, -3, 3)},
        head: {"rotate": wave(2.4, 5, -4)},
        hat: {"rotate": held((0, 0), (0.5, 4), (0.7, -3), (0.9, 2), (1.2, 0), (2.4, 0)),
              "translate": held((0, (0, 0)), (0.5, (0, 4)), (0.9, (0, 0)), (2.4, (0, 0)))},
        straw_l: {"rotate": wave(2.4, -12, 10, turns=4)},
        straw_r: {"rotate": wave(2.4, 12, -10, turns=4)},
    }, slots={"eyes": {"attachment": blink([1.7], "scarecrow_eyes", "scarecrow_eyes_shut")}})
    return f


def mup_pig():
    """A pink pig on the grass: it breathes, nods, flicks an ear, curls its
    tail and blinks."""
    w, h = 116, 86
    pink, dark, light = "#f7a8b8", "#c0607a", "#ffd3dd"
    f = Figure("mup_pig", "mup_pig", (w, h), (58, 43))
    f.bone("root")
    body = f.bone("body", "root", (62, 72))
    head = f.bone("head", body, (40, 46))
    ear_l = f.bone("ear_l", head, (20, 18))
    ear_r = f.bone("ear_r", head, (42, 18))
    tail = f.bone("tail", body, (100, 40))
    f.slot("shadow", "root", {"pig_shadow": blurred_shadow(w, h, 58, 78, 44, 7)})
    f.slot("legs_back", "root", {"pig_legs_back": fs(pink, dark, 3) +
                                 d("roundrectangle 30,56 42,80 5,5", "roundrectangle 76,56 88,80 5,5")})
    f.slot("tail", tail, {"pig_tail": fs("none", dark, 3) +
                          d("path 'M 100,40 C 112,34 110,24 104,28 C 100,32 108,36 112,30'")})
    f.slot("body", body, {"pig_body": fs(pink, dark, 3) + d("ellipse 62,44 42,28 0,360") +
                          fs("#ffffff55", "none") + d("ellipse 58,28 26,8 0,360")})
    f.slot("legs_front", "root", {"pig_legs_front": fs(pink, dark, 3) +
                                  d("roundrectangle 40,60 52,82 5,5", "roundrectangle 66,60 78,82 5,5")})
    f.slot("ear_l", ear_l, {"pig_ear_l": fs(pink, dark, 3) + d("polygon 16,20 14,4 30,14")})
    f.slot("ear_r", ear_r, {"pig_ear_r": fs(pink, dark, 3) + d("polygon 40,16 50,4 48,22")})
    f.slot("head", head, {"pig_head": fs(pink, dark, 3) + d("circle 30,38 30,62") +
                          fs(light, dark, 3) + d("ellipse 18,44 11,9 0,360") +
                          fs(dark) + d("ellipse 15,44 2,3 0,360", "ellipse 21,44 2,3 0,360") +
                          fs("#ff7a9a90") + d("ellipse 38,46 5,3 0,360")})
    opened, shut = eyes(33, 31, 7, 3)
    f.slot("eyes", head, {"pig_eyes": opened, "pig_eyes_shut": shut})
    f.animation("animation", 2.0, bones={
        body: {"scale": wave(2.0, (1, 1), (1.02, 1.04), turns=2)},
        head: {"rotate": held((0, 0), (0.5, 6), (1.0, 0), (1.3, -3), (1.6, 0), (2.0, 0)),
               "translate": held((0, (0, 0)), (0.5, (0, -2)), (1.0, (0, 0)), (2.0, (0, 0)))},
        ear_l: {"rotate": held((0, 0), (1.2, 0), (1.3, 18), (1.4, -4), (1.5, 0), (2.0, 0))},
        ear_r: {"rotate": wave(2.0, 0, -6, turns=2)},
        tail: {"rotate": wave(2.0, -14, 14, turns=4)},
    }, slots={"eyes": {"attachment": blink([0.8], "pig_eyes", "pig_eyes_shut")}})
    return f


def mup_watermelon():
    """A striped watermelon with a cut slice. "1_watermelon" hops the melon
    and wobbles the slice; "2_saidow" is its shadow, shrinking as the melon
    rises (the map stacks one figure of each)."""
    w, h = 96, 70
    f = Figure("mup_watermelon", "mup_watermelon", (w, h), (48, 35))
    f.bone("root")
    shadow = f.bone("shadow", "root", (48, 62))
    melon = f.bone("melon", "root", (44, 62))
    slice_ = f.bone("slice", "root", (77, 62))
    f.slot("shadow", shadow, {"melon_shadow": blurred_shadow(w, h, 48, 62, 40, 7)})
    stripes = fs("none", "#1f6a1a", 5)
    for k in (-18, -6, 6, 18):
        stripes += d("path 'M %g,16 Q %g,38 %g,60'" % (44 + k * 0.6, 44 + k * 1.4, 44 + k * 0.6))
    f.slot("melon", melon, {"melon": fs("#3f9a34", "#1f5a1a", 3) + d("ellipse 44,38 36,24 0,360") + stripes +
                            fs("#ffffff40", "none") + d("ellipse 34,26 14,5 -15,360") +
                            fs("#2c6e24", "#1f4a14", 2) + d("path 'M 44,15 C 44,8 50,6 52,4'")})
    f.slot("slice", slice_, {"melon_slice": fs("#3f9a34", "#1f5a1a", 2.5) + d("path 'M 60,62 A 17,17 0 0,1 94,62 Z'") +
                             fs("#f3fbe0", "none") + d("path 'M 63,61 A 14,14 0 0,1 91,61 Z'") +
                             fs("#ff5a5a", "none") + d("path 'M 65,61 A 12,12 0 0,1 89,61 Z'") +
                             fs(INK) + d("ellipse 71,56 1.5,2.5 0,360", "ellipse 77,52 1.5,2.5 0,360",
                                         "ellipse 83,56 1.5,2.5 0,360")})
    hop = held((0, (0, 0)), (0.35, (0, 9)), (0.7, (0, 0)), (1.6, (0, 0)))
    squash = held((0, (1, 1)), (0.2, (0.96, 1.06)), (0.7, (1, 1)), (0.8, (1.08, 0.9)), (0.95, (0.98, 1.03)),
                  (1.1, (1, 1)), (1.6, (1, 1)))
    hidden = alpha((0, 0), rgb=(255, 255, 255))
    f.animation("1_watermelon", 1.6, bones={
        melon: {"translate": hop, "scale": squash},
        slice_: {"rotate": held((0, 0), (0.75, 0), (0.85, 7), (1.0, -4), (1.15, 2), (1.3, 0), (1.6, 0))},
    }, slots={"shadow": {"color": hidden}})
    f.animation("2_saidow", 1.6, bones={
        shadow: {"scale": held((0, (1, 1)), (0.35, (0.78, 0.8)), (0.7, (1, 1)), (1.6, (1, 1)))},
    }, slots={"melon": {"color": hidden}, "slice": {"color": hidden}})
    return f


def mup_pumpkin():
    """A round orange pumpkin with a curly stalk and a leaf. "1_pumpkin"
    rocks it and flutters the leaf; "2_shadow" is its shadow, following the
    rocking."""
    w, h = 96, 84
    f = Figure("mup_pumpkin", "mup_pumpkin", (w, h), (48, 42))
    f.bone("root")
    shadow = f.bone("shadow", "root", (48, 76))
    pumpkin = f.bone("pumpkin", "root", (48, 74))
    leaf = f.bone("leaf", pumpkin, (52, 16))
    f.slot("shadow", shadow, {"pumpkin_shadow": blurred_shadow(w, h, 48, 76, 40, 7)})
    f.slot("pumpkin", pumpkin, {"pumpkin": fs("#f08a1e", "#a04a08", 3) +
                                d("ellipse 28,48 22,26 0,360", "ellipse 68,48 22,26 0,360", "ellipse 48,48 24,28 0,360") +
                                fs("none", "#c0620e", 2) + d("path 'M 38,24 Q 32,48 38,74'", "path 'M 58,24 Q 64,48 58,74'") +
                                fs("#ffffff45", "none") + d("ellipse 40,34 8,10 0,360") +
                                fs("#6a8a2a", "#3a4a10", 3) + d("path 'M 46,22 L 44,8 L 52,6 L 52,22 Z'") +
                                fs("none", "#3a7a1a", 2) + d("path 'M 44,12 C 36,4 30,14 36,16'")})
    f.slot("leaf", leaf, {"pumpkin_leaf": fs("#5cb83a", "#2a6a1a", 2) +
                          d("path 'M 52,14 C 62,4 76,8 80,14 C 70,18 60,20 52,14 Z'")})
    rock = held((0, 0), (0.4, 5), (0.8, 0), (1.2, -5), (1.6, 0))
    hidden = alpha((0, 0))
    f.animation("1_pumpkin", 1.6, bones={
        pumpkin: {"rotate": rock, "scale": wave(1.6, (1, 1), (1.03, 0.97), turns=2)},
        leaf: {"rotate": wave(1.6, -8, 12, turns=2)},
    }, slots={"shadow": {"color": hidden}})
    f.animation("2_shadow", 1.6, bones={
        shadow: {"translate": held((0, (0, 0)), (0.4, (-3, 0)), (0.8, (0, 0)), (1.2, (3, 0)), (1.6, (0, 0))),
                 "scale": wave(1.6, (1, 1), (0.94, 1), turns=2)},
    }, slots={"pumpkin": {"color": hidden}, "leaf": {"color": hidden}})
    return f


def icon():
    """The planet gift: two blue birds flap, carrying a gift box that swings
    under them."""
    w, h = 104, 100
    f = Figure("icon", "icon", (w, h), (52, 50))
    f.bone("root")
    birds = f.bone("birds", "root", (52, 30))
    gift = f.bone("gift", birds, (52, 40))
    parts = {}
    for side, cx, flip in (("l", 24, 1), ("r", 80, -1)):
        bird = f.bone("bird_" + side, birds, (cx, 30))
        wing = f.bone("wing_" + side, bird, (cx, 28))
        parts[side] = (bird, wing)
    f.slot("strings", gift, {"strings": fs("none", "#6a4a2a", 2) + d("line 26,36 40,56", "line 78,36 64,56")})
    f.slot("gift", gift, {"gift": fs("#e8403a", "#7a1810", 3) + d("roundrectangle 32,56 72,94 4,4") +
                          fs("#ff7060", "#7a1810", 3) + d("roundrectangle 28,50 76,62 3,3") +
                          fs(GOLD, GOLD_DARK, 2) + d("rectangle 48,50 56,94") +
                          d("path 'M 52,50 C 40,36 34,46 44,50 Z'", "path 'M 52,50 C 64,36 70,46 60,50 Z'") +
                          fs("#ffffff40", "none") + d("rectangle 35,64 45,90")})
    for side, cx, flip in (("l", 24, 1), ("r", 80, -1)):
        bird, wing = parts[side]
        f.slot("bird_" + side, bird, {"bird_" + side: fs("#5ab4f0", "#1f5ea8", 2.5) + d("ellipse %g,30 14,11 0,360" % cx) +
                                      fs("#ffffff", "none") + d("ellipse %g,33 6,5 0,360" % (cx + 4 * flip)) +
                                      fs(INK) + d("circle %g,26 %g,28" % (cx + 7 * flip, cx + 7 * flip)) +
                                      fs("#ffb43a", "#a0600a", 1) +
                                      d("polygon %g,28 %g,30 %g,32" % (cx + 12 * flip, cx + 19 * flip, cx + 12 * flip))})
        f.slot("wing_" + side, wing, {"wing_" + side: fs("#8fd0ff", "#1f5ea8", 2) + d(
            "path 'M %g,28 C %g,8 %g,6 %g,14 Z'" % (cx, cx - 4 * flip, cx - 16 * flip, cx - 14 * flip))})
    flap = wave(2.0, (1, 1), (1, -0.35), turns=8)
    f.animation("animation", 2.0, bones={
        "root": {"scale": [[0, 0.88, 0.88]]},  # to sit inside the round button
        birds: {"translate": wave(2.0, (0, -3), (0, 4), turns=2)},
        gift: {"rotate": wave(2.0, -6, 6)},
        parts["l"][0]: {"rotate": wave(2.0, -4, 4, turns=2)},
        parts["r"][0]: {"rotate": wave(2.0, 4, -4, turns=2)},
        parts["l"][1]: {"scale": flap},
        parts["r"][1]: {"scale": flap},
    })
    return f


FIGURES = [red_dot2, mup_flower, mup_scarecrow, mup_pig, mup_watermelon, mup_pumpkin, icon]
