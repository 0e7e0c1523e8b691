#!/usr/bin/env python3
"""Takes the promotion widgets' screenshots with the real program under Xvfb,
served by this folder's sample promotion server.

    python3 tools/promo-server/make_screenshots.py --build build-release [--out docs/screenshots]

Each picture is a fresh run of `tablora --promo-server` with a script of
driver commands: the map (or level 5) entered, the feeds and pictures waited
for (`promo-wait`), then the widget shown as its scene shows it (a popup, the
settings panel, `promo-show`). Needs xvfb-run (Debian package xvfb).
"""

import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
WINDOW = "450x800"
ON_THE_MAP = ["open-map", "frames 70", "promo-wait 10"]

SHOTS = [
    ("promo-more-games-grid.png", None, ON_THE_MAP + ["promo-show moreGames 0", "wait 1.2"]),
    ("promo-more-games-pages.png", None, ON_THE_MAP + ["promo-show moreGames 0", "wait 1.2",
                                                      "promo-show moreGames 1", "wait 0.5"]),
    ("promo-big-panel-dialog.png", None, ON_THE_MAP + ["promo-show bigPanel 1", "wait 1.5"]),
    ("promo-big-panel-full-screen.png", None, ON_THE_MAP + ["promo-show bigPanel 3", "wait 0.5"]),
    ("promo-setting-slot.png", None, ON_THE_MAP + ["tap btn_level_setting1", "wait 1"]),
    ("promo-new-game-list.png", None, ON_THE_MAP + ["tap btn_add_lives", "wait 1.5"]),
    ("promo-new-game-icon.png", 5, ["promo-wait 10", "settle", "wait 0.5"]),
]


def start_server():
    server = subprocess.Popen([sys.executable, os.path.join(HERE, "promo_server.py"), "--port", "0", "--quiet"],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    if "http://" not in line:
        server.kill()
        sys.exit("the promotion server did not start: %r" % line)
    return server, line[line.index("http://"):].strip()


def shoot(tablora, base, out, level, commands, work):
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write("\n".join(commands) + "\n")
    data = tempfile.mkdtemp(dir=work)
    args = ["xvfb-run", "-a", "-s", "-screen 0 1024x1024x24", tablora, "--data-dir", data, "--window", WINDOW,
            "--seed", "7", "--clock", "1700000000", "--promo-server", base, "--script", script, "--screenshot", out]
    if level:
        args[5:5] = ["--level", str(level)]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    subprocess.run(args, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    print("wrote", out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="build folder with desktop/tablora")
    parser.add_argument("--out", default=os.path.join(HERE, "..", "..", "docs", "screenshots"))
    args = parser.parse_args()
    tablora = os.path.join(args.build, "desktop", "tablora")
    os.makedirs(args.out, exist_ok=True)
    server, base = start_server()
    try:
        with tempfile.TemporaryDirectory() as work:
            for name, level, commands in SHOTS:
                shoot(tablora, base, os.path.join(args.out, name), level, commands, work)
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
