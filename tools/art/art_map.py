"""The level map: its landscape pages, the map animals' still pictures, the
level buttons and side buttons, and the header of the level-slot positions
(map/MapPage0Slots.h) written from the road of map_path.py."""

import os

import art_map_figures
import art_map_land
import art_map_pages
import art_map_ui
import map_layouts
import map_path

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

TILE_H = 1024
# The map animals on each of the two animal layers (page coordinates):
# placeholder name, skeleton folder, x, y, mirrored.
ANIMALS = [
    ("mup_flower_1", "mup_flower", 112, 470, False),
    ("mup_flower_2", "mup_flower", 628, 1150, False),
    ("mup_Scarecrow", "mup_Scarecrow", 560, 1915, False),
    ("mup_pig", "mup_pig", 205, 1395, False),
    ("mup_watermelon_2", "mup_watermelon", 170, 2560, False),
    ("mup_watermelon", "mup_watermelon", 170, 2560, False),
    ("mup_pumpkin_2", "mup_pumpkin", 455, 1800, False),
    ("mup_pumpkin", "mup_pumpkin", 455, 1800, False),
    ("bee_1", "bee", 165, 560, True),
    ("bee_2", "bee", 585, 1225, False),
    ("sheep_1", "sheep", 470, 3005, False),
    ("sheep_2", "sheep", 575, 3070, True),
    ("sheep_3", "sheep", 610, 2950, True),
    ("sheep_4", "sheep", 505, 3160, True),
    ("sheep_5", "sheep", 615, 3200, True),
    ("dog", "dog", 395, 3125, False),
    ("butterfly", "butterfly", 170, 3720, False),
    ("mole", "mole", 560, 4250, False),
]
WINDMILL = (585, 760)  # the tower's foot


def tiles():
    out, y = [], 0
    i = 0
    while y < map_path.PAGE_H:
        h = min(TILE_H, map_path.PAGE_H - y)
        out.append(("images/map/bg_%d.jpg" % i, y, h))
        y += h
        i += 1
    return out


def animals(layer):
    # Placeholders: the code puts each animal's skeleton where its node stands.
    kids = [map_layouts.node(name, [x, y]) for name, folder, x, y, mirrored in ANIMALS]
    wx, wy = WINDMILL
    # The sails ("wind_", turned by the code) must be a direct child of the layer.
    kids[0:0] = [map_layouts.sprite("deco_windmill", "images/map/windmill.png", [wx, wy], anchor=[0.5, 0]),
                 map_layouts.sprite("wind_", "images/map/windmill_sails.png", [wx, wy + 150])]
    return kids


def decorations(page, veil=None):
    kids = []
    if veil:
        kids.append(map_layouts.sprite("deco_veil", veil, [0, 0], [map_path.PAGE_W, map_path.PAGE_H], anchor=[0, 0]))
    for i, (name, x, y) in enumerate(art_map_pages.placements(page, ANIMALS, WINDMILL)):
        kids.append(map_layouts.sprite("deco_%s_%d" % (name, i), art_map_pages.DECO + name + ".png",
                                       [round(x, 1), round(y, 1)], anchor=[0.5, 0]))
    return kids


def draw_map(painter):
    map_path.check()
    map_path.write_header(os.path.join(REPO, "map", "MapPage0Slots.h"))
    tiles_made = art_map_land.draw_sheet(painter)
    assert [t[0] for t in tiles_made] == [t[0] for t in tiles()]
    art_map_pages.draw_pieces(painter)
    clear = ANIMALS + [("windmill", "", WINDMILL[0], WINDMILL[1] + 90, False)]
    veils = {p: art_map_pages.veil(painter, p, clear) for p in art_map_pages.PAGES}
    art_map_ui.draw_level_buttons(painter)
    art_map_ui.draw_status_bar(painter)
    art_map_ui.draw_side_buttons(painter)
    art_map_ui.draw_dialog_pieces(painter)
    painter.save("images/map/windmill.png", art_map_figures.windmill_tower())
    painter.save("images/map/windmill_sails.png", art_map_figures.windmill_sails())
    layouts = os.path.join(painter.root, "..", "layouts")
    art = {"tiles": tiles(), "animals": animals, "decorations": lambda p: decorations(p, veils[p])}
    map_layouts.level_item(layouts)
    map_layouts.scene_level(layouts, art)
    map_layouts.side_button_files(layouts)
    map_layouts.dialogs(layouts)

