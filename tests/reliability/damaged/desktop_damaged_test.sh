#!/usr/bin/env bash
# The desktop program in a real window under Xvfb, started on damaged
# assets: the dealing sound (played for every card) and the music missing,
# the sound of the deal's end garbage, the table's bottom bar garbage, the
# fonts of the body text not installed and the title font's file garbage.
# It must play level 1 as the smoke test does, take its screenshot and log
# each problem exactly once.
# Usage: desktop_damaged_test.sh TABLORA_BINARY SCRIPT ASSETS
set -euo pipefail
tablora=$1
script=$2
assets=$3
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is not installed (Debian package xvfb): skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Links to the shipped assets; the damaged ones are replaced.
cp -rs "$(cd "$assets" && pwd)" "$work/assets"
rm "$work/assets/res/sound/Setcard.ogg" "$work/assets/res/sound/music.mp3"
rm "$work/assets/res/sound/send_one.ogg"
head -c 3000 /dev/urandom > "$work/assets/res/sound/send_one.ogg"
rm "$work/assets/res/images/hud/bottom_bar.png"
head -c 900 /dev/urandom > "$work/assets/res/images/hud/bottom_bar.png"
head -c 5000 /dev/urandom > "$work/title.otf"
rm "$work/assets/res/fonts/fontmap.txt"
sed -e 's#^face junegull.ttf .*#face junegull.ttf bold /nowhere/junegull.ttf#' \
  -e "s#^face CoopaBlacka.ttf .*#face CoopaBlacka.ttf bold $work/title.otf#" "$assets/res/fonts/fontmap.txt" \
  > "$work/assets/res/fonts/fontmap.txt"

TABLORA_ASSETS="$work/assets" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x1024x24" \
  "$tablora" --data-dir "$work/data" --window 360x640 --seed 7 --clock 1700000000 --level 1 \
  --script "$script" --screenshot "$work/shot.png" > "$work/log" 2>&1 || {
    echo "the program failed:"; cat "$work/log"; exit 1; }
test -s "$work/shot.png" || { echo "no screenshot"; cat "$work/log"; exit 1; }

status=0
once() {
  local count
  count=$(grep -cF -- "$1" "$work/log" || true)
  if [ "$count" != 1 ]; then echo "\"$1\": logged $count times, once expected"; status=1; fi
}
once "cannot play sound sound/Setcard.ogg"
once "cannot play music sound/music.mp3"
once "cannot play sound sound/send_one.ogg"
once "images/hud/bottom_bar.png"
once "no font file of \"junegull.ttf\" is installed"
once "cannot open font $work/title.otf"
[ $status = 0 ] || { echo "the log:"; cat "$work/log"; }
exit $status
