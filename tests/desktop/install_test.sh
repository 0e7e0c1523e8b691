#!/usr/bin/env bash
# The program as installed: `cmake --install` into a fresh prefix lays out
# the program, its assets, the menu entry, the icons and the metainfo; the
# entry and the metainfo validate (where desktop-file-validate and
# appstreamcli are installed); the installed program finds its own assets
# and passes the smoke test. Then the Debian package that `cpack -G DEB`
# makes holds the same tree under /usr, names its libraries and fonts, and
# passes the smoke test unpacked.
# Usage: install_test.sh BUILD_DIR SMOKE_TEST SMOKE_SCRIPT
set -euo pipefail
build=$1
smoke=$2
script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset TABLORA_ASSETS

# The installed tree under ROOT (games/, share/) works on its own.
check_tree() {
  local root
  root=$(realpath "$1")
  local files=(games/tablora share/applications/org.tablora.Tablora.desktop
               share/metainfo/org.tablora.Tablora.metainfo.xml
               share/icons/hicolor/scalable/apps/org.tablora.Tablora.svg
               share/games/tablora/res/images/app_icon.png share/games/tablora/layouts/scene_game.json)
  for size in 16 24 32 48 64 128 256 512; do
    files+=("share/icons/hicolor/${size}x${size}/apps/org.tablora.Tablora.png")
  done
  for f in "${files[@]}"; do
    [ -e "$root/$f" ] || { echo "not installed: $f"; exit 1; }
  done
  local version
  version=$("$root/games/tablora" --version)
  grep -qx "assets: $root/share/games/tablora/" <<<"$version" ||
    { echo "the installed program does not use its own assets:"; echo "$version"; exit 1; }
  grep -q "<release version=\"$(head -1 <<<"$version" | cut -d' ' -f2)\"" \
    "$root/share/metainfo/org.tablora.Tablora.metainfo.xml" ||
    { echo "the metainfo's release is not the program's version ($version)"; exit 1; }
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/share/applications/org.tablora.Tablora.desktop"
  else
    echo "desktop-file-validate is not installed (Debian package desktop-file-utils): not checked"
  fi
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic --explain "$root/share/metainfo/org.tablora.Tablora.metainfo.xml" \
      > "$work/appstream.log" || { cat "$work/appstream.log"; exit 1; }
  else
    echo "appstreamcli is not installed (Debian package appstream): not checked"
  fi
  bash "$smoke" "$root/games/tablora" "$script"
}

cmake --install "$build" --prefix "$work/prefix" > "$work/install.log"
check_tree "$work/prefix"
echo "install: the installed tree is complete, valid and runs"

if ! command -v cpack >/dev/null || ! command -v dpkg-deb >/dev/null; then
  echo "cpack or dpkg-deb is missing: the package is not checked"
  exit 0
fi
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" > "$work/cpack.log" ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/tablora_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 fonts-comfortaa; do
  grep -q "$needed" <<<"$depends" || { echo "the package does not depend on $needed: $depends"; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || { echo "the package is not in section games"; exit 1; }
dpkg-deb -x "$deb" "$work/unpacked"
check_tree "$work/unpacked/usr"
echo "install: the Debian package $(basename "$deb") holds the same tree and runs"
