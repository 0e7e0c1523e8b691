"""The layouts of the star chest, the prize boxes and the piggy bank:
layer_game_treasure_box, layer_chose_boxes (nested in the map's scene),
layer_game_piggy_bank and layer_game_piggy_bank_buy_success, and the
particle files of the chest (bar_star, box_star). Written as JSON into
assets/layouts/ and assets/res/particle/; node names are the contract with
the code, everything else follows the pictures of art_chest.

Places the code sets itself, in screen units: the chest of the opening page
at (360, 650), a revealed reward rising from (360, 675) to (360, 965), the
rewards lined up at y 300 (then 380), the prize-box chests at x 198, 360,
522 and y 790."""

import json
import os

from map_layouts import (BODY, BROWN, OUTLINE, TITLE, _node, brown, button, caption, dim_panel, node, panel,
                         sprite, track, write)

RED_EDGE = [110, 19, 12, 255]
BLUE_EDGE = [23, 50, 100, 255]
GREEN_EDGE = [31, 90, 31, 255]
ORANGE_EDGE = [122, 62, 8, 255]
GREY_EDGE = [70, 70, 70, 255]
PINK_EDGE = [120, 30, 70, 255]

# The reward icons by item type 1 ... 6 (coins, joker prop, shuffle prop,
# Turnover, Reserve, Joker booster).
TOOLS = ["images/chest/tool_coins.png", "images/hud/btn_joker.png", "images/hud/btn_shuffle.png",
         "images/map/booster_turnover.png", "images/map/booster_reserve.png", "images/map/booster_joker.png"]
TOOL_SIZES = [[120, 120], [104, 104], [104, 104], [126, 126], [126, 126], [126, 126]]


def pop(node_path, open_end, close):
    """Grow past full size and settle; shrink away on closing."""
    return track(node_path, "scale", [[0, 0, 0], [int(open_end * 0.6), 1.1, 1.1], [open_end, 1, 1],
                                      [close[0], 1, 1], [close[1], 0, 0]])


def fade(node_path, close, open_end=20):
    return track(node_path, "opacity", [[0, 0], [open_end, 255], [close[0], 255], [close[1], 0]])


def close_button_loop(path="btn_close", start=65, end=125):
    return [track(path, "scale", [[start, 1, 1], [start + 30, 1.12, 1.12], [end, 1, 1]]),
            track(path, "rotation", [[start, 0], [start + 30, 0], [start + 40, -12], [start + 50, 10],
                                     [end - 5, 0], [end, 0]])]


# --- the star chest ----------------------------------------------------------

def treasure_box(folder):
    indro = node("node_indro", [0, -112], [
        brown("tx_collect", "Collect", [-52, 2], 40, anchor=[1, 0.5], align="right"),
        caption("tx_star_num", "20", [-12, 2], 40, OUTLINE, 3, font=BODY),
        brown("tx_star", "stars", [76, 2], 32, anchor=[0, 0.5], align="left"),
        brown("tx_indro", "from levels to open!", [0, -70], 30),
    ])
    # The info page; the opening page shows only the glow, the chest and the
    # rewards.
    info = node("game_node_", [0, 0], [
        sprite("deco_bg", "images/panel_tall.png", [0, -20], [600, 820]),
        sprite("deco_plate", "images/chest/info_plate.png", [0, 96], [470, 300]),
        sprite("deco_row", "images/row_plate.png", [0, -110], [470, 72]),
        sprite("deco_star", "images/hud/star_small.png", [40, -108], [52, 52]),
        indro,
        button("btn_collect", "images/btn_green.png", [0, -316], [290, 110], [
            caption("tx_continue", "Continue", [145, 58], 44, GREEN_EDGE, 4)]),
        sprite("deco_ribbon", "images/ribbon_blue.png", [0, 378], [520, 108]),
        caption("tx_title", "Star Chest", [0, 388], 46, BLUE_EDGE, 3, font=TITLE),
        button("btn_close", "images/btn_close.png", [266, 360], [72, 72]),
    ])
    # The glow behind the chest in both modes, over the info page's panel;
    # the info page's chest over the glow: its figure stands 216 units (270 at
    # its scale 0.8) above "box_ani_pos".
    game = node("game_node", [360, 640], [
        info,
        _node("sprite", "img_light", None, image="images/light_rays.png", position=[-56.58, 87.3], size=[440, 440],
              anchor=[0.5 - 56.58 / 440, 0.5], opacity=190, color=[255, 236, 170], z=1),
        node("box_ani_pos", [0, -146], z=2),
    ])
    tools = []
    for t, (image, size) in enumerate(zip(TOOLS, TOOL_SIZES), 1):
        tools.append(node("tool_%d" % t, [360, 675], [
            sprite("light", "images/light_rays.png", [0, 0], [300, 300], opacity=210, color=[255, 230, 150], z=-1),
            sprite("deco_icon", image, [0, 0], size),
            caption("tx_num", "+1", [44, -48], 40, OUTLINE, 4, font=BODY),
        ], visible=False, z=3))
    # The chest's figures draw the chest; the button is only where it is touched.
    chest = button("btn_box_open", "", [360, 650], [300, 256], [
        _node("particle", "particle_star", None, file="particle/box_star.plist", position=[150, 150], z=2),
        node("panel", [0, 0], [
            sprite("deco_badge", "images/chest/count_badge.png", [150, 70], [84, 84]),
            caption("tx_tool_count", "3", [150, 72], 44, BLUE_EDGE, 4, font=BODY)], z=3),
    ], z=2)
    opening = node("game_node_open", [0, 0], [chest] + tools)
    root = node("layer_game_treasure_box", None, [dim_panel(), game, opening], size=[720, 1280])
    tracks = [pop("game_node", 65, (190, 210)), fade("bg_mask", (190, 210)),
              track("game_node_open", "opacity", [[0, 255], [190, 255], [210, 0]])] + close_button_loop()
    write(folder, "layer_game_treasure_box", root, {"duration": 210, "tracks": tracks})


