"""The sample promotion set of tools/promo-server: pictures of made-up games
of Tablora's maker, as the promotion feeds name them. Six square
icons (feed 1's new-game button), five tall posters (feed 3's big panel and
pages), one settings picture (feed 4, 412 x 430) and the more-games grid of
feed 2: a wide banner named "more_tripeaksb.jpg" (a "b" before ".jpg" marks
the large picture of a game) and six 312-pixel squares, among them the
banner's own small picture "more_tripeaks.jpg", which the grid leaves out.
They are served by the sample server, not shipped with the game: they go to
tools/promo-server/sample/img/."""

from art_common import CREAM, FONT_SYMBOL, FONT_TITLE, OUTLINE, rounded, text

# name, file stem, symbol, light colour, dark colour
GAMES = [
    ("Pyramid Pals", "pyramid", "\u25b2", "#f6c451", "#b8610f"),
    ("Spider Garden", "spider", "\u273f", "#7fd36b", "#2c7a2c"),
    ("Freecell Harbor", "freecell", "\u2693", "#69b7f2", "#1f5ea8"),
    ("Klondike Trails", "klondike", "\u2663", "#e9a06a", "#7a4520"),
    ("Golf Meadow", "golf", "\u2691", "#b6e38a", "#3f7d2a"),
    ("Yukon Nights", "yukon", "\u263e", "#9a86e8", "#3b2a86"),
    ("Tri Peaks Tales", "tripeaks", "\u2605", "#f28aa0", "#a12845"),
]


def game(stem):
    return next(g for g in GAMES if g[1] == stem)


def icon(painter, stem):
    name, _, symbol, light, dark = game(stem)
    painter.save("img/icon_%s.png" % stem, [
        "-size", "256x256", "xc:none",
        "(", "-size", "256x256", "gradient:%s-%s" % (light, dark), ")", "-compose", "over", "-composite",
        "(", "-size", "256x256", "xc:none"] + rounded(256, 256, 44, "white") + [")",
        "-compose", "DstIn", "-composite", "-compose", "over"] +
        rounded(256, 256, 44, "none", "#ffffffb0", 6, 3) +
        text(0, -22, symbol, FONT_SYMBOL, 132, CREAM, gravity="Center", stroke=OUTLINE, width=8) +
        ["-fill", "#00000070", "-stroke", "none", "-draw", "roundrectangle 18,188 237,236 18,18"] +
        text(0, 98, name, FONT_TITLE, 26, "white", gravity="Center"))


def poster(painter, stem):
    name, _, symbol, light, dark = game(stem)
    words = name.split(" ", 1)
    args = ["-size", "720x1280", "gradient:%s-%s" % (light, dark),
            "(", "-size", "720x1280", "radial-gradient:#ffffff70-#ffffff00", ")", "-compose", "screen",
            "-composite", "-compose", "over"]
    # A fan of five cream cards, the middle one on top, the symbol on it.
    for k in (0, 4, 1, 3, 2):
        angle = (k - 2) * 12
        args += ["(", "-size", "220x310", "xc:none"] + rounded(220, 310, 22, CREAM, OUTLINE, 5) + [
            "-background", "none", "-rotate", str(angle), ")", "-gravity", "Center", "-geometry",
            "%+d%+d" % ((k - 2) * 70, 40 + abs(k - 2) * 14), "-compose", "over", "-composite",
            "-gravity", "NorthWest"]
    args += text(0, 40, symbol, FONT_SYMBOL, 200, dark, gravity="Center", stroke=CREAM, width=6)
    args += text(0, -430, words[0], FONT_TITLE, 120, "white", gravity="Center", stroke=OUTLINE, width=12)
    if len(words) > 1:
        args += text(0, -310, words[1], FONT_TITLE, 96, "white", gravity="Center", stroke=OUTLINE, width=10)
    args += ["-fill", "#2c7a2c", "-stroke", "#ffffff", "-strokewidth", 6,
             "-draw", "roundrectangle 190,1050 530,1160 50,50"]
    args += text(0, 465, "PLAY FREE", FONT_TITLE, 58, "white", gravity="Center", stroke=OUTLINE, width=6)
    painter.save("img/poster_%s.jpg" % stem, args, quality=84)


