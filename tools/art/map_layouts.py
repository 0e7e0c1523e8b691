"""The map's layout files: the map scene (scene_level), its level button
(node_level_item), the side buttons with their loops and the map's dialogs
(level start, locked booster, lives, planet gift). Written as JSON into
assets/layouts/ (format in assets/layouts/README.md); node names are the
contract with the code, everything else follows the pictures of art_map.

Coordinates the code relies on are listed in assets/layouts/README.md
("The level map")."""

import json
import math
import os

import map_path

BROWN = [122, 69, 32, 255]
WHITE = [255, 255, 255, 255]
OUTLINE = [59, 36, 18, 255]
BODY = "junegull.ttf"
TITLE = "CoopaBlacka.ttf"

# Screen places of the map's fixed parts (design units, origin bottom-left).
STATUS_Y = 1184          # bottom edge of the status bar (96 high)
SIDE_Y = 170             # the side columns' parents ("level_setting", "level_bottom")
RIGHT_X = 652            # right column (starter pack, video, ranking, planet gift)
LEFT_X = 66              # left column (rate, piggy bank)
CHEST_BAR = (576.72, 1089.73)  # where the code puts "level_top_ui_box"
LEVEL_ITEM_SCALE = 1.2   # the level node's scale (its button is 71 x 61)
PAGES = 5


# --- node helpers ----------------------------------------------------------

def _node(kind, name, children=None, **fields):
    n = {"type": kind, "name": name}
    for k, v in fields.items():
        if v is not None:
            n[k] = v
    if children:
        n["children"] = children
    return n


def node(name, pos=None, children=None, **kw):
    return _node("node", name, children, position=pos, **kw)


def sprite(name, image, pos=None, size=None, children=None, **kw):
    return _node("sprite", name, children, image=image, position=pos, size=size, **kw)


def label(name, string, pos, size=30, font=BODY, colour=None, outline=None, align="center", **kw):
    fields = dict(text=string, font=font, fontSize=size, hAlign=align, vAlign="center", position=pos,
                  textColor=colour or WHITE)
    if outline:
        fields["outline"] = {"color": outline[0], "size": outline[1]}
    fields.update(kw)
    return _node("text", name, None, **fields)


def caption(name, string, pos, size=34, edge=OUTLINE, width=3, font=TITLE, **kw):
    """White text with a dark outline."""
    return label(name, string, pos, size, font, WHITE, (edge, width), **kw)


def brown(name, string, pos, size=28, **kw):
    return label(name, string, pos, size, BODY, BROWN, **kw)


def button(name, image, pos, size=None, children=None, pressed=None, disabled=None, **kw):
    return _node("button", name, children, image=image, pressedImage=pressed or image,
                 disabledImage=disabled, position=pos, size=size, **kw)


def panel(name, size, pos=None, children=None, **kw):
    return _node("panel", name, children, size=size, position=pos, **kw)


def nested(name, file, pos, **kw):
    return _node("layout", name, None, file=file, position=pos, **kw)


def track(node_path, prop, keys):
    return {"node": node_path, "property": prop, "keys": keys}


def pulse(node_path, start, end, peak=1.06, base=1.0):
    mid = (start + end) // 2
    return track(node_path, "scale", [[start, base, base], [mid, peak, peak], [end, base, base]])


def write(folder, name, root, timeline=None):
    doc = {"version": 1, "root": root}
    if timeline:
        doc["timeline"] = timeline
    with open(os.path.join(folder, name + ".json"), "w") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def dim_panel(name="bg_mask", opacity=176):
    # Not touch-enabled: the dialogs are built hidden and claim touches with their own listener.
    return panel(name, [720, 1280], backgroundColor=[0, 0, 0], backgroundOpacity=opacity, opacity=0)


def open_close(open_end=65, close=None, node_path="action_node", mask="bg_mask"):
    """The usual dialog pop: grow past full size and settle, later shrink away."""
    keys = [[0, 0, 0], [40, 1.1, 1.1], [open_end, 1, 1]]
    fade = [[0, 0], [20, 255]]
    if close:
        keys += [[close[0], 1, 1], [close[1], 0, 0]]
        fade += [[close[0], 255], [close[1], 0]]
    return [track(node_path, "scale", keys), track(mask, "opacity", fade)]


# --- the level button ------------------------------------------------------

STAR_SLOTS = [("game_level_star", (-1, 13.92), 0.21), ("game_level_star1", (35.5, 4.36), 0.25),
              ("game_level_star2", (72, 13.92), 0.21)]


