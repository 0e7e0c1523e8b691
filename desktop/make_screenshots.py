#!/usr/bin/env python3
"""Takes the README's screenshots with the real program under Xvfb.

    python3 desktop/make_screenshots.py --build build-release [--out docs/screenshots]

The table at the start of levels 1, 51, 145 and 220, a won level and a lost
one, and the shop over a table: its coin page, its boosters page and the
quick-buy dialog. The two endings are planned first with tablora-driver (the same game,
headless, with the same seed): the won one follows the game's own hints, the
lost one taps the stock a few times and gives up (as the quit dialog does). The plan then runs in `tablora --script` and the window
is saved. Needs xvfb-run (Debian package xvfb).
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

SEED = "7"
CLOCK = "1700000000"
WINDOW = "450x800"


# The shop over level 3's table, by driver commands.
SHOP_SHOTS = (
    ("shop-coins", ["settle", "set-int gold 1250", "post showmoney", "shop-open coins", "wait 1"]),
    ("shop-boosters", ["settle", "shop-open boosters", "wait 1"]),
    ("quick-buy", ["settle", "set-int shuffleprop 0", "post propflush", "booster shuffle", "wait 1.2"]),
)


class Driver:
    """tablora-driver, one command at a time."""

    def __init__(self, binary):
        self.process = subprocess.Popen([binary, "--seed", SEED, "--clock", CLOCK], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def query(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def act(self, command):
        """Runs an action; its error, or None. (A query after it keeps answers in step.)"""
        answer = self.query(command + "\nscene")
        if "error" in answer:
            self.process.stdout.readline()
            return answer["error"]
        return None

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def plan_win(driver_binary, level):
    driver = Driver(driver_binary)
    driver.act("launch")
    driver.act("open-level %d" % level)
    driver.query("settle")
    moves = ["settle"]
    for _ in range(400):
        table = driver.query("table")
        if table["placeCount"][1] == 0 or not table["inPlay"]:
            break
        if table["hasMove"] and table["hintA"] >= 0:
            for index in (table["hintA"], table["hintB"]):
                if driver.act("pick %d" % index) is None:
                    moves.append("pick %d" % index)
        elif table["placeCount"][2] > 0 or table["passesLeft"] > 0:
            driver.act("stock")
            moves.append("stock")
        else:
            break
        driver.query("settle")
        moves.append("settle")
    driver.act("wait 6")
    moves.append("wait 6")
    won = driver.query("result").get("won", False)
    driver.close()
    return moves if won else None


def plan_loss(driver_binary, level):
    driver = Driver(driver_binary)
    driver.act("launch")
    driver.act("open-level %d" % level)
    driver.query("settle")
    moves = ["settle"]
    for _ in range(6):
        driver.act("stock")
        driver.query("settle")
        moves += ["stock", "settle"]
    # Giving up in the quit dialog posts this; with cards left it opens the failure screen.
    for command in ("post showClearLayer", "wait 4"):
        driver.act(command)
        moves.append(command)
    shown = driver.query("result")
    driver.close()
    return moves if shown.get("shown") and not shown.get("won") else None


def shoot(tablora, out, level, commands, work):
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write("\n".join(commands) + "\n")
    data = tempfile.mkdtemp(dir=work)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1024x1024x24", tablora, "--data-dir", data, "--window", WINDOW,
                    "--seed", SEED, "--clock", CLOCK, "--level", str(level), "--script", script, "--screenshot", out],
                   env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    print("wrote", out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="build folder with desktop/tablora and driver/tablora-driver")
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "docs",
                                                      "screenshots"))
    args = parser.parse_args()
    tablora = os.path.join(args.build, "desktop", "tablora")
    driver = os.path.join(args.build, "driver", "tablora-driver")
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for level in (1, 51, 145, 220):
            shoot(tablora, os.path.join(args.out, "level-%d.png" % level), level, ["settle", "wait 0.5"], work)
        win = plan_win(driver, 1)
        if win:
            shoot(tablora, os.path.join(args.out, "win.png"), 1, win, work)
        else:
            print("level 1 could not be won by following the hints: no win screenshot", file=sys.stderr)
        for name, commands in SHOP_SHOTS:
            shoot(tablora, os.path.join(args.out, name + ".png"), 3, commands, work)
        loss = plan_loss(driver, 2)
        if loss:
            shoot(tablora, os.path.join(args.out, "failure.png"), 2, loss, work)
        else:
            print("level 2 did not end on the failure screen: no failure screenshot", file=sys.stderr)


if __name__ == "__main__":
    main()
