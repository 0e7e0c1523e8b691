#!/usr/bin/env python3
"""Takes screenshots of the game's skeletal figures with the real program
under Xvfb: each figure is put on the title scene with the driver command
show-skeleton and caught at a moment of its animation that shows it.

    python3 tools/skeleton/figure_sheets.py --build build-release [--out docs/screenshots]

Writes figures-character.png (the card character's six moods),
figures-map.png (the map's animals, marker face, red dot and planet gift)
and figures-dialogs.png (the piggy bank, the star chest, the badges and the
title's fox). Needs xvfb-run (Debian package xvfb).
"""

import argparse
import os
import subprocess
import tempfile

WINDOW = "720x1280"

# (json file, animation, x, y, scale, seconds into the animation) on the
# 720 x 1280 design screen, over the title's sky and meadow, clear of its
# cottage (bottom left) and round buttons (bottom).
SHEETS = {
    "figures-character": [
        ("in_the_game/in_the_game", "stanby", 130, 1050, 1.1, 0.5),
        ("in_the_game/in_the_game", "happy", 360, 1050, 1.1, 0.2),
        ("in_the_game/in_the_game", "win", 590, 1030, 1.1, 0.45),
        ("in_the_game/in_the_game", "lose", 150, 420, 1.1, 0.8),
        ("in_the_game/in_the_game", "boring", 370, 420, 1.1, 0.85),
        ("in_the_game/in_the_game", "poor", 590, 420, 1.1, 0.3),
    ],
    "figures-map": [
        ("mup_flower/mup_flower", "animation", 110, 1130, 1.4, 0.5),
        ("mup_Scarecrow/mup_Scarecrow", "animation", 290, 1130, 1.4, 0.4),
        ("mup_pig/mup_pig", "animation", 480, 1150, 1.4, 0.5),
        ("level_icon/level_icon", "stanby", 650, 1150, 1.8, 0.3),
        ("mup_watermelon/mup_watermelon", "2_saidow", 120, 900, 1.4, 0.35),
        ("mup_watermelon/mup_watermelon", "1_watermelon", 120, 900, 1.4, 0.35),
        ("mup_pumpkin/mup_pumpkin", "2_shadow", 310, 900, 1.4, 0.4),
        ("mup_pumpkin/mup_pumpkin", "1_pumpkin", 310, 900, 1.4, 0.4),
        ("bee/bee", "bee1_animation", 480, 920, 1.6, 0.6),
        ("red_dot2/red_dot2", "animation", 640, 920, 1.8, 0.15),
        ("sheep/sheep", "sheep3", 150, 520, 1.4, 1.0),
        ("sheep/sheep", "sheep2", 350, 530, 1.4, 0.25),
        ("dog/dog", "shout", 560, 530, 1.4, 0.25),
        ("icon/icon", "animation", 650, 330, 1.3, 0.3),
        ("butterfly/butterfly", "animation", 300, 340, 1.6, 0.3),
        ("mole/mole", "idle", 420, 320, 1.4, 0.5),
        ("mole/mole", "mole up", 540, 320, 1.4, 0.4),
    ],
    "figures-dialogs": [
        ("piggybank/piggybank", "animation2", 180, 730, 0.85, 0.5),
        ("treasure_box_blue/treasure_box_blue", "oppen1", 530, 620, 0.85, 1.25),
        ("ad_free/free", "free", 140, 1180, 1.5, 0.2),
        ("ad_free/free", "new", 360, 1180, 1.5, 0.2),
        ("treasure_box_blue/treasure_box_blue", "standby", 590, 940, 0.45, 1.35),
        ("main_menu/fox1", "1_start", 340, 140, 1.0, 0.45),
        ("main_menu/fox1", "2_and", 580, 140, 1.0, 1.7),
    ],
}


def script(figures):
    """Driver commands showing the figures so that each is caught at its moment:
    the ones caught latest into their animation come first."""
    lines, pending = [], None
    for name, animation, x, y, scale, at in sorted(figures, key=lambda f: -f[5]):
        if pending is not None and pending > at:
            lines.append("wait %g" % (pending - at))
        lines.append("show-skeleton spine/%s.json %g %g %g %s" % (name, x, y, scale, animation))
        pending = at
    lines.append("frames %d" % max(round(pending * 60) - 1, 0))  # show-skeleton ran one frame itself
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="build folder with desktop/tablora")
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs",
                                                      "screenshots"))
    args = parser.parse_args()
    tablora = os.path.join(args.build, "desktop", "tablora")
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for sheet, figures in SHEETS.items():
            commands = os.path.join(work, sheet + ".txt")
            with open(commands, "w") as f:
                f.write("\n".join(["wait 1.2"] + script(figures)) + "\n")
            out = os.path.join(args.out, sheet + ".png")
            env = dict(os.environ, SDL_AUDIODRIVER="dummy")
            subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1024x1400x24", tablora, "--data-dir",
                            tempfile.mkdtemp(dir=work), "--window", WINDOW, "--seed", "7", "--clock", "1700000000",
                            "--script", commands, "--screenshot", out],
                           env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            print("wrote", out)


if __name__ == "__main__":
    main()
