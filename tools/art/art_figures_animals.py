"""The map's animals: the bee, the sheep, the dog, the butterfly and the
mole, in the style of the map's scenery (art_map_figures), in parts that
move; the origin is at the figure's middle, where the layout's placeholder
stands. The animals face left; the map flips some of them."""

import math

from art_common import GOLD, GOLD_DARK
from art_figures import Figure, alpha, blink, held, shown, wave
from art_figures_map import eyes
from art_map_figures import INK, blurred_shadow, d, fs


def path_keys(duration, points, samples=16):
    """Translate keys through a closed loop: points(t) for t in 0 … 1, linear between samples."""
    return [[duration * i / samples] + list(points(i / samples)) for i in range(samples + 1)]


def bee():
    """A round striped bee: it buzzes along a figure of eight, tilting, its
    glassy wings a blur."""
    w, h = 54, 46
    f = Figure("bee", "bee", (w, h), (27, 23))
    f.bone("root")
    body = f.bone("body", "root", (28, 30))
    wing_back = f.bone("wing_back", body, (34, 20))
    wing_front = f.bone("wing_front", body, (30, 20))
    f.slot("wing_back", wing_back, {"bee_wing_back": fs("#e6f6ffc0", "#8ab0c8", 2) + d("ellipse 40,14 8,6 20,360")})
    f.slot("body", body, {"bee_body": fs("#ffd23a", INK, 2.5) + d("ellipse 28,30 18,13 0,360") +
                          fs(INK, "none") + d("polygon 28,18 34,18 34,42 28,42", "polygon 38,20 42,22 42,39 38,40") +
                          fs(INK) + d("polygon 45,30 52,28 46,34") +
                          fs("none", INK, 1.5) + d("path 'M 14,19 Q 10,10 6,10'", "path 'M 18,18 Q 16,8 12,6'") +
                          fs("#ffffff60", "none") + d("ellipse 22,24 6,3 -20,360")})
    opened, shut = eyes(16, 27, 0, 3)
    f.slot("eyes", body, {"bee_eye": opened, "bee_eye_shut": shut})
    f.slot("wing_front", wing_front, {"bee_wing_front": fs("#eef9ffd0", "#8ab0c8", 2) + d("ellipse 30,12 10,8 -20,360")})
    buzz = wave(3.0, (1, 1), (1, 0.35), turns=24)
    f.animation("bee1_animation", 3.0, bones={
        body: {"translate": path_keys(3.0, lambda t: (round(16 * math.sin(2 * math.pi * t), 2),
                                                      round(7 * math.sin(4 * math.pi * t), 2))),
               "rotate": wave(3.0, -8, 8, turns=2)},
        wing_back: {"scale": buzz},
        wing_front: {"scale": buzz},
    }, slots={"eyes": {"attachment": blink([2.2], "bee_eye", "bee_eye_shut")}})
    return f


