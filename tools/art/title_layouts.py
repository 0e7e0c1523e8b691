"""The title screen's layout files (the background "layer_bg", the main menu
"scene_main_menu", the logo "node_sprite_logo", the loading screen
"layer_loading") and the settings panel's ("layer_game_settings"). Written
as JSON into assets/layouts/ (format in assets/layouts/README.md); node
names are the contract with the code, everything else follows the pictures
of art_title."""

from map_layouts import BODY, BROWN, TITLE, button, caption, label, nested, node, panel, sprite, track, write

T = "images/login/"
S = "images/layer_setting/"
WHITE = [255, 255, 255, 255]


def badge(name, num_name, pos, image=S + "badge.png"):
    return sprite(name, image, pos, children=[label(num_name, "0", [22, 23], 22, BODY, WHITE)])


# --- the title -----------------------------------------------------------------


def logo():
    """The logo: the whole node grows in; its glint ("sprite_logo") sweeps it."""
    root = node("sprite_logo", None, [
        node("logo", None, [sprite("logo_img", T + "logo.png"),
                            sprite("sprite_logo", T + "logo_glint.png", [-260, 30], opacity=0)]),
    ])
    timeline = {"duration": 45, "tracks": [
        track("", "scale", [[0, 0, 0], [28, 1.12, 1.12], [45, 1, 1]]),
        track("logo/sprite_logo", "position", [[0, -260, 30], [20, -260, 30], [45, 260, 30]]),
        track("logo/sprite_logo", "opacity", [[0, 0], [22, 200], [45, 0]]),
    ]}
    return root, timeline


def background():
    root = node("layer_bg", None, [
        sprite("bg", T + "bg.jpg", [360, 640]),
        sprite("cloud_1", T + "cloud.png", [120, 1150]),
        sprite("cloud_2", T + "cloud.png", [640, 1000], scale=0.7),
        sprite("win_house", T + "house.png", [128, 190], children=[sprite("kite", T + "kite.png", [110, 212])]),
        node("node_logo", [360, 1030], [nested("sprite_logo", "node_sprite_logo.csb", [0, 0])]),
        node("planet_pose", [585, 160]),
    ])
    timeline = {"duration": 460, "tracks": [
        track("cloud_1", "position", [[0, 120, 1150], [460, 560, 1150]]),
        track("cloud_2", "position", [[0, 640, 1000], [460, 260, 1000]]),
    ]}
    return root, timeline


def round_button(name, image, pos):
    return button(name, image, pos)


def main_menu():
    play = button("button_play", T + "btn_play.png", [0, 0],
                  children=[caption("play", "PLAY GAME", [210, 66], 46, font=BODY)])
    more = button("button_more", T + "btn_more.png", [0, -150], children=[
        caption("more", "MORE GAME", [180, 54], 38, font=BODY),
        badge("red_dot1_8", "lb_shop_gold", [340, 88]),
    ])
    root = node("scene_main_menu", None, [
        node("menu_node", [360, 700], [node("node_button_play", [0, 0], [play]), more], opacity=0, scale=0),
        node("button", [0, -420], [
            round_button("button_music_on", T + "icon_music_on.png", [150, 420]),
            round_button("button_music_off", T + "icon_music_off.png", [150, 420]),
            round_button("button_sound_on", T + "icon_sound_on.png", [290, 420]),
            round_button("button_sound_off", T + "icon_sound_off.png", [290, 420]),
            round_button("button_good", T + "icon_rate.png", [430, 420]),
            round_button("button_share", T + "icon_share.png", [570, 420]),
        ]),
        button("btn_settings", T + "icon_settings.png", [652, 1212], children=[badge("red_dot", "num", [92, 92])]),
    ])
    timeline = {"duration": 132, "tracks": [
        track("menu_node", "scale", [[0, 0, 0], [40, 1.1, 1.1], [60, 1, 1]]),
        track("menu_node", "opacity", [[0, 0], [20, 255]]),
        track("button", "position", [[0, 0, -420], [30, 0, -420], [54, 0, 14], [60, 0, 0]]),
        track("menu_node/node_button_play", "scale", [[78, 1, 1], [105, 1.06, 1.06], [132, 1, 1]]),
        track("menu_node/button_more/red_dot1_8", "scale", [[78, 1, 1], [88, 1.25, 1.25], [98, 1, 1]]),
    ]}
    return root, timeline


