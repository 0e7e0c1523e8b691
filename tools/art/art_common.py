"""Shared pieces of the picture scripts: the palette, the fonts and a thin
wrapper around ImageMagick's convert."""

import os
import shutil
import subprocess

# Debian's ImageMagick 6; a convert earlier on PATH may be something else.
CONVERT = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else (shutil.which("convert") or "convert")

FONT_RANK = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"
FONT_TITLE = FONT_RANK
FONT_BODY = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
FONT_SYMBOL = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONT_SYMBOL_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

RED = "#d11f2f"
INK = "#1f2330"
CREAM = "#fffdf6"
CARD_EDGE = "#cfc6b4"
GOLD = "#f2c14e"
GOLD_DARK = "#b9801f"
FELT = "#1f6e46"
FELT_DARK = "#0d3f27"
PANEL = "#fff3da"
PANEL_EDGE = "#b86b25"
WOOD = "#7a4520"
OUTLINE = "#3b2412"
GREEN = "#49b649"
GREEN_DARK = "#2c7a2c"
BLUE = "#3d8fe0"
BLUE_DARK = "#1f5ea8"
ORANGE = "#f39a2b"
ORANGE_DARK = "#b8610f"
PURPLE = "#7b3fb0"


class Painter:
    """Runs convert and writes 8-bit, metadata-free files under a root folder."""

    def __init__(self, root):
        self.root = root
        self.count = 0

    def path(self, name):
        full = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        return full

    def run(self, args):
        subprocess.run([CONVERT] + [str(a) for a in args], check=True)

    def save(self, name, args, quality=None):
        """Runs convert with `args` (ending with the image to write) into `name`."""
        out = self.path(name)
        extra = ["-strip"]
        if name.endswith(".png"):
            extra += ["-depth", "8", "-define", "png:compression-level=9"]
        else:
            extra += ["-quality", str(quality or 88), "-sampling-factor", "4:2:0"]
        self.run(args + extra + [out])
        self.count += 1
        return out


def rounded(w, h, r, fill, stroke="none", width=0, inset=0):
    """Draw arguments for a rounded rectangle inside a w x h canvas."""
    i = inset + width / 2.0
    return ["-fill", fill, "-stroke", stroke, "-strokewidth", width,
            "-draw", "roundrectangle %g,%g %g,%g %g,%g" % (i, i, w - 1 - i, h - 1 - i, r, r)]


def text(x, y, string, font, size, fill, gravity="NorthWest", stroke="none", width=0, kerning=0):
    """Draw arguments for a text; with a stroke it is drawn under the fill."""
    args = ["-gravity", gravity, "-font", font, "-pointsize", size, "-kerning", kerning]
    if width:
        args += ["-fill", stroke, "-stroke", stroke, "-strokewidth", width, "-annotate", "%+g%+g" % (x, y), string]
    args += ["-fill", fill, "-stroke", "none", "-annotate", "%+g%+g" % (x, y), string]
    return args + ["-gravity", "NorthWest"]
