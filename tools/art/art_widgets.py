"""The promotion widgets' pictures: the new-game button's frame and masks,
the icon list's frames and backgrounds, the settings slot's frame and mask,
the big panel's and the more-games panel's masks, frames, tabs, page dots
and count badge. (The "free"/"new" badge is one of the game's figures,
spine/ad_free/, made by art_figures.)
Same style as art_ui: gold frames with warm brown edges, cream panels,
glossy buttons, white captions with a dark outline. Masks are white shapes
(the clipping nodes' stencils); frames have a clear window where the game's
picture shows through. Sizes in design units."""

from art_common import FONT_RANK, GOLD, GOLD_DARK, OUTLINE, PANEL_EDGE, rounded, text
from art_map_figures import canvas, d, fs
from art_screens import masked, round_badge

RIM = "#7a4520"
GOLD_LIGHT = "#ffe9a0"


def mask(painter, name, w, h, r):
    """A white rounded rectangle: the stencil and the placeholder picture of a slot."""
    painter.save(name, canvas(w, h) + rounded(w, h, r, "white"))


def frame(w, h, r, window, window_r, top=GOLD_LIGHT, bottom=GOLD_DARK, edge=RIM):
    """Draw args of a gold frame with a clear window (x, y, w, h) cut out of it."""
    x, y, ww, wh = window
    a = canvas(w, h) + rounded(w, h, r, edge)
    a += masked(w - 6, h - 6, ["gradient:%s-%s" % (top, bottom)],
                ["-draw", "roundrectangle 0,0 %d,%d %g,%g" % (w - 7, h - 7, r - 3, r - 3)])
    a += ["-geometry", "+3+3", "-compose", "over", "-composite"]
    a += fs("none", "#ffffff90", 2) + d("roundrectangle %g,%g %g,%g %g,%g" % (x - 4, y - 4, x + ww + 3, y + wh + 3,
                                                                            window_r + 3, window_r + 3))
    a += fs(edge, "none") + d("roundrectangle %g,%g %g,%g %g,%g" % (x - 2, y - 2, x + ww + 1, y + wh + 1,
                                                                  window_r + 1, window_r + 1))
    a += ["(", "-size", "%dx%d" % (w, h), "xc:none", "-fill", "white", "-stroke", "none", "-draw",
          "roundrectangle %g,%g %g,%g %g,%g" % (x, y, x + ww - 1, y + wh - 1, window_r, window_r), ")",
          "-compose", "DstOut", "-composite", "-compose", "over"]
    return a


def plank(w, h):
    """A wooden shelf with a gold trim: the list's first background."""
    a = canvas(w, h) + rounded(w, h, 22, RIM)
    a += masked(w - 8, h - 8, ["gradient:#c98a4e-#8a5028"], ["-draw", "roundrectangle 0,0 %d,%d 18,18" % (w - 9,
                                                                                                        h - 9)])
    a += ["-geometry", "+4+4", "-compose", "over", "-composite"]
    for y in (h * 0.33, h * 0.66):
        a += fs("none", "#6a3a1a80", 2) + d("line 16,%g %d,%g" % (y, w - 16, y))
    a += fs("none", GOLD, 3) + d("roundrectangle 7,7 %d,%d 16,16" % (w - 8, h - 8))
    return a


def cream_shelf(w, h):
    """A cream panel with a brown edge: the list's background over popups."""
    return canvas(w, h) + rounded(w, h, 28, PANEL_EDGE) + rounded(w, h, 22, "#fff3da", "none", 0, inset=7) + \
        rounded(w, h, 18, "none", "#ffffffa0", 3, inset=12)


def glass(w, h):
    """A dark, see-through capsule with a gold rim: the list on the title screen."""
    return canvas(w, h) + rounded(w, h, h / 2.0 - 1, "#0a261790", GOLD_DARK, 3) + \
        fs("#ffffff18") + d("roundrectangle %g,6 %g,%g 30,30" % (h * 0.4, w - h * 0.4, h * 0.4))