# --- the prize boxes -----------------------------------------------------------

def chose_boxes(folder):
    chests = []
    for i, x in enumerate((-162, 0, 162)):
        chests.append(button("btn_chest%d" % i, "images/chest/prize_closed.png", [x, 150], [150, 134], tag=i,
                             disabled="images/chest/prize_closed.png"))
        chests.append(sprite("chest_%d" % i, "images/chest/prize_open.png", [x, 160], [150, 154], visible=False))
    rewards = []
    for name, image, x in (("coin", "images/chest/tool_coins.png", -150), ("joker", "images/hud/btn_joker.png", 0),
                           ("shuffle", "images/hud/btn_shuffle.png", 150)):
        rewards.append(node(name, [x, -40], [
            sprite("deco_plate", "images/map/booster_slot.png", [0, 0], [130, 120]),
            sprite("deco_icon", image, [0, 6], [86, 86]),
            caption("num", "1", [38, -38], 32, OUTLINE, 3, font=BODY)], visible=False))
    action = node("action_node", [360, 640], [
        sprite("deco_bg", "images/panel_tall.png", [0, 30], [600, 700]),
        sprite("deco_rays", "images/light_rays.png", [0, 150], [520, 420], opacity=120, color=[255, 236, 170]),
        sprite("deco_ribbon", "images/ribbon_gold.png", [0, 362], [520, 108]),
        caption("text_title", "Prize Chest", [0, 372], 46, ORANGE_EDGE, 3, font=TITLE),
        brown("text_des", "Pick a chest!", [0, 262], 36),
        *chests,
        *rewards,
        button("btn_take", "images/btn_green.png", [0, -212], [270, 104], [
            caption("text", "Take", [135, 56], 46, GREEN_EDGE, 4)], visible=False),
    ])
    catch = panel("touch_catch", [720, 1280], backgroundColor=[0, 0, 0], backgroundOpacity=176, opacity=0)
    root = node("layer_chose_boxes", None, [catch, action], size=[720, 1280])
    tracks = [
        track("action_node", "scale", [[0, 0, 0], [48, 1.1, 1.1], [80, 1, 1], [90, 1, 1], [113, 0, 0]]),
        track("touch_catch", "opacity", [[0, 0], [25, 255], [90, 255], [113, 0]]),
        track("deco_rays", "rotation", [[0, 0], [113, 40]]),
    ]
    write(folder, "layer_chose_boxes", root, {"duration": 113, "tracks": tracks})


# --- the piggy bank -------------------------------------------------------------

