"""Each map page's own scenery, so that the look changes as the player
climbs: 1 a farm, 2 an orchard, 3 a lakeside, 4 an autumn forest, 5 snowy
hills. The pieces are sprites scattered beside the road (never on it, never
over the map animals), sorted back to front; pages 4 and 5 also lay a soft
veil (warm leaves, frost) over their meadow that leaves the road clear.

The pieces of pages 2 … 5 draw above every level button (their page nodes
come after page 1, which holds the buttons), so they keep clear of the road
by their whole size."""

import math
import random

import art_map_figures as F
import map_path
from art_map_land import ROAD_HALF, Road, fields, river_y

DECO = "images/map/deco/"

# name: (drawing, width, height)
PIECES = {
    "tree_green": (lambda: F.round_tree(120, 150, "#5cb83a", "#2f7a2a", "#8fdc5a"), 120, 150),
    "tree_dark": (lambda: F.round_tree(110, 140, "#3f9a3a", "#22602a", "#6cc05a"), 110, 140),
    "tree_apple": (lambda: F.round_tree(120, 150, "#5cb83a", "#2f7a2a", "#8fdc5a", "#e0463a", seed=2), 120, 150),
    "tree_orange": (lambda: F.round_tree(120, 150, "#4aa83a", "#2a6a24", "#7cd05a", "#ffa02a", seed=5), 120, 150),
    "tree_blossom": (lambda: F.round_tree(116, 146, "#ffb8d8", "#d86a98", "#ffe0ee", "#ffffff", seed=3,
                                          trunk="#7a4a2a"), 116, 146),
    "tree_willow": (lambda: F.round_tree(124, 150, "#7cc89a", "#3a8a6a", "#b0e8c0"), 124, 150),
    "tree_autumn_orange": (lambda: F.round_tree(120, 150, "#f0922a", "#b0501a", "#ffc05a"), 120, 150),
    "tree_autumn_red": (lambda: F.round_tree(110, 140, "#d9482e", "#8a2418", "#f07a4a"), 110, 140),
    "tree_autumn_yellow": (lambda: F.round_tree(116, 146, "#f2c23a", "#b8841a", "#ffe27a"), 116, 146),
    "pine": (lambda: F.pine(80, 140), 80, 140),
    "pine_snow": (lambda: F.pine(84, 146, "#2a7a50", "#1a4a34", snow=True), 84, 146),
    "bush": (lambda: F.bush(90, 60), 90, 60),
    "bush_flowers": (lambda: F.bush(90, 60, flowers="#ff8ac8"), 90, 60),
    "bush_autumn": (lambda: F.bush(90, 60, "#e0862a", "#9a4a1a", "#ffd23a"), 90, 60),
    "bush_snow": (lambda: F.bush(90, 60, "#f4f8ff", "#a8bcd6"), 90, 60),
    "barn": (F.barn, 190, 170),
    "haystack": (F.haystack, 96, 76),
    "hay_bale": (F.hay_bale, 70, 54),
    "cottage": (F.cottage, 150, 140),
    "cottage_blue": (lambda: F.cottage("#3d7fc8", "#f6f0e0"), 150, 140),
    "cottage_snow": (lambda: F.cottage("#8a4a2a", "#f6ead8", snow=True), 150, 140),
    "well": (F.well, 80, 96),
    "cart": (F.cart, 110, 70),
    "basket": (F.basket, 60, 48),
    "ladder": (F.ladder, 40, 90),
    "lake": (F.lake, 300, 170),
    "lake_big": (lambda: F.canvas(420, 238) + ["-affine", "1.4,0,0,1.4,0,0"] + F.lake()[3:], 420, 238),
    "reeds": (F.reeds, 54, 70),
    "duck": (F.duck, 46, 36),
    "boat": (F.boat, 90, 46),
    "rock": (F.rock, 58, 40),
    "rock_snow": (lambda: F.rock(snow=True), 58, 40),
    "mushroom": (F.mushroom, 44, 44),
    "mushroom_brown": (lambda: F.mushroom("#a8602a"), 44, 44),
    "leaves": (F.leaves_pile, 90, 40),
    "snowman": (F.snowman, 76, 108),
    "snow_drift": (lambda: F.snow_drift(200, 70), 200, 70),
    "snow_drift_small": (lambda: F.snow_drift(120, 46), 120, 46),
    "fence": (F.fence, 130, 46),
    "flowers": (F.flower_patch, 70, 40),
    "flowers_blue": (lambda: F.flower_patch(colours=("#7cc0ff", "#ffffff", "#b47aff"), seed=4), 70, 40),
}