def level_item(folder):
    w, h = 71, 61
    kids = [sprite("sprite_cur", "images/map/level_cur.png", [w / 2, h / 2 + 2], [108, 98], visible=False)]
    kids += [sprite(n, "img/star.png", list(p), scale=s, visible=False) for n, p, s in STAR_SLOTS]
    kids += [sprite("sprite_lock", "images/map/level_lock.png", [w / 2, h / 2], [w, h], visible=False),
             caption("num", "1", [w / 2, h / 2 + 5], 30, OUTLINE, 3)]
    # The stars hang on the stone's lower rim, in front of the number.
    kids = [kids[0], kids[4], kids[5], kids[1], kids[2], kids[3]]
    btn = button("btn_level", "img/stage_btn_1.png", [0, 0], [w, h], kids,
                 disabled="img/stage_btn_1.png", swallowTouches=False)
    write(folder, "node_level_item", node("node_level_item", None, [btn], scale=LEVEL_ITEM_SCALE))


# --- the map scene ----------------------------------------------------------

def status_bar():
    y = 48
    kids = [sprite("deco_bar", "images/map/status_bar.png", [360, 48], [720, 110])]
    # stars
    kids += [sprite("deco_star_capsule", "images/map/capsule.png", [128, y], [170, 50]),
             sprite("deco_star", "images/hud/star_small.png", [54, y + 2], [52, 52]),
             caption("star_num", "0", [140, y], 30, OUTLINE, 3, font=BODY)]
    # lives
    heart = sprite("game_level_heart", "images/map/heart.png", [282, y + 2], [66, 60], [
        caption("num", "5", [33, 32], 30, [140, 20, 24, 255], 3),
        sprite("sprite_unlimited", "images/map/unlimited.png", [33, 32], [46, 28], visible=False)])
    kids += [sprite("deco_heart_capsule", "images/map/capsule.png", [368, y], [180, 50]), heart,
             caption("num_time", "15:00", [384, y], 28, OUTLINE, 3, font=BODY, visible=False),
             caption("tx_full", "Full", [384, y], 28, OUTLINE, 3, font=BODY),
             button("btn_add_lives", "images/btn_add.png", [464, y], [50, 50])]
    # coins
    kids += [sprite("deco_coin_capsule", "images/map/capsule.png", [604, y], [190, 50]),
             sprite("deco_coin", "images/img_common/coins.png", [524, y + 1], [54, 54]),
             caption("gold_num", "0", [606, y], 30, OUTLINE, 3, font=BODY),
             button("btn_add_gold", "images/btn_add.png", [686, y], [50, 50])]
    return node("status_bar", [0, STATUS_Y], kids, size=[720, 96])


def map_page(p, decorations, extra):
    kids = []
    if decorations:
        kids.append(node("deco_page%d" % p, [0, 0], decorations, z=3))
    kids += extra
    return node("node_maps%d" % p, [0, map_path.PAGE_H * (p - 1)], kids)


def background_sheet(name, tiles, y, z):
    kids = [sprite("%s_%d" % (name, i), image, [0, ty], [720, th], anchor=[0, 0])
            for i, (image, ty, th) in enumerate(tiles)]
    return node(name, [0, y], kids, z=z)


def animal_layer(name, animals, y):
    return node(name, [0, y], animals, z=6)


def level_items(slots):
    out = []
    for k in range(28):
        x, y = slots[k]
        out.append(nested("node_level_item%d" % (k + 1), "node_level_item.csb", [x, y]))
    return out


def prize_boxes(slots):
    """Beside the road between the prize-box level and the next one."""
    out = []
    for k, level in enumerate((8, 13, 21, 33)):
        (x0, y0), (x1, y1) = slots[level - 1], slots[level]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        dx, dy = x1 - x0, y1 - y0
        d = math.hypot(dx, dy)
        nx, ny = -dy / d, dx / d
        if (mx + nx * 80) < 110 or (mx + nx * 80) > 610:
            nx, ny = -nx, -ny
        out.append(sprite("box%d" % k, "level_scene/box.png", [round(mx + nx * 82, 1), round(my + ny * 82, 1)],
                          z=8, scale=0.8))
    return out


