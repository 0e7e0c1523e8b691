#!/usr/bin/env python3
"""The layouts of the map's small reward dialogs: the free gift's offer and
collect panels (layer_watch, layer_watch_collect), the rating prompt
(layer_rate) and the achievements list (layer_achievements). Built from the
pictures the other art scripts draw, in the same style as the map's dialogs
(map_layouts). Node names are the contract with the code.

    python3 tools/art/gift_layouts.py [--out assets/layouts]
"""

import argparse
import os

from map_layouts import BODY, BROWN, OUTLINE, TITLE, brown, button, caption, dim_panel, label, node, open_close
from map_layouts import panel, pulse, sprite, track, write

GREEN_EDGE = [31, 90, 31, 255]
ORANGE_EDGE = [122, 62, 8, 255]
RED_EDGE = [110, 19, 12, 255]
BLUE_EDGE = [22, 52, 110, 255]
GREY = [128, 128, 128, 255]

# Coins of the 25 achievements; rows 21 … 23 carry their own wording.
ACHIEVEMENT_COINS = [5, 25, 37, 62, 100, 150, 225, 37, 12, 25, 50, 75, 100, 150, 200, 37, 20, 75, 100, 150, 50, 75,
                     100, 50, 62]
STAR_TOTALS = {21: "100 stars\nin all levels", 22: "200 stars\nin all levels", 23: "300 stars\nin all levels"}
# The level each of the first seven achievements is won on, shown on its trophy.
LEVELS = {1: 1, 2: 9, 3: 20, 4: 39, 5: 65, 6: 99, 7: 128}
ROW_HEIGHT = 118


def dialog_frame(ribbon, title, edge, size=(600, 760), title_y=None):
    """The cream panel, its ribbon title and the round close button."""
    w, h = size
    top = h / 2 - 20
    return [
        sprite("deco_bg", "images/panel_tall.png", [0, 0], [w, h]),
        sprite("deco_ribbon", ribbon, [0, top], [500, 104]),
        caption("text_title", title, [0, title_y if title_y is not None else top + 10], 44, edge, 3),
        button("btn_close", "images/btn_close.png", [w / 2 - 32, top - 10], [72, 72]),
    ]


def watch(folder):
    action = node("action_node", [360, 640], dialog_frame("images/ribbon_blue.png", "Free Gifts!", BLUE_EDGE) + [
        sprite("deco_rays", "images/light_rays.png", [0, 120], [420, 420], opacity=140),
        sprite("deco_tv", "images/map/btn_watch.png", [0, 130], [190, 190]),
        brown("text_des", "Watch a video to get\nfree coins!", [0, -90], 32),
        button("btn_watch", "images/btn_green.png", [0, -250], [280, 104], [
            caption("text", "Watch", [140, 56], 42, GREEN_EDGE, 3, font=BODY)]),
    ])
    root = node("layer_watch", None, [dim_panel(), action], size=[720, 1280])
    tracks = open_close(65, (190, 210)) + [pulse("btn_watch", 65, 125, 1.08),
                                           track("deco_rays", "rotation", [[0, 0], [210, 50]])]
    write(folder, "layer_watch", root, {"duration": 210, "tracks": tracks})


def watch_collect(folder):
    action = node("action_node", [360, 640], [
        sprite("deco_bg", "images/panel_medium.png", [0, 0], [560, 620]),
        sprite("deco_ribbon", "images/ribbon_gold.png", [0, 290], [440, 100]),
        caption("deco_title", "+", [0, 300], 44, ORANGE_EDGE, 3),
        sprite("deco_glow", "images/light_glow.png", [0, 150], [240, 220], opacity=170),
        sprite("deco_coins", "images/img_common/coins.png", [-40, 150], [110, 110]),
        label("game_gold_mub", "5", [40, 150], 64, TITLE, [255, 214, 90, 255], (ORANGE_EDGE, 4), anchor=[0, 0.5],
              align="left"),
        brown("text_des", "Thanks for watching the\nvideo! collect the free gift\nand keep playing!", [0, -40], 28),
        button("btn_watch", "images/btn_orange.png", [0, -200], [280, 104], [
            caption("text", "Collect", [140, 56], 42, ORANGE_EDGE, 3, font=BODY)]),
    ])
    root = node("layer_watch_collect", None, [dim_panel(), action], size=[720, 1280])
    write(folder, "layer_watch_collect", root, {"duration": 110, "tracks": open_close(65, (90, 110))})