def sheep():
    """A fluffy white sheep with a dark face. "sheep3" grazes: the head goes
    down, chews, comes up; "sheep2" hops on the spot."""
    w, h = 104, 84
    f = Figure("sheep", "sheep", (w, h), (52, 42))
    f.bone("root")
    body = f.bone("body", "root", (54, 56))
    head = f.bone("head", body, (28, 40))
    legs_front = f.bone("legs_front", body, (38, 56))
    legs_back = f.bone("legs_back", body, (70, 56))
    f.slot("shadow", "root", {"sheep_shadow": blurred_shadow(w, h, 54, 76, 38, 6)})
    leg = fs("#3a3038", "#1a1418", 2)
    f.slot("legs_back", legs_back, {"sheep_legs_back": leg + d("roundrectangle 70,54 78,78 3,3",
                                                              "roundrectangle 62,56 70,80 3,3")})
    f.slot("legs_front", legs_front, {"sheep_legs_front": leg + d("roundrectangle 30,54 38,78 3,3",
                                                                 "roundrectangle 40,56 48,80 3,3")})
    fluff = [(34, 40, 16), (50, 32, 17), (68, 34, 16), (80, 44, 13), (60, 50, 17), (40, 52, 14), (26, 46, 11)]
    wool = fs("#d8d2cc", "#8a847e", 3)
    for x, y, r in fluff:
        wool += d("circle %g,%g %g,%g" % (x, y, x, y + r))
    wool += fs("#ffffff", "none")
    for x, y, r in fluff:
        wool += d("circle %g,%g %g,%g" % (x - 1, y - 2, x - 1, y - 2 + r - 3))
    f.slot("wool", body, {"sheep_wool": wool})
    f.slot("head", head, {"sheep_head": fs("#3a3038", "#1a1418", 2) +
                          d("ellipse 20,34 12,15 -15,360", "ellipse 9,26 7,4 -30,360") +
                          fs("#ffffff", "#8a847e", 2) + d("circle 22,20 22,27", "circle 30,22 30,28")})
    opened = fs("#ffffff", "none") + d("circle 16,30 16,33", "circle 26,30 26,33") + \
        fs(INK) + d("circle 16,31 16,32.5", "circle 26,31 26,32.5")
    shut = fs("none", "#ffffff", 1.5) + d("line 13,31 19,31", "line 23,31 29,31")
    f.slot("eyes", head, {"sheep_eyes": opened, "sheep_eyes_shut": shut})
    f.animation("sheep3", 2.6, bones={
        head: {"rotate": held((0, 0), (0.5, 28), (0.7, 24), (0.9, 28), (1.1, 24), (1.3, 28), (1.5, 24), (1.9, 28),
                              (2.4, 0), (2.6, 0)),
               "translate": held((0, (0, 0)), (0.5, (-2, -6)), (1.9, (-2, -6)), (2.4, (0, 0)), (2.6, (0, 0)))},
        body: {"scale": wave(2.6, (1, 1), (1.02, 1.03), turns=2)},
    }, slots={"eyes": {"attachment": shown((0, "sheep_eyes"), (0.6, "sheep_eyes_shut"), (1.8, "sheep_eyes"))}})
    hop = held((0, (0, 0)), (0.25, (0, 12)), (0.5, (0, 0)), (0.75, (0, 9)), (1.0, (0, 0)), (2.2, (0, 0)))
    f.animation("sheep2", 2.2, bones={
        body: {"translate": hop, "rotate": held((0, 0), (0.25, -5), (0.5, 0), (0.75, -4), (1.0, 0), (2.2, 0))},
        head: {"rotate": held((0, 0), (0.25, -10), (0.5, 0), (0.75, -8), (1.0, 0), (1.6, 6), (2.2, 0))},
        legs_front: {"rotate": held((0, 0), (0.25, -18), (0.5, 0), (0.75, -14), (1.0, 0), (2.2, 0))},
        legs_back: {"rotate": held((0, 0), (0.25, 18), (0.5, 0), (0.75, 14), (1.0, 0), (2.2, 0))},
    }, slots={"eyes": {"attachment": blink([1.5], "sheep_eyes", "sheep_eyes_shut")}})
    return f


