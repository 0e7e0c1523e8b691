"""The game's skeletal figures: part pictures drawn with ImageMagick, put
together into skeletons by tools/skeleton/make_skeleton.py and written to
spine/<folder>/ (<name>.json, <name>.atlas, <name>_atlas.png).

Each figure is drawn as layers on one canvas, every part where it stands in
the setup pose; bones pivot at canvas points; animations are keys relative
to the setup pose (degrees counter-clockwise, units with y up). Same style
as the other art: flat fills with a darker outline of the same hue, a soft
highlight, cream, gold and felt green.

The figures and their folders, as the game names them:
  in_the_game   the card character (table, results, dialogs)
  main_menu     the title's fox (fox1)
  level_icon    the face in the map's player marker
  mup_* and the map animals (bee, sheep, dog, butterfly, mole)
  piggybank, treasure_box_blue, red_dot2, icon (the planet gift),
  ad_free       the "free" and "new" badges (free)
"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "skeleton"))

import make_skeleton  # noqa: E402
from art_common import CONVERT  # noqa: E402


class Figure:
    """A figure being described: its canvas, bones, slots with their part
    pictures (ImageMagick draw arguments on the transparent canvas) and
    animations."""

    def __init__(self, folder, name, size, origin):
        self.folder, self.name = folder, name
        self.size, self.origin = size, origin
        self.bones, self.slots, self.parts = [], [], {}
        self.animations = {}

    def bone(self, name, parent=None, at=None):
        bone = {"name": name}
        if parent:
            bone["parent"] = parent
        if at is not None:
            bone["at"] = list(at)
        self.bones.append(bone)
        return name

    def slot(self, name, bone, parts, show="first", color=None):
        """A slot drawing, in the order slots are added, one of `parts`
        ({part name: draw arguments}): the first at setup, or `show` (a
        part, or None for nothing)."""
        names = list(parts)
        slot = {"name": name, "bone": bone, "parts": names}
        if show != "first":
            slot["show"] = show
        if color is not None:
            slot["color"] = list(color)
        self.parts.update(parts)
        self.slots.append(slot)

    def animation(self, name, duration, bones=None, slots=None):
        self.animations[name] = {"duration": duration, "bones": bones or {}, "slots": slots or {}}

    def description(self):
        return {"name": self.name, "canvas": list(self.size), "origin": list(self.origin), "bones": self.bones,
                "slots": self.slots, "animations": self.animations}


def build(painter, figure):
    """Draws the figure's parts into a scratch folder and writes its skeleton."""
    w, h = figure.size
    with tempfile.TemporaryDirectory() as scratch:
        for part, args in figure.parts.items():
            subprocess.run([CONVERT, "-size", "%dx%d" % (w, h), "xc:none"] + [str(a) for a in args] +
                           [os.path.join(scratch, part + ".png")], check=True)
        make_skeleton.build(figure.description(), scratch, painter.path("spine/%s/" % figure.folder))
    painter.count += 1


# --- keys ------------------------------------------------------------------------

def wave(duration, low, high, turns=1, start=None):
    """Keys swinging between low and high `turns` times in `duration`, eased,
    back where they began (low unless `start` is "high"); values are numbers
    (rotate) or pairs (translate, scale)."""
    values = (low, high) if start != "high" else (high, low)
    keys = []
    steps = 2 * turns
    for i in range(steps + 1):
        v = values[i % 2]
        keys.append([duration * i / steps] + (list(v) if isinstance(v, tuple) else [v]) + ["smooth"])
    return keys


def held(*pairs):
    """Keys [time, value...] passed as (time, value) pairs, eased between them."""
    out = []
    for time, value in pairs:
        out.append([time] + (list(value) if isinstance(value, tuple) else [value]) + ["smooth"])
    return out


def shown(*pairs):
    """Attachment keys: (time, part or None) pairs."""
    return [[time, part] for time, part in pairs]


def alpha(*pairs, rgb=(255, 255, 255)):
    """Colour keys fading the slot: (time, alpha 0 … 255) pairs."""
    return [[time, list(rgb) + [a], "smooth"] for time, a in pairs]


def blink(at, open_part, shut_part, length=0.12):
    """Eyes shut for a moment at each time of `at`."""
    keys = [[0, open_part]]
    for t in at:
        keys += [[t, shut_part], [t + length, open_part]]
    return keys


# --- figures -------------------------------------------------------------------

def draw_figures(painter):
    import art_figures_animals
    import art_figures_character
    import art_figures_fox
    import art_figures_map
    import art_figures_ui
    for module in (art_figures_map, art_figures_animals, art_figures_character, art_figures_ui, art_figures_fox):
        for make in module.FIGURES:
            build(painter, make())