def loading():
    root = node("layer_loading", None, [
        sprite("bg_1", T + "bg.jpg", [360, 640], children=[sprite("shade", T + "veil.png", [360, 640])]),
        sprite("bg_2", T + "veil.png", [360, 640]),
        nested("sprite_logo", "node_sprite_logo.csb", [360, 860]),
        node("castle_pose", [180, 260]),
        node("planet_pose", [540, 260]),
        sprite("card_spin", T + "loading_card.png", [360, 560]),
        sprite("bar_back", T + "bar_bg.png", [360, 400]),
        {"type": "loadingbar", "name": "loading_bar", "image": T + "bar_fill.png", "position": [360, 400],
         "percent": 0},
    ])
    timeline = {"duration": 85, "tracks": [
        track("card_spin", "rotation", [[0, 0], [85, 360]]),
        track("card_spin", "scale", [[0, 1, 1], [42, 1.12, 1.12], [85, 1, 1]]),
    ]}
    return root, timeline


# --- the settings panel ------------------------------------------------------------

def switch(name, on_label, knob_x):
    """A row with its caption and the switch: track, lit track, the two
    state captions and the knob (standing at knob_x in the file)."""
    return button(name, S + "row.png", None, children=[
        label("text", "Sound", [150, 50], 34, BODY, BROWN),
        sprite("track", S + "track.png", [390, 50]),
        sprite("sprite_on_bottom", S + "track_on.png", [390, 50]),
        caption(on_label, "ON", [361, 51], 24, font=BODY, width=2),
        label("text_off", "OFF", [419, 51], 24, BODY, [90, 90, 100, 255]),
        sprite("switch", S + "knob.png", [knob_x, 50]),
    ])


def wide(name, image, pos, captions, extra=()):
    kids = [caption(c, c, [220, 54], 36, font=BODY) for c in captions]
    return button(name, image, pos, children=kids + list(extra))


def settings_panel():
    sound = switch("btn_setting_sound", "text_on", 429)
    sound["position"] = [288, 1040]
    music = switch("btn_setting_music", "text_music_on", 351)
    music["position"] = [288, 920]
    music["children"][0]["text"] = "Music"
    flags = [sprite("languages%d" % i, S + "languages%d.png" % i, [420, 50]) for i in range(1, 12)]
    language = button("btn_setting_language", S + "row.png", [288, 800],
                      children=[label("text", "Languages", [150, 50], 34, BODY, BROWN)] + flags)
    panel_node = node("node_setting_1", [0, 0], [
        panel("mask", [720, 1280], [0, 0], backgroundColor=[0, 0, 0], backgroundOpacity=120, z=-1),
        sprite("bg", S + "panel_bg.png", [0, 0], anchor=[0, 0]),
        sprite("gear", S + "gear.png", [288, 1180]),
        sound, music, language,
        button("btn_setting_trophy", S + "icon_trophy.png", [170, 650],
               children=[badge("hint", "num", [118, 118])]),
        button("btn_setting_store", S + "icon_store.png", [406, 650]),
        wide("btn_more_games", S + "btn_more.png", [288, 515], ["tx_more_games"],
             [badge("img_reddot", "num", [418, 84])]),
        wide("btn_facebook", S + "btn_more.png", [288, 515], ["tx_share"]),
        wide("btn_quit_level", S + "btn_quit.png", [288, 390], ["tx_quit", "tx_main_menu", "tx_quit_level"]),
        wide("btn_back_to_game", S + "btn_back.png", [288, 265],
             ["tx_back_to_main", "tx_back_to_map", "tx_back_to_game"]),
    ])
    root = node("layer_game_settings", None, [panel_node, node("node_setting_2", [0, 0], visible=False)])
    timeline = {"duration": 70, "tracks": [track("node_setting_1/gear", "rotation", [[2, 0], [70, 90]])]}
    return root, timeline


def write_all(folder):
    for name, build in [("node_sprite_logo", logo), ("layer_bg", background), ("scene_main_menu", main_menu),
                        ("layer_loading", loading), ("layer_game_settings", settings_panel)]:
        root, timeline = build()
        write(folder, name, root, timeline)