def side_buttons():
    right = node("level_setting", [0, SIDE_Y], [
        button("btn_planet_gift", "images/map/btn_base_green.png", [RIGHT_X, 392], [104, 104], [
            node("planet_gift", [52, 56])]),
        nested("btn_starter_pack", "node_btn_starter_pack.csb", [RIGHT_X, 245]),
        nested("btn_watch", "node_btn_watch.csb", [RIGHT_X, 98]),
        button("btn_ranking_list", "images/map/btn_ranking.png", [RIGHT_X, -37], [104, 104]),
    ])
    piggy = button("btn_piggy_bank", "images/map/btn_base_pink.png", [LEFT_X, 159.72], [104, 104], [
        node("ic_piggy", [24, 35]),
        sprite("deco_capsule", "images/map/capsule.png", [52, 6], [96, 32]),
        sprite("img_gold", "images/img_common/coins.png", [18, 7], [30, 30]),
        caption("tx_gold_num", "0", [60, 6], 22, OUTLINE, 2, font=BODY),
        sprite("shape_redcircular", "images/map/red_glow.png", [92, 92], [44, 44]),
    ], visible=False)
    bx, by = CHEST_BAR
    # At rest the bar stands at 1.1 (it bounces to 1.2 as stars arrive).
    chest_bar = button("level_top_ui_box", "images/map/chest_bar.png", [bx, by - SIDE_Y], [236, 66], [
        _node("loadingbar", "loadingbar", None, image="images/map/chest_bar_fill.png", position=[108, 31],
              size=[156, 24], percent=0),
        sprite("deco_star", "images/hud/star_small.png", [48, 43], [46, 46]),
        caption("star_num", "0 / 20", [110, 31], 22, OUTLINE, 2, font=BODY),
        sprite("deco_chest", "images/map/chest_icon.png", [206, 38], [78, 72]),
    ], scale=1.1)
    bottom = node("level_bottom", [0, SIDE_Y], [
        nested("btn_good", "node_btn_good.csb", [LEFT_X, 28]),
        piggy,
        chest_bar,
    ])
    return right, bottom


def scene_level(folder, art):
    slots = map_path.slots()
    page_h = map_path.PAGE_H
    page1 = [
        background_sheet("nodeBg_1", art["tiles"], 0, 1),
        background_sheet("nodeBg_2", art["tiles"], page_h, 2),
        _node("particle", "particle_current_level", None, file="particle/current_level.plist",
              position=list(slots[0]), z=4),
        node("map_level_btns", [0, 0], level_items(slots), z=5),
        animal_layer("node_ani_1", art["animals"](1), 0),
        animal_layer("node_ani_2", art["animals"](2), page_h),
    ]
    pages = [map_page(1, art["decorations"](1), page1)]
    for p in range(2, PAGES + 1):
        pages.append(map_page(p, art["decorations"](p), [node("map_level_btns", [0, 0], z=5)]))
    x0, y0 = slots[0]
    scroll = _node("scrollview", "map", pages + prize_boxes(slots) + [
        sprite("img_user", "images/map/img_user.png", [x0 + 5, y0 + 30], anchor=[0.55, 0], z=10)],
        size=[720, 1280], innerSize=[720, page_h * PAGES], direction="vertical", scrollBar=False,
        backgroundColor=[86, 160, 72])
    right, bottom = side_buttons()
    level = node("level", [0, 0], [
        node("levelNode", [0, 0], [scroll]),
        status_bar(),
        button("btn_level_setting1", "images/map/btn_menu.png", [60, 1116], [92, 92]),
        sprite("Prompt_1", "images/layer_setting/red_dot.png", [92, 1148], [34, 34], [
            caption("Prompt_mub", "1", [17, 17], 20, [120, 10, 10, 255], 2, font=BODY)], visible=False),
        node("newGameNode", [0, 0]),
    ])
    bx, by = CHEST_BAR
    stars = [sprite("starAni_%d" % (k + 1), "img/star.png", [bx - 70, by + 10], scale=s, visible=False, z=20)
             for k, s in enumerate((0.21, 0.25, 0.21))]
    extras = [
        node("layer_game_treasure_box_open", [0, 0], [
            node("game_node", [bx + 92, by - 30], [
                sprite("deco_glow", "images/light_glow.png", [0, 40], [120, 120], opacity=170),
                sprite("tip_arrow", "images/map/tip_arrow.png", [0, -36], [54, 66])])], visible=False, z=6),
        panel("btn_touch_catch", [720, 1280], visible=False),
        *stars,
        nested("layer_chose_boxes", "layer_chose_boxes.csb", [0, 0], z=10),
    ]
    root = node("scene_level", None, [node("level_all", [0, 0], [level, right, bottom] + extras)],
                size=[720, 1280])
    write(folder, "scene_level", root)