def tab(w, h, top, bottom, edge, symbol, on):
    """A toggle of the more-games panel: a grid or a pages symbol; `on` is the chosen look."""
    a = canvas(w, h) + rounded(w, h, 20, edge)
    a += masked(w - 8, h - 8, ["gradient:%s-%s" % (top, bottom)], ["-draw", "roundrectangle 0,0 %d,%d 16,16" % (
        w - 9, h - 9)])
    a += ["-geometry", "+4+4", "-compose", "over", "-composite"]
    a += fs("#ffffff40") + d("roundrectangle 14,7 %d,%d 10,10" % (w - 14, h * 0.4))
    if on:
        a += fs("none", GOLD, 4) + d("roundrectangle 3,3 %d,%d 18,18" % (w - 4, h - 4))
    cx, cy = 46, h / 2.0
    ink = "#ffffff"
    if symbol == "grid":
        a += fs(ink, OUTLINE, 2) + d("roundrectangle %g,%g %g,%g 3,3" % (cx - 20, cy - 18, cx + 20, cy - 2))
        for dx in (-20, 2):
            for dy in (2,):
                a += d("roundrectangle %g,%g %g,%g 3,3" % (cx + dx, cy + dy, cx + dx + 18, cy + dy + 16))
    else:
        for dx in (-18, -6, 6):
            a += fs(ink if dx == 6 else "#ffffffa0", OUTLINE, 2) + d("roundrectangle %g,%g %g,%g 3,3" % (
                cx + dx - 2, cy - 20, cx + dx + 14, cy + 20))
    label = "GRID" if symbol == "grid" else "PAGES"
    a += text(28, 0, label, FONT_RANK, 26, "white", gravity="Center", stroke=OUTLINE, width=4)
    return a


def dot(size, fill, edge):
    c = size / 2.0
    return canvas(size, size) + fs(edge) + d("circle %g,%g %g,%g" % (c, c, c, 0.5)) + \
        fs(fill) + d("circle %g,%g %g,%g" % (c, c, c, max(2.0, size * 0.18))) + \
        fs("#ffffff60") + d("ellipse %g,%g %g,%g 0,360" % (c, size * 0.34, size * 0.22, size * 0.1))


def draw_widgets(painter):
    from art_ui import panel
    # The new-game button: a 120 x 120 frame whose window (90 x 90, its middle
    # 7 above the button's) shows the picture clipped by newgame2.png behind it.
    painter.save("img/newgame.png", frame(120, 120, 26, (15, 8, 90, 90), 16) +
                 text(0, 51, "GAMES", FONT_RANK, 14, "white", gravity="Center", stroke=OUTLINE, width=3))
    mask(painter, "img/newgame2.png", 100, 100, 18)
    # The list: four 117 x 119 frames; the picture, clipped to 94 x 94 around
    # (58.28, 59.62), lies over the frame's middle.
    painter.save("download_list/icon_frame.png", frame(117, 119, 24, (12, 13, 93, 93), 18))
    mask(painter, "download_list/down_mask_small_2.png", 94, 94, 18)
    painter.save("download_list/list_bg_1.png", plank(660, 160))
    painter.save("download_list/list_bg_2.png", cream_shelf(680, 180))
    painter.save("download_list/list_bg_3.png", glass(660, 160))
    # The settings slot: a 412 x 430 picture behind a frame.
    mask(painter, "img/down_mask_setting.png", 412, 430, 30)
    painter.save("images/layer_game_menu_download_setting/slot_frame.png",
                 frame(444, 462, 40, (18, 18, 408, 426), 28))
    # The big panel: the dialog's 396 x 704 picture, its frame and panel.
    mask(painter, "images/img_common/down_mask_bigs.png", 396, 704, 28)
    painter.save("images/layer_big_ad/picture_frame.png", frame(428, 736, 36, (18, 18, 392, 700), 26))
    panel(painter, "images/layer_big_ad/panel.png", 520, 1010)
    # The more-games panel.
    d_ = "images/layer_game_menu_download/"
    mask(painter, d_ + "down_mask_big.png", 540, 304, 26)
    mask(painter, d_ + "down_mask_small.png", 200, 200, 22)
    # The page's mask is a little smaller than its frame, whose round corners cover the mask's.
    mask(painter, d_ + "down_mask_bigs_2.png", 376, 684, 24)
    # Frames lie over the pictures (the page's frame is its button).
    painter.save(d_ + "frame_big.png", frame(572, 336, 34, (18, 18, 536, 300), 24))
    painter.save(d_ + "frame_small.png", frame(228, 228, 30, (16, 16, 196, 196), 20))
    painter.save(d_ + "frame_page.png", frame(396, 704, 32, (12, 12, 372, 680), 24))
    panel(painter, d_ + "panel.png", 640, 1120)
    for symbol in ("grid", "pages"):
        painter.save(d_ + "tab_%s.png" % symbol, tab(210, 70, "#7cc0ff", "#1f5ea8", "#173f73", symbol, False))
        painter.save(d_ + "tab_%s_on.png" % symbol, tab(210, 70, "#ffc15a", "#d9730f", "#7a3e08", symbol, True))
    painter.save(d_ + "page_dot.png", dot(24, "#d8c8a8", "#8a6a3a"))
    painter.save(d_ + "page_dot_cur.png", dot(30, GOLD, RIM))
    round_badge(painter, d_ + "num_badge.png", 46, "#e8302a", "#ffffff")