def dog():
    """A brown-and-white dog sitting up. "idle" wags and blinks; "shout"
    barks twice, ears flying, with puffs of sound."""
    w, h = 92, 96
    brown, dark, cream = "#b8763a", "#6a3a14", "#f6e6c8"
    f = Figure("dog", "dog", (w, h), (46, 48))
    f.bone("root")
    body = f.bone("body", "root", (46, 88))
    tail = f.bone("tail", body, (66, 80))
    head = f.bone("head", body, (46, 52))
    ear_l = f.bone("ear_l", head, (28, 24))
    ear_r = f.bone("ear_r", head, (64, 24))
    f.slot("shadow", "root", {"dog_shadow": blurred_shadow(w, h, 46, 88, 30, 6)})
    f.slot("tail", tail, {"dog_tail": fs("none", dark, 5) + d("path 'M 66,80 C 84,74 86,58 80,50'")})
    f.slot("body", body, {"dog_body": fs(brown, dark, 3) +
                          d("path 'M 26,88 C 20,60 30,44 46,44 C 62,44 72,60 66,88 Z'") +
                          fs(cream, "none") + d("path 'M 36,86 C 34,66 40,56 46,56 C 52,56 58,66 56,86 Z'") +
                          fs(cream, dark, 3) + d("ellipse 36,86 8,5 0,360", "ellipse 56,86 8,5 0,360")})
    f.slot("collar", body, {"collar": fs("#d9534a", "#7a2018", 2) + d("roundrectangle 30,52 62,57 2,2") +
                            fs(GOLD, GOLD_DARK, 1.5) + d("circle 46,60 46,64")})
    f.slot("head", head, {"dog_head": fs(brown, dark, 3) + d("circle 46,32 46,54") +
                          fs(cream, "none") + d("ellipse 46,42 12,9 0,360") +
                          fs(INK) + d("ellipse 46,36 5,4 0,360")})
    f.slot("ear_l", ear_l, {"dog_ear_l": fs("#7a4418", dark, 3) +
                            d("path 'M 26,22 C 14,26 14,46 22,50 C 28,44 30,32 30,24 Z'")})
    f.slot("ear_r", ear_r, {"dog_ear_r": fs("#7a4418", dark, 3) +
                            d("path 'M 66,22 C 78,26 78,46 70,50 C 64,44 62,32 62,24 Z'")})
    opened, shut = eyes(46, 28, 8, 3.5)
    f.slot("eyes", head, {"dog_eyes": opened, "dog_eyes_shut": shut})
    f.slot("mouth", head, {
        "dog_mouth": fs("none", INK, 2) + d("path 'M 40,44 Q 46,48 52,44'") +
        fs("#ff6a7a", "#a03040", 1.5) + d("roundrectangle 43,46 49,54 3,3"),
        "dog_mouth_open": fs("#7a1f2a", INK, 2) + d("path 'M 38,43 Q 46,41 54,43 Q 52,56 46,57 Q 40,56 38,43 Z'") +
        fs("#ff6a7a", "none") + d("ellipse 46,53 5,3 0,360")})
    puff = fs("none", "#ffffff", 3)
    f.slot("woof", head, {"woof": puff + d("line 12,36 4,32", "line 12,44 2,44", "line 12,52 4,56")},
           color=(255, 255, 255, 0))
    f.animation("idle", 2.0, bones={
        tail: {"rotate": wave(2.0, -10, 16, turns=4)},
        body: {"scale": wave(2.0, (1, 1), (1.02, 1.03), turns=2)},
        head: {"rotate": held((0, 0), (0.6, 5), (1.2, 5), (1.6, 0), (2.0, 0))},
        ear_l: {"rotate": wave(2.0, 0, -4)},
        ear_r: {"rotate": wave(2.0, 0, 4)},
    }, slots={"eyes": {"attachment": blink([1.4], "dog_eyes", "dog_eyes_shut")}})
    barks = ((0.15, 0.45), (0.6, 0.9))
    mouth = [[0, "dog_mouth"]]
    for start, end in barks:
        mouth += [[start, "dog_mouth_open"], [end, "dog_mouth"]]
    f.animation("shout", 1.2, bones={
        head: {"rotate": held((0, 0), (0.15, -8), (0.45, 0), (0.6, -8), (0.9, 0), (1.2, 0)),
               "translate": held((0, (0, 0)), (0.15, (0, 4)), (0.45, (0, 0)), (0.6, (0, 4)), (0.9, (0, 0)),
                                 (1.2, (0, 0)))},
        body: {"translate": held((0, (0, 0)), (0.15, (0, 4)), (0.3, (0, 0)), (0.6, (0, 4)), (0.75, (0, 0)),
                                 (1.2, (0, 0)))},
        ear_l: {"rotate": held((0, 0), (0.15, -25), (0.45, 0), (0.6, -25), (0.9, 0), (1.2, 0))},
        ear_r: {"rotate": held((0, 0), (0.15, 25), (0.45, 0), (0.6, 25), (0.9, 0), (1.2, 0))},
        tail: {"rotate": wave(1.2, -12, 20, turns=6)},
    }, slots={"mouth": {"attachment": mouth},
              "woof": {"color": alpha((0, 0), (0.15, 0), (0.22, 255), (0.45, 0), (0.6, 0), (0.67, 255), (0.9, 0),
                                      (1.2, 0))}})
    return f


def butterfly():
    """Two-tone wings: "animation" flutters and drifts; "animation2" loops
    out and back with quicker beats."""
    w, h = 60, 50
    f = Figure("butterfly", "butterfly", (w, h), (30, 25))
    f.bone("root")
    body = f.bone("body", "root", (30, 26))
    wing_l = f.bone("wing_l", body, (30, 25))
    wing_r = f.bone("wing_r", body, (30, 25))
    for side, sign in (("l", -1), ("r", 1)):
        top = "path 'M 30,24 C %g,2 %g,6 %g,20 C %g,28 %g,28 30,24 Z'" % (
            30 + 12 * sign, 30 + 28 * sign, 30 + 24 * sign, 30 + 22 * sign, 30 + 10 * sign)
        low = "path 'M 30,26 C %g,30 %g,38 %g,44 C %g,48 %g,36 30,26 Z'" % (
            30 + 10 * sign, 30 + 20 * sign, 30 + 14 * sign, 30 + 8 * sign, 30 + 2 * sign)
        f.slot("wing_" + side, wing_l if side == "l" else wing_r, {
            "wing_" + side: fs("#ff8ac8", "#a0306a", 2) + d(top) + fs("#ffd23a", "#a0306a", 2) + d(low) +
            fs("#ffffffb0", "none") + d("circle %g,16 %g,19" % (30 + 16 * sign, 30 + 16 * sign))})
    f.slot("body", body, {"butterfly_body": fs(INK, "none") + d("ellipse 30,28 3,13 0,360") +
                          fs("none", INK, 1.5) + d("path 'M 29,16 Q 24,6 20,6'", "path 'M 31,16 Q 36,6 40,6'")})
    flutter = wave(2.4, (1, 1), (0.25, 0.92), turns=8)
    f.animation("animation", 2.4, bones={
        body: {"translate": held((0, (0, 0)), (0.6, (6, 5)), (1.2, (0, 8)), (1.8, (-6, 4)), (2.4, (0, 0))),
               "rotate": wave(2.4, -6, 6, turns=2)},
        wing_l: {"scale": flutter},
        wing_r: {"scale": flutter},
    })
    quick = wave(1.6, (1, 1), (0.2, 0.9), turns=8)
    f.animation("animation2", 1.6, bones={
        body: {"translate": path_keys(1.6, lambda t: (round(-34 * math.sin(math.pi * t), 2),
                                                      round(22 * math.sin(2 * math.pi * t), 2)), 12),
               "rotate": held((0, 0), (0.4, 14), (1.2, -14), (1.6, 0))},
        wing_l: {"scale": quick},
        wing_r: {"scale": quick},
    })
    return f