def rate(folder):
    stars = [sprite("deco_star%d" % k, "images/star_twinkle.png", [-150 + 75 * k, 0], [64, 64]) for k in range(5)]
    action = node("acion_node", [360, 640], [
        sprite("deco_bg", "images/panel_tall.png", [0, 0], [600, 820]),
        sprite("deco_ribbon", "images/ribbon_gold.png", [0, 380], [500, 104]),
        caption("text_title", "Enjoying", [0, 404], 34, ORANGE_EDGE, 3),
        caption("text_title1", "Tablora?", [0, 368], 34, ORANGE_EDGE, 3),
        button("btn_close", "images/btn_close.png", [268, 370], [72, 72]),
        node("reneging_bg", [0, 180], [
            sprite("deco_glow", "images/light_glow.png", [0, 0], [260, 240], opacity=160),
            node("node_ani_pos", [0, 0])]),
        node("deco_stars", [0, 40], stars),
        brown("text_des1", "5-Star ratings from you encourage", [0, -40], 26),
        brown("text_des2", "us to provide more great contents!", [0, -76], 26),
        brown("text_how", "How would you rate us?", [0, -130], 30),
        button("btn_1_4_star", "images/btn_blue.png", [-135, -270], [240, 96], [
            caption("text", "1-2 Star", [120, 52], 34, BLUE_EDGE, 3, font=BODY)]),
        button("bnt_5star", "images/btn_green.png", [135, -270], [240, 96], [
            caption("text", "3-5 Star", [120, 52], 34, GREEN_EDGE, 3, font=BODY)]),
    ])
    root = node("layer_rate", None, [dim_panel(), action], size=[720, 1280])
    tracks = open_close(65, (190, 210), "acion_node") + [
        track("btn_close", "rotation", [[65, 0], [95, 0], [105, -12], [115, 10], [125, 0]]),
        pulse("bnt_5star", 65, 125, 1.06),
    ]
    write(folder, "layer_rate", root, {"duration": 210, "tracks": tracks})


def achievement_row(n, y):
    wording = STAR_TOTALS.get(n, "")
    return node("Receive%d" % n, [0, y], [
        sprite("deco_row", "images/row_plate.png", [250, 0], [500, 104]),
        sprite("deco_trophy", "images/map/btn_ranking.png", [46, 0], [72, 72]),
        *([label("deco_level", str(LEVELS[n]), [46, -26], 26, TITLE, [255, 255, 255, 255], (OUTLINE, 3))]
          if n in LEVELS else []),
        brown("text", wording, [180, 0], 24),
        node("reward2", [330, 0], [
            sprite("deco_coin", "images/img_common/coins.png", [-30, 0], [40, 40]),
            label("ach_gold_mub", str(ACHIEVEMENT_COINS[n - 1]), [-6, 0], 32, TITLE, [255, 214, 90, 255],
                  (ORANGE_EDGE, 3), anchor=[0, 0.5], align="left")]),
        button("btn_receive", "images/btn_green.png", [435, 0], [120, 64], [
            caption("receive", "receive", [60, 35], 26, GREEN_EDGE, 2, font=BODY)],
               disabled="images/btn_grey.png", tag=n),
        sprite("completed_38", "images/icon_yes.png", [435, 0], [64, 64], visible=False),
    ])


def achievements(folder):
    rows = [achievement_row(n, (25 - n) * ROW_HEIGHT + ROW_HEIGHT / 2) for n in range(1, 26)]
    scroll = {"type": "scrollview", "name": "scrollview", "position": [-250, -330], "size": [500, 620],
              "innerSize": [500, 25 * ROW_HEIGHT], "direction": "vertical", "scrollBar": False,
              "children": rows}
    action = node("action_node", [360, 640], dialog_frame("images/ribbon_gold.png", "Achievements", ORANGE_EDGE,
                                                           (620, 960)) + [
        node("add_gold", [0, 360], [
            sprite("deco_capsule", "images/map/capsule.png", [0, 0], [260, 56]),
            sprite("deco_coin", "images/img_common/coins.png", [-100, 0], [50, 50]),
            label("game_gold_mub", "0", [0, 0], 30, BODY, [255, 255, 255, 255], (OUTLINE, 2)),
            button("game_gold", "images/btn_add.png", [112, 0], [52, 52])]),
        label("num_complete", "0/25", [0, -390], 34, TITLE, [255, 214, 90, 255], (ORANGE_EDGE, 3)),
        scroll,
    ])
    root = node("layer_achievements", None, [dim_panel(), action], size=[720, 1280])
    write(folder, "layer_achievements", root, {"duration": 110, "tracks": open_close(65, (90, 110))})


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "layouts"))
    folder = os.path.abspath(parser.parse_args().out)
    for build in (watch, watch_collect, rate, achievements):
        build(folder)


if __name__ == "__main__":
    main()
