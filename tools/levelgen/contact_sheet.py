#!/usr/bin/env python3
"""Draws the opening table of every level into contact sheets.

    python3 tools/levelgen/contact_sheet.py --build build [--out docs] [--jobs 6]

Each level is opened by the desktop program under Xvfb (`tablora --level N
--screenshot`), after its deal has settled; ImageMagick's montage lays the
pictures out 11 to a row, 55 to a sheet, each labelled with its level and
the layout family the level plan names: docs/levels-1.png (levels 1-55) to
docs/levels-4.png (166-220). `ninja winnability_report` runs it after the
report. Needs xvfb-run (xvfb) and montage (imagemagick).
"""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PLAN = os.path.join(HERE, "levels.plan")
LEVELS = 220
PER_SHEET = 55
COLUMNS = 11
WINDOW = "360x640"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def families(plan_path):
    """Level number → the layout family its plan line names."""
    found = {}
    with open(plan_path) as plan:
        for line in plan:
            line = line.split("#")[0]
            level, family = re.match(r"\s*(\d+)", line), re.search(r"\bfamily=(\S+)", line)
            if level and family:
                found[int(level.group(1))] = family.group(1)
    return found


def shoot(tablora, level, work):
    """The level's opening table as a PNG in `work`."""
    script = os.path.join(work, "settle.txt")
    out = os.path.join(work, "level-%03d.png" % level)
    data = tempfile.mkdtemp(dir=work)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_RENDER_DRIVER="software")
    subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 640x800x24", tablora, "--data-dir", data, "--window", WINDOW,
                    "--seed", "7", "--clock", "1700000000", "--level", str(level), "--script", script,
                    "--screenshot", out], env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="build folder with desktop/tablora")
    parser.add_argument("--out", default=os.path.join(HERE, "..", "..", "docs"))
    parser.add_argument("--jobs", type=int, default=6, help="programs drawing at once")
    args = parser.parse_args()
    tablora = os.path.join(args.build, "desktop", "tablora")
    if not os.access(tablora, os.X_OK):
        sys.exit("contact_sheet: no desktop program at %s" % tablora)
    names = families(PLAN)
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "settle.txt"), "w") as script:
            script.write("settle\nwait 0.5\n")
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            shots = list(pool.map(lambda level: shoot(tablora, level, work), range(1, LEVELS + 1)))
        for sheet in range(LEVELS // PER_SHEET):
            tiles = []
            for level in range(sheet * PER_SHEET + 1, (sheet + 1) * PER_SHEET + 1):
                tiles += ["-label", "%d  %s" % (level, names.get(level, "")), shots[level - 1]]
            out = os.path.join(args.out, "levels-%d.png" % (sheet + 1))
            subprocess.run(["montage", *tiles, "-font", FONT, "-pointsize", "15", "-tile", "%dx" % COLUMNS,
                            "-geometry", "180x320+4+4", "-background", "#20302a", "-fill", "white", out], check=True)
            print("wrote", out)


if __name__ == "__main__":
    main()