def mole():
    """A mole in its hill of earth. "mole up" rises out of the hole, "mole
    down" sinks back, "idle" looks about, twitches its nose and blinks."""
    w, h = 86, 76
    fur, dark = "#6a5a6e", "#342a38"
    f = Figure("mole", "mole", (w, h), (43, 38))
    f.bone("root")
    mole_ = f.bone("mole", "root", (43, 58))
    head = f.bone("head", mole_, (43, 40))
    f.slot("shadow", "root", {"mole_shadow": blurred_shadow(w, h, 43, 66, 38, 6)})
    f.slot("hole", "root", {"hole": fs("#3a2010", "#2a1408", 2) + d("ellipse 43,58 24,7 0,360")})
    f.slot("mole", mole_, {"mole_body": fs(fur, dark, 3) + d("path 'M 22,60 C 20,30 30,14 43,14 C 56,14 66,30 64,60 Z'") +
                           fs("#ffffff25", "none") + d("ellipse 38,26 10,6 0,360")})
    opened, shut = eyes(43, 30, 8, 3)
    f.slot("eyes", head, {"mole_eyes": opened, "mole_eyes_shut": shut})
    f.slot("nose", head, {"mole_nose": fs("#ff8aa8", "#a04060", 2) + d("ellipse 43,40 7,5 0,360") +
                          fs("none", dark, 1.2) + d("line 30,42 18,40", "line 30,45 18,47", "line 56,42 68,40",
                                                    "line 56,45 68,47") +
                          fs("#ffffff", "#a0a0a0", 1) + d("rectangle 40,46 46,51")})
    f.slot("earth", "root", {"earth": fs("#8a5a30", "#4a2c10", 3) +
                             d("path 'M 4,68 C 8,56 22,54 30,57 C 38,61 48,61 56,57 C 64,54 78,56 82,68 Z'") +
                             fs("#a8703c", "none") + d("ellipse 20,62 7,3 0,360", "ellipse 66,62 7,3 0,360") +
                             fs("#6a4020", "none") + d("circle 12,64 12,66", "circle 72,63 72,65", "circle 43,64 43,66")})
    f.slot("paws", mole_, {"paws": fs("#f2b8c8", "#a04060", 2) + d("ellipse 30,56 7,4 0,360", "ellipse 56,56 7,4 0,360")})
    f.animation("idle", 2.0, bones={
        head: {"rotate": held((0, 0), (0.4, 8), (0.9, 8), (1.3, -8), (1.7, -8), (2.0, 0))},
        mole_: {"scale": wave(2.0, (1, 1), (1.03, 0.97), turns=2)},
    }, slots={"eyes": {"attachment": blink([1.1], "mole_eyes", "mole_eyes_shut")}})
    f.animation("mole up", 0.8, bones={
        mole_: {"scale": held((0, (0.9, 0.08)), (0.45, (0.94, 1.14)), (0.6, (1.05, 0.94)), (0.8, (1, 1)))},
    }, slots={"paws": {"color": alpha((0, 0), (0.3, 0), (0.45, 255), (0.8, 255))},
              "eyes": {"attachment": shown((0, "mole_eyes_shut"), (0.5, "mole_eyes"))}})
    f.animation("mole down", 0.8, bones={
        mole_: {"scale": held((0, (1, 1)), (0.15, (1.06, 0.92)), (0.6, (0.9, 0.08)), (0.8, (0.9, 0.08)))},
    }, slots={"paws": {"color": alpha((0, 255), (0.15, 255), (0.3, 0), (0.8, 0))},
              "eyes": {"attachment": shown((0, "mole_eyes"), (0.1, "mole_eyes_shut"))}})
    return f


FIGURES = [bee, sheep, dog, butterfly, mole]