# --- side-button loops ------------------------------------------------------

def side_button_files(folder):
    write(folder, "node_btn_starter_pack", node("node_btn_starter_pack", None, [
        sprite("deco_glow", "images/light_glow.png", [0, 6], [150, 150], opacity=0, color=[255, 220, 120]),
        button("btn_starter_pack", "images/map/btn_starter_pack.png", [0, 0], [104, 104], [
            sprite("deco_capsule", "images/map/capsule.png", [52, 2], [112, 32]),
            caption("num", "32:00:00", [52, 2], 19, OUTLINE, 2, font=BODY)])]),
        {"duration": 60, "tracks": [
            track("", "scale", [[0, 1, 1], [15, 1.07, 0.95], [30, 0.97, 1.05], [45, 1.03, 0.98], [60, 1, 1]]),
            track("deco_glow", "opacity", [[0, 0], [30, 200], [60, 0]])]})
    write(folder, "node_btn_good", node("node_btn_good", None, [
        button("btn_good", "images/map/btn_good.png", [0, 0], [104, 104])]),
        {"duration": 105, "tracks": [
            track("", "rotation", [[0, 0], [60, 0], [70, -10], [80, 9], [88, -6], [96, 3], [105, 0]]),
            track("", "scale", [[0, 1, 1], [60, 1, 1], [75, 1.08, 1.08], [105, 1, 1]])]})
    write(folder, "node_btn_watch", node("node_btn_watch", None, [
        sprite("deco_glow", "images/light_glow.png", [0, 4], [150, 150], opacity=0, color=[150, 220, 255]),
        button("btn_watch", "images/map/btn_watch.png", [0, 0], [104, 104])]),
        {"duration": 135, "tracks": [
            track("", "scale", [[0, 1, 1], [20, 1.08, 1.08], [40, 1, 1], [55, 1.05, 1.05], [70, 1, 1],
                                [135, 1, 1]]),
            track("deco_glow", "opacity", [[0, 0], [20, 220], [70, 0], [135, 0]])]})


# --- the level start dialog -------------------------------------------------

BOOSTERS = [(1, "undo_6", "undo_p", "turnover"), (2, "card_c", "card_p", "reserve"), (3, "a54", "a54_p", "joker")]


def booster_button(number, taken, plain, picture, x):
    s = 150
    icon = "images/map/booster_%s" % picture
    return button("Btn_b%d" % number, "images/map/booster_slot.png", [x, -118], [s, s], [
        sprite(plain, icon + ".png", [75, 78], scale=0.61),
        sprite(taken, icon + "_on.png", [75, 78], scale=0.61, visible=False),
        sprite("game_markbg", "images/map/mark_badge.png", [128, 128], [46, 46]),
        caption("num", "0", [128, 129], 24, [110, 20, 14, 255], 3, font=BODY),
        sprite("add", "images/btn_add.png", [128, 24], [44, 44]),
        sprite("check", "images/map/booster_check.png", [122, 26], scale=0.445, visible=False),
        sprite("mask", "images/map/booster_mask.png", [75, 75], [s, s], visible=False),
        sprite("info", "images/map/padlock.png", [75, 78], [56, 66], visible=False),
    ], tag=number)


