#!/usr/bin/env bash
# Installs the Debian packages Tablora needs. Usage: install-deps.sh [test|game|fuzz]
#   game: what building and playing the desktop program needs
#   test: that plus the test tools (GoogleTest, Benchmark, Xvfb) and what
#         checks the installed program and its Debian package
#   fuzz: test plus clang and its libFuzzer runtime (scripts/fuzz.sh)
set -euo pipefail
what=${1:-test}

packages=(
  cmake ninja-build g++ pkg-config
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libstb-dev default-jdk-headless
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  fonts-dejavu-core fonts-noto-core fonts-noto-cjk xdg-utils
  fonts-comfortaa fonts-league-spartan
)
if [ "$what" = test ] || [ "$what" = fuzz ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    python3 xvfb xauth
    dpkg-dev desktop-file-utils appstream
  )
fi
if [ "$what" = fuzz ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