def setting(painter, stem):
    name, _, symbol, light, dark = game(stem)
    painter.save("img/setting_%s.png" % stem, [
        "-size", "412x430", "xc:none",
        "(", "-size", "412x430", "gradient:%s-%s" % (light, dark), ")", "-compose", "over", "-composite",
        "(", "-size", "412x430", "xc:none"] + rounded(412, 430, 36, "white") + [")",
        "-compose", "DstIn", "-composite", "-compose", "over"] +
        rounded(412, 430, 36, "none", "#ffffffc0", 6, 3) +
        text(0, -120, "NEW GAME", FONT_TITLE, 40, CREAM, gravity="Center", stroke=OUTLINE, width=6) +
        text(0, 10, symbol, FONT_SYMBOL, 170, CREAM, gravity="Center", stroke=OUTLINE, width=8) +
        text(0, 150, name, FONT_TITLE, 42, "white", gravity="Center", stroke=OUTLINE, width=6))


def banner(painter, stem):
    """The grid's large picture, 640 x 360."""
    name, _, symbol, light, dark = game(stem)
    args = ["-size", "640x360", "gradient:%s-%s" % (light, dark),
            "(", "-size", "640x360", "radial-gradient:#ffffff80-#ffffff00", ")", "-compose", "screen",
            "-composite", "-compose", "over"]
    for k in range(3):
        args += ["(", "-size", "130x184", "xc:none"] + rounded(130, 184, 14, CREAM, OUTLINE, 4) + [
            "-background", "none", "-rotate", str((k - 1) * 14), ")", "-gravity", "Center", "-geometry",
            "%+d%+d" % (190 + (k - 1) * 56, 10 + abs(k - 1) * 8), "-compose", "over", "-composite",
            "-gravity", "NorthWest"]
    args += text(190, 10, symbol, FONT_SYMBOL, 100, dark, gravity="Center", stroke=CREAM, width=5)
    args += text(-125, -55, name, FONT_TITLE, 44, "white", gravity="Center", stroke=OUTLINE, width=7)
    args += ["-fill", "#2c7a2c", "-stroke", "#ffffff", "-strokewidth", 5,
             "-draw", "roundrectangle 70,230 330,300 34,34"]
    args += text(-120, 85, "PLAY FREE", FONT_TITLE, 40, "white", gravity="Center", stroke=OUTLINE, width=5)
    painter.save("img/more_%sb.jpg" % stem, args, quality=86)


def square(painter, stem):
    """A grid's small picture, 312 x 312 (the width marks it small)."""
    name, _, symbol, light, dark = game(stem)
    painter.save("img/more_%s.jpg" % stem, [
        "-size", "312x312", "gradient:%s-%s" % (light, dark),
        "(", "-size", "312x312", "radial-gradient:#ffffff70-#ffffff00", ")", "-compose", "screen", "-composite",
        "-compose", "over"] +
        text(0, -30, symbol, FONT_SYMBOL, 150, CREAM, gravity="Center", stroke=OUTLINE, width=8) +
        ["-fill", "#00000070", "-stroke", "none", "-draw", "roundrectangle 16,236 295,294 20,20"] +
        text(0, 113, name, FONT_TITLE, 32, "white", gravity="Center"), quality=86)


def draw_promo(painter):
    """Nineteen pictures: six icons, five posters, one settings picture, the grid's banner and six squares."""
    for stem in ("pyramid", "spider", "freecell", "klondike", "golf", "yukon"):
        icon(painter, stem)
    for stem in ("pyramid", "spider", "freecell", "yukon", "tripeaks"):
        poster(painter, stem)
    setting(painter, "tripeaks")
    banner(painter, "tripeaks")
    for stem in ("tripeaks", "pyramid", "spider", "klondike", "golf", "yukon"):
        square(painter, stem)