def game_target(folder):
    stars = []
    for k, (x, y, sc, rot) in enumerate(((-118, 292, 0.62, -14), (0, 312, 0.78, 0), (118, 292, 0.62, 14)), 1):
        stars.append(sprite("end_star_top_%d" % k, "images/star_slot.png", [x, y], scale=sc, rotation=rot, children=[
            sprite("end_star_top_u%d" % k, "img/star.png", [55, 55], visible=False)]))
    play = node("play", [0, -318], [
        sprite("deco_play_glow", "images/light_glow.png", [0, 0], [380, 170], opacity=0, color=[200, 255, 170]),
        button("btn_play", "images/btn_green.png", [0, 0], [300, 110], [
            caption("text", "Play", [150, 58], 50, [31, 90, 31, 255], 4)],
            disabled="images/btn_grey.png")])
    action = node("action_node", [360, 640], [
        sprite("game_target_bg", "images/map/panel_target.png", [0, 0], [620, 860]),
        sprite("sprite_hard_bg", "images/map/panel_target_hard.png", [0, 0], [620, 860], visible=False),
        *stars,
        sprite("title_top", "images/ribbon_blue.png", [0, 402], [500, 104]),
        sprite("title_hard", "images/map/ribbon_purple.png", [0, 402], [500, 104], visible=False),
        caption("text_title", "Level", [22, 412], 46, [23, 50, 100, 255], 3, anchor=[1, 0.5], align="right"),
        caption("text_level", "1", [38, 412], 50, [23, 50, 100, 255], 3, anchor=[0, 0.5], align="left"),
        button("btn_close", "images/btn_close.png", [282, 392], [72, 72]),
        sprite("deco_plate", "images/map/target_plate.png", [70, 150], [400, 200]),
        sprite("deco_pose_glow", "images/light_glow.png", [-188, 160], [220, 220], opacity=150),
        node("node_ani_pos", [-188, 150]),
        brown("text_des1", "1.Earn", [70, 214], 30),
        _node("textatlas", "text_target_score", None, text="5000", image="img/number02.png", cell=[36, 46],
              startChar="/", position=[70, 166]),
        brown("text_des2", "points", [70, 118], 30),
        brown("text_des3", "2.Remove all cards", [70, 72], 26),
        brown("text_pick", "Pick Boosters:", [0, -10], 32),
        *[booster_button(n, t, p, pic, x) for (n, t, p, pic), x in zip(BOOSTERS, (-175, 0, 175))],
        play,
    ])
    root = node("layer_game_target", None, [dim_panel(), action], size=[720, 1280])
    tracks = [
        track("action_node", "scale", [[0, 0, 0], [40, 1.1, 1.1], [65, 1, 1], [320, 1, 1], [340, 0, 0]]),
        track("bg_mask", "opacity", [[0, 0], [20, 255], [320, 255], [340, 0]]),
        # idle: the Play button breathes and its glow swells, the title star twinkles
        track("play", "scale", [[80, 1, 1], [125, 1.06, 1.06], [170, 1, 1], [215, 1.06, 1.06], [260, 1, 1]]),
        track("deco_play_glow", "opacity", [[0, 0], [80, 0], [125, 230], [170, 0], [215, 230], [260, 0]]),
        track("deco_pose_glow", "scale", [[80, 1, 1], [170, 1.12, 1.12], [260, 1, 1]]),
    ]
    write(folder, "layer_game_target", root, {"duration": 340, "tracks": tracks})


def item_locked(folder):
    tips = node("Tips02", [0, 0], [
        sprite("deco_bg", "images/panel_small.png", [0, 0], [540, 420]),
        sprite("deco_glow", "images/light_glow.png", [0, 92], [200, 200], opacity=160),
        sprite("deco_lock", "images/map/padlock_big.png", [0, 96], [96, 112]),
        brown("Text_2", "  This booster is locked!\nkeep playing to unlock it!", [0, -28], 28),
        button("Button_29", "images/btn_green.png", [0, -130], [220, 90], [
            caption("Text_2_0", "OK", [110, 47], 40, [31, 90, 31, 255], 3)]),
    ])
    root = node("layer_item_locked", None, [dim_panel(opacity=120), node("action_node", [360, 640], [tips])],
                size=[720, 1280])
    write(folder, "layer_item_locked", root, {"duration": 110, "tracks": open_close(65, (90, 110))})


# --- the lives dialog ---------------------------------------------------------

def lives_item(k, icon, price, des, y):
    return node("item%d" % k, [0, y], [
        sprite("deco_row", "images/map/lives_row.png", [0, 0], [520, 132]),
        sprite("deco_icon", "images/map/%s.png" % icon, [-192, 2], [104, 94]),
        brown("text_des", des, [-40, 2], 24),
        button("btn", "images/btn_green.png", [160, 0], [170, 84], [
            sprite("deco_coin", "images/img_common/coins.png", [38, 45], [44, 44]),
            caption("num", str(price), [104, 45], 34, [31, 90, 31, 255], 3, font=BODY)],
            disabled="images/btn_grey.png", tag=k - 1),
    ])


