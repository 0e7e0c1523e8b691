#!/usr/bin/env bash
# Renders the icon's PNG sizes from icons/org.tablora.Tablora.svg (needs
# rsvg-convert, Debian package librsvg2-bin). The PNGs are committed; run
# this again after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/icons"
for size in 16 24 32 48 64 128 256 512; do
  rsvg-convert -w "$size" -h "$size" org.tablora.Tablora.svg -o "org.tablora.Tablora-$size.png"
done
