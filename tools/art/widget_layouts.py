"""The promotion widgets' layout files: the new-game button's icon list
(layer_game_menu_download_list), the settings slot
(layer_game_menu_download_setting), the big panel (layer_big_ad), the
more-games panel (layer_game_menu_download) and its download button
(node_btn_download). Written as JSON into assets/layouts/ with the helpers of
map_layouts; node names are the contract with promo/, the places the code
relies on are listed in assets/layouts/README.md ("The promotion widgets")."""

from map_layouts import button, caption, dim_panel, nested, node, pulse, sprite, track, write

LIST = "download_list/"
MORE = "images/layer_game_menu_download/"
BIG = "images/layer_big_ad/"


def download_list(folder):
    """Four icons on one of three backgrounds; seen from a node at (0, -270) it sits at the screen's foot."""
    icons = [button("btn_download_%d" % (k + 1), LIST + "icon_frame.png", [-240 + 160 * k, 0], [116.56, 119.24])
             for k in range(4)]
    backgrounds = [sprite("image_bg_1", LIST + "list_bg_1.png", [0, 0]),
                   sprite("image_bg_2", LIST + "list_bg_2.png", [0, 0]),
                   sprite("image_bg_3", LIST + "list_bg_3.png", [0, 0])]
    write(folder, "layer_game_menu_download_list",
          node("layer_game_menu_download_list", children=[node("game_download", [360, 370], backgrounds + icons)]))


def download_setting(folder):
    """The settings slot in the foot of the settings panel (under its last
    button, at y 215): the slot at 0.44 of its size, the picture's middle at
    (199, 113) of the panel, the download button to its right."""
    panel = node("game_download", [200, 110], [
        sprite("deco_frame", "images/layer_game_menu_download_setting/slot_frame.png", [-3, 7], z=1),
        button("btn_download", "images/btn_green.png", [430, -20], [320, 120], [
            caption("tx_download", "Download", [160, 63], 30, font="junegull.ttf")], z=2),
    ], scale=0.44)
    timeline = {"duration": 210, "tracks": [
        pulse("game_download/btn_download", 0, 60, 1.08),
        track("game_download", "opacity", [[0, 255], [190, 255], [210, 0]]),
        track("game_download", "scale", [[0, 0.44, 0.44], [190, 0.44, 0.44], [210, 0.3, 0.3]]),
    ]}
    write(folder, "layer_game_menu_download_setting", node("layer_game_menu_download_setting", children=[panel]),
          timeline)


def big_ad(folder):
    dialog = node("game_download", [360, 640], [
        sprite("bg", BIG + "panel.png", [0, 0]),
        sprite("sprite_mask", "images/img_common/down_mask_bigs.png", [0, 60]),
        sprite("deco_frame", BIG + "picture_frame.png", [0, 60], z=1),
        button("btn_download", "images/btn_green.png", [0, -338], [230, 80], [
            caption("tx_download", "Download", [115, 42], 34, font="junegull.ttf")], z=2),
        button("btn_close", "images/btn_close.png", [232, 470], [72, 72], z=2),
        button("btn_exit_ok", "images/btn_orange.png", [-120, -440], [200, 76], [
            caption("tx_ok", "Quit", [100, 40], 32, font="junegull.ttf")], z=2),
        button("btn_exit_cancel", "images/btn_green.png", [120, -440], [200, 76], [
            caption("tx_cancel", "Play on", [100, 40], 32, font="junegull.ttf")], z=2),
    ])
    full = node("game_download_2", [360, 640], [
        button("btn_close", "images/btn_close.png", [300, 580], [80, 80]),
    ], visible=False)
    timeline = {"duration": 141, "tracks": [
        track("game_download", "scale", [[0, 0, 0], [40, 1.08, 1.08], [65, 1, 1], [121, 1, 1], [141, 0, 0]]),
        track("bg_mask", "opacity", [[0, 0], [20, 255], [121, 255], [141, 0]]),
        pulse("game_download/btn_download", 66, 120, 1.08),
    ]}
    write(folder, "layer_big_ad", node("layer_big_ad", size=[720, 1280], children=[dim_panel(), dialog, full]),
          timeline)


def count_badge(pos):
    return sprite("down_num_img", MORE + "num_badge.png", pos, children=[
        caption("down_num", "0", [23, 24], 24, font="junegull.ttf")], z=5)


def btn_download(folder):
    """A grid slot's download button, room for text 99 fitted into 250 x 46; its timeline pulses it (0 … 60)."""
    write(folder, "node_btn_download", node("node_btn_download", children=[
        button("btn_download", "images/btn_green.png", [0, 0], [236, 70], [
            caption("tx_download", "Download", [118, 37], 28, font="junegull.ttf"),
            sprite("red_dot", "images/layer_setting/red_dot.png", [228, 63], visible=False)]),
    ]), {"duration": 60, "tracks": [pulse("btn_download", 0, 60, 1.08)]})


def more_games(folder):
    smalls = [(-140, -90), (140, -90), (-140, -375), (140, -375)]
    grid = [sprite("sprite_big_mask", MORE + "down_mask_big.png", [0, 262]),
            sprite("deco_frame_big", MORE + "frame_big.png", [0, 262], z=2),
            nested("btn_download_1", "node_btn_download.csb", [160, 62])]
    for k, (x, y) in enumerate(smalls):
        grid += [sprite("sprite_small_mask%d" % (k + 1), MORE + "down_mask_small.png", [x, y]),
                 sprite("deco_frame_small%d" % (k + 1), MORE + "frame_small.png", [x, y], z=2),
                 nested("btn_download_%d" % (k + 2), "node_btn_download.csb", [x, y - 140])]
    pages = [button("btn_down_%d" % (k + 1), MORE + "frame_page.png", [0, 0], [396, 704]) for k in range(4)]
    pages += [button("btn_page_%d" % (k + 1), MORE + "page_dot.png", [-75 + 50 * k, -372], [24, 24])
              for k in range(4)]
    pages.append(sprite("btn_page_cur", MORE + "page_dot_cur.png", [-75, -372], z=2))
    toggles = [
        button("btn_mores_1", MORE + "tab_grid.png", [-112, 0], [210, 70], [count_badge([200, 62])],
               disabled=MORE + "tab_grid_on.png"),
        button("btn_mores_2", MORE + "tab_pages.png", [112, 0], [210, 70], [count_badge([200, 62])],
               disabled=MORE + "tab_pages_on.png"),
    ]
    panel = node("game_download", [360, 626], [
        sprite("bg", MORE + "panel.png", [0, 0]),
        sprite("deco_ribbon", "images/ribbon_gold.png", [0, 492], [440, 92]),
        caption("tx_more_games", "More Games", [0, 502], 40),
        button("btn_close", "images/btn_close.png", [284, 524], [72, 72], z=3),
        count_badge([-284, 524]),
        node("node_download_1", children=grid),
        node("node_download_2", children=pages, visible=False),
        node("more_game_btn", [0, 604], toggles),
    ])
    timeline = {"duration": 110, "tracks": [
        track("game_download", "scale", [[0, 0, 0], [40, 1.06, 1.06], [65, 1, 1], [90, 1, 1], [110, 0, 0]]),
        track("bg_mask", "opacity", [[0, 0], [20, 255], [90, 255], [110, 0]]),
    ]}
    write(folder, "layer_game_menu_download", node("layer_game_menu_download", size=[720, 1280],
                                                    children=[dim_panel(), panel]), timeline)


def write_layouts(folder):
    download_list(folder)
    download_setting(folder)
    big_ad(folder)
    btn_download(folder)
    more_games(folder)