def buy_lives(folder):
    panel_ = node("buy_lives", [360, 640], [
        sprite("deco_bg", "images/panel_tall.png", [0, -10], [600, 900]),
        sprite("deco_ribbon", "images/ribbon_red.png", [0, 420], [500, 104]),
        caption("text_title", "Buy lives", [0, 430], 46, [110, 19, 12, 255], 3),
        button("btn_close", "images/btn_close.png", [268, 410], [72, 72]),
        sprite("deco_glow", "images/light_glow.png", [0, 284], [240, 220], opacity=170),
        sprite("deco_heart", "images/map/heart_big.png", [0, 284], [150, 136]),
        node("deco_time", [0, 178], [
            sprite("deco_capsule", "images/map/capsule.png", [0, 0], [440, 56]),
            caption("text_next", "Next Life in ", [44, 0], 26, OUTLINE, 2, font=BODY, anchor=[1, 0.5],
                    align="right"),
            caption("num_time", "15:00", [56, 0], 30, OUTLINE, 2, font=BODY, anchor=[0, 0.5], align="left")]),
        # shown on the same capsule when the lives are full
        caption("text_des", "Your life is full!", [0, 178], 28, OUTLINE, 2, font=BODY, visible=False),
        lives_item(1, "lives_refill", 99, "Full set of \n lives", 40),
        lives_item(2, "lives_plus", 199, "Max lives +1 \n forever", -110),
        lives_item(3, "lives_unlimited", 299, "1 day of \n unlimited \n lives", -260),
    ])
    root = node("layer_buy_lives", None, [dim_panel(), panel_], size=[720, 1280])
    tracks = open_close(65, (190, 210), "buy_lives") + [
        track("btn_close", "scale", [[65, 1, 1], [95, 1.12, 1.12], [125, 1, 1], [180, 1, 1]]),
        track("btn_close", "rotation", [[65, 0], [95, 0], [105, -12], [115, 10], [125, 0], [180, 0]]),
        track("deco_heart", "scale", [[65, 1, 1], [90, 1.08, 1.08], [115, 1, 1], [140, 1.08, 1.08], [180, 1, 1]]),
    ]
    write(folder, "layer_buy_lives", root, {"duration": 210, "tracks": tracks})


# --- the planet gift offer ----------------------------------------------------

def planet_gift(folder):
    goods = [("images/map/booster_turnover.png", [96, 96]), ("images/map/booster_reserve.png", [96, 96]),
             ("images/map/booster_joker.png", [96, 96]), ("images/hud/btn_joker.png", [76, 76]),
             ("images/hud/btn_shuffle.png", [76, 76]), ("images/hud/btn_undo.png", [76, 76])]
    cells = []
    for i, (image, size) in enumerate(goods):
        x, y = -165 + (i % 3) * 165, -6 - (i // 3) * 124
        cells.append(node("deco_good%d" % (i + 1), [x, y], [
            sprite("deco_plate", "images/map/booster_slot.png", [0, 0], [132, 112]),
            sprite("deco_icon", image, [0, 6], size),
            caption("deco_num", "+2", [34, -36], 28, OUTLINE, 3, font=BODY)]))
    action = node("action_node", [360, 640], [
        sprite("deco_bg", "images/panel_tall.png", [0, -10], [600, 900]),
        sprite("deco_rays", "images/light_rays.png", [0, 236], [400, 400], opacity=150),
        sprite("deco_ribbon", "images/map/ribbon_green.png", [0, 420], [500, 104]),
        caption("text_title", "Birds Gift", [0, 430], 46, [31, 74, 31, 255], 3),
        button("btn_close", "images/btn_close.png", [268, 410], [72, 72]),
        sprite("deco_art", "images/map/planet_gift_art.png", [0, 232], [250, 240]),
        *cells,
        node("deco_lives", [0, -272], [
            sprite("deco_row", "images/row_plate.png", [0, 0], [440, 64])] +
            [sprite("deco_heart%d" % k, "images/map/heart.png", [-136 + 68 * k, 2], [50, 46]) for k in range(5)]),
        button("btn_buy", "images/btn_orange.png", [0, -392], [280, 104], [
            caption("text_price", "$1.99", [140, 56], 46, [122, 62, 8, 255], 4)]),
    ])
    root = node("layer_planet_gift", None, [dim_panel(), action], size=[720, 1280])
    tracks = open_close(65, (190, 210)) + [
        pulse("btn_buy", 65, 125, 1.08),
        track("deco_rays", "rotation", [[0, 0], [210, 60]]),
    ]
    write(folder, "layer_planet_gift", root, {"duration": 210, "tracks": tracks})


def dialogs(folder):
    game_target(folder)
    item_locked(folder)
    buy_lives(folder)
    planet_gift(folder)