def piggy_bank(folder):
    collect = button("btn_collect", "images/btn_orange.png", [0, -344], [300, 110], [
        caption("tx_collect", "Collect", [100, 58], 40, ORANGE_EDGE, 4),
        caption("tx_cost", "$2.99", [220, 58], 36, ORANGE_EDGE, 3, font=BODY),
        caption("tx_collect_gray", "Collect", [100, 58], 40, GREY_EDGE, 4, visible=False),
        caption("tx_cost_gray", "$2.99", [220, 58], 36, GREY_EDGE, 3, font=BODY, visible=False),
    ], disabled="images/btn_grey.png")
    main = node("piggy_bank_node_1", [0, 0], [
        node("top_panel", [0, 262], [
            sprite("deco_capsule", "images/map/capsule.png", [0, 0], [260, 64]),
            sprite("deco_coin", "images/img_common/coins.png", [-104, 2], [58, 58]),
            caption("tx_collect_gold", "0", [14, 0], 38, OUTLINE, 3, font=BODY)]),
        caption("tx_piggy_bank_full", "Piggy Bank Full!", [0, -118], 40, RED_EDGE, 4, visible=False),
        brown("tx_indro", "Gather at least 300 gold\nto open the piggy bank and\ncollect all that is inside.",
              [0, -212], 27),
        collect,
    ], visible=False)
    first = node("piggy_bank_node_2", [0, 0], [
        caption("tx_got_piggy_bank", "You got a Piggy Bank!", [0, -122], 40, PINK_EDGE, 4),
        brown("tx_indro", "Win stars to gain\nextra Gold Bars in your\nPiggy Bank! Collect your\nearnings anytime.",
              [0, -268], 28),
    ], visible=False)
    game = node("game_node", [360, 640], [
        sprite("deco_bg", "images/panel_tall.png", [0, -10], [600, 900]),
        sprite("deco_rays", "images/light_rays.png", [0, 80], [460, 420], opacity=110, color=[255, 200, 220]),
        # The pig's figure stands at (0, -150) in it, its middle 171 units above.
        node("piggy_ani_pos", [-14, 19]),
        main,
        first,
        sprite("deco_ribbon", "images/piggy/ribbon_pink.png", [0, 420], [520, 108]),
        caption("tx_title", "Piggy Bank", [0, 430], 46, PINK_EDGE, 3, font=TITLE),
        button("btn_close", "images/btn_close.png", [268, 404], [72, 72]),
    ])
    root = node("layer_game_piggy_bank", None, [dim_panel(), game], size=[720, 1280])
    tracks = [pop("game_node", 65, (190, 210)), fade("bg_mask", (190, 210)),
              track("deco_rays", "rotation", [[0, 0], [210, 50]])] + close_button_loop()
    write(folder, "layer_game_piggy_bank", root, {"duration": 210, "tracks": tracks})


def piggy_success(folder):
    first = node("node_success_1", [0, 0], [
        button("btn_piggy", "images/piggy/piggy_big.png", [0, 40], [330, 275], [
            sprite("deco_hammer", "images/piggy/hammer.png", [300, 236], [150, 150], rotation=-20)]),
        sprite("deco_hand", "img/finger.png", [120, -90], [96, 110]),
    ], visible=False)
    second = node("node_success_2", [0, 0], [
        sprite("deco_broken", "images/piggy/piggy_broken.png", [0, 70], [360, 260]),
        node("deco_amount", [0, -150], [
            sprite("deco_capsule", "images/map/capsule.png", [0, 0], [300, 80]),
            sprite("deco_coin", "images/img_common/coins.png", [-118, 2], [70, 70]),
            caption("gold_num", "0", [16, 0], 48, OUTLINE, 4, font=BODY)]),
    ], visible=False)
    game = node("game_node", [360, 640], [
        sprite("deco_rays", "images/light_rays.png", [0, 60], [640, 640], opacity=200, color=[255, 226, 140]),
        sprite("deco_glow", "images/light_glow.png", [0, 60], [460, 460], opacity=200),
        first,
        second,
    ])
    root = node("layer_game_piggy_bank_buy_success", None, [dim_panel(), game], size=[720, 1280])
    tracks = [pop("game_node", 65, (190, 210)), fade("bg_mask", (190, 210)),
              track("deco_rays", "rotation", [[0, 0], [210, 70]]),
              track("deco_hand", "position", [[0, 120, -90], [20, 120, -90], [35, 100, -66], [50, 120, -90],
                                              [65, 100, -66]])]
    write(folder, "layer_game_piggy_bank_buy_success", root, {"duration": 210, "tracks": tracks})


def particles(res):
    folder = os.path.join(res, "particle")
    os.makedirs(folder, exist_ok=True)
    for name, doc in (("bar_star", {"duration": 0.6, "texture": "images/chest/star_burst.png"}),
                      ("box_star", {"texture": "images/chest/sparkles.png"})):
        with open(os.path.join(folder, name + ".plist"), "w") as f:
            json.dump(doc, f)
            f.write("\n")


def write_all(layouts, res):
    treasure_box(layouts)
    chose_boxes(layouts)
    piggy_bank(layouts)
    piggy_success(layouts)
    particles(res)
