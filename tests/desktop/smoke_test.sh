#!/usr/bin/env bash
# The program in a real window under Xvfb: level 1 with a few moves, then a
# screenshot. The picture must have the window's size, show something, and
# come out the same on a second run with the same seed.
# Usage: smoke_test.sh TABLORA_BINARY SCRIPT
set -euo pipefail
tablora=$1
script=$2
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is not installed (Debian package xvfb): skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x1024x24" \
    "$tablora" --data-dir "$work/$1" --window 360x640 --seed 7 --clock 1700000000 --level 1 \
    --script "$script" --screenshot "$work/$1.png" > "$work/$1.log" 2>&1 || {
      echo "run $1 failed:"; cat "$work/$1.log"; exit 1; }
}
run first
run second

python3 - "$work/first.png" "$work/second.png" <<'PY'
import struct, sys, zlib

def pixels(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour = header[:4]
    assert depth == 8 and colour == 6, "RGBA8 expected"
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = prev[x]
            c = prev[x - 4] if x >= 4 else 0
            if kind == 1: line[x] = (line[x] + a) & 255
            elif kind == 2: line[x] = (line[x] + b) & 255
            elif kind == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, b"".join(rows)

w, h, first = pixels(sys.argv[1])
assert (w, h) == (360, 640), "the picture is %dx%d, the window 360x640" % (w, h)
colours = {first[i:i + 3] for i in range(0, len(first), 4 * 7)}
assert len(colours) > 50, "the picture looks blank (%d colours)" % len(colours)
w2, h2, second = pixels(sys.argv[2])
assert (w2, h2) == (w, h) and second == first, "the second run drew a different picture"
print("smoke: %dx%d, %d colours, both runs identical" % (w, h, len(colours)))
PY
