#!/usr/bin/env python3
"""Draws Tablora's pictures into assets/res/ with ImageMagick.

Everything the game shows is drawn here, in one style: cream cards with a
heavy rank, felt-green table, gold accents, rounded cream panels with warm
brown edges, white captions with a dark outline. Run it after changing a
picture; the results are committed (small PNGs, JPEG for full-screen art).

    python3 tools/art/make_art.py [--out assets/res] [--only cards|table|hud|ui|map|title|widgets|promo|shop|chest|figures]

The widgets group also writes the promotion widgets' layouts into
assets/layouts/. The promo group (the sample promotion set of
tools/promo-server, not game assets) goes to tools/promo-server/sample/
instead, or to --promo-out.

Needs Debian's imagemagick and the fonts of scripts/install-deps.sh.
"""

import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_cards  # noqa: E402
import art_chest  # noqa: E402
import art_figures  # noqa: E402
import art_map  # noqa: E402
import art_promo  # noqa: E402
import art_title  # noqa: E402
import art_shop  # noqa: E402
import art_ui  # noqa: E402
import art_widgets  # noqa: E402
import widget_layouts  # noqa: E402
from art_common import Painter  # noqa: E402


def draw_widgets(painter):
    art_widgets.draw_widgets(painter)
    widget_layouts.write_layouts(os.path.join(painter.root, "..", "layouts"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(HERE, "..", "..", "assets", "res"))
    parser.add_argument("--only", choices=["cards", "table", "hud", "ui", "map", "title", "widgets", "promo", "shop",
                                           "chest", "figures"])
    parser.add_argument("--promo-out", default=os.path.join(HERE, "..", "promo-server", "sample"))
    args = parser.parse_args()
    painter = Painter(os.path.abspath(args.out))
    promo_painter = Painter(os.path.abspath(args.promo_out))
    groups = {
        "cards": art_cards.draw_cards,
        "table": art_ui.draw_table,
        "hud": art_ui.draw_hud,
        "ui": art_ui.draw_ui,
        "map": art_map.draw_map,
        "title": art_title.draw_title,
        "shop": art_shop.draw_shop,
        "chest": art_chest.draw_chest,
        "figures": art_figures.draw_figures,
        "widgets": draw_widgets,
    }
    try:
        for name, draw in groups.items():
            if args.only in (None, name):
                draw(painter)
        if args.only in (None, "promo"):
            art_promo.draw_promo(promo_painter)
    except subprocess.CalledProcessError as error:
        sys.exit("ImageMagick failed: %s" % error)
    if args.only != "promo":
        print("%d pictures in %s" % (painter.count, painter.root))
    if args.only in (None, "promo"):
        print("%d pictures in %s" % (promo_painter.count, promo_painter.root))


if __name__ == "__main__":
    main()