# Each page: a seed, the veil (colour, strongest alpha) or None, and its
# pieces as (name, how many) placed in this order (big ones first).
PAGES = {
    1: (11, None, [("barn", 1), ("cottage", 1), ("well", 1), ("haystack", 4), ("hay_bale", 4), ("cart", 1),
                   ("tree_green", 9), ("tree_dark", 5), ("bush_flowers", 6), ("fence", 4), ("flowers", 8)]),
    2: (22, None, [("cottage", 1), ("tree_apple", 10), ("tree_orange", 7), ("tree_blossom", 6), ("basket", 4),
                   ("ladder", 2), ("haystack", 2), ("bush_flowers", 6), ("flowers", 10), ("flowers_blue", 5)]),
    3: (33, ("#5ab0e0", 60), [("lake_big", 4), ("lake", 3), ("cottage_blue", 1), ("tree_willow", 8), ("tree_green", 4),
                              ("reeds", 10), ("rock", 6), ("flowers_blue", 8), ("bush", 4)]),
    4: (44, ("#e8862a", 70), [("cottage", 1), ("tree_autumn_orange", 8), ("tree_autumn_red", 7),
                              ("tree_autumn_yellow", 6), ("pine", 5), ("bush_autumn", 6), ("mushroom", 6),
                              ("mushroom_brown", 5), ("leaves", 10), ("rock", 3)]),
    5: (55, ("#f4f8ff", 150), [("cottage_snow", 1), ("snowman", 3), ("pine_snow", 16), ("snow_drift", 6),
                               ("snow_drift_small", 8), ("rock_snow", 5), ("bush_snow", 5)]),
}

# Water pieces sit on the lakes of page 3 (relative to a lake's foot).
ON_LAKE = [("duck", -40, 80), ("duck", 60, 64), ("boat", 20, 40)]


def draw_pieces(painter):
    for name, (figure, _, _) in PIECES.items():
        painter.save(DECO + name + ".png", figure())


_cache = {}


def placements(page, animals, windmill):
    """The pieces of a page as (name, x, y of the foot), back to front."""
    if page in _cache:
        return _cache[page]
    seed, _, recipe = PAGES[page]
    rnd = random.Random(seed)
    road = Road()
    taken = [(x, y + 20, 60) for _, _, x, y, _ in animals]
    wx, wy = windmill
    taken += [(wx, wy + 80, 120), (wx, wy + 150, 115)]
    taken += [(x, y, max(fw, fh) * 0.5) for x, y, fw, fh, *_ in fields()]
    out = []
    for name, count in recipe:
        _, w, h = PIECES[name]
        for _ in range(count):
            for _ in range(600):
                # a lake may run off the screen's side; other pieces stay on it
                spill = -0.2 * w if name.startswith("lake") else w * 0.25
                x = rnd.uniform(spill, map_path.PAGE_W - spill)
                y = rnd.uniform(40, map_path.PAGE_H - 40)
                if _fits(road, taken, x, y, w, h, name):
                    out.append((name, x, y))
                    taken.append((x, y + h / 2, max(w, h) * 0.45))
                    if name.startswith("lake"):
                        k = w / 300.0
                        for piece, dx, dy in ON_LAKE:
                            out.append((piece, x + dx * k, y + dy * k))
                    break
    out.sort(key=lambda p: -p[2])
    _cache[page] = out
    return out


def _fits(road, taken, x, y, w, h, name):
    # Keep the whole piece off the road (by its corners and middle) and off the river.
    probes = [(x + dx, y + dy) for dx in (-w / 2, 0, w / 2) for dy in (0, h / 2, h)]
    gap = ROAD_HALF + 26
    if min(road.distance(px, py) for px, py in probes) < gap:
        return False
    if any(abs(py - river_y(px)) < 60 for px, py in probes):
        return False
    # Stay off the tops and bottoms of the page: the wrap is not mirrored here.
    if y < 30 or y + h > map_path.PAGE_H - 30:
        return False
    r = max(w, h) * 0.45
    for tx, ty, tr in taken:
        if math.hypot(tx - x, ty - (y + h / 2)) < tr + r:
            return False
    return True


def veil(painter, page, animals):
    """A soft colour laid over a page's meadow at a third of its size, clear on the road."""
    tint = PAGES[page][1]
    if not tint:
        return None
    colour, alpha = tint
    s = 3.0
    w, h = int(map_path.PAGE_W / s), int(math.ceil(map_path.PAGE_H / s))
    road = map_path.road_points(-200, map_path.PAGE_H + 200, 6.0)
    path = "M " + " L ".join("%.1f,%.1f" % (x / s, (map_path.PAGE_H - y) / s) for x, y in road)
    mask = ["(", "-size", "%dx%d" % (w, h), "xc:gray%d" % int(alpha / 2.55), "-fill", "none", "-stroke", "black",
            "-strokewidth", (ROAD_HALF + 40) * 2 / s, "-draw", "path '%s'" % path, "-stroke", "none",
            "-fill", "black"]
    for _, _, x, y, _ in animals:
        mask += ["-draw", "circle %.1f,%.1f %.1f,%.1f" % (x / s, (map_path.PAGE_H - y) / s, x / s,
                                                           (map_path.PAGE_H - y) / s + 60 / s)]
    mask += ["-blur", "0x8", ")"]
    name = "images/map/veil_%d.png" % page
    painter.save(name, ["-size", "%dx%d" % (w, h), "xc:%s" % colour] + mask +
                 ["-alpha", "off", "-compose", "copyopacity", "-composite"])
    return name
