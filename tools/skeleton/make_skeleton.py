#!/usr/bin/env python3
"""Builds a skeleton (json, atlas and atlas picture) from part pictures and a
small description; README.md beside this file describes both formats.

    python3 tools/skeleton/make_skeleton.py DESCRIPTION.json [--parts DIR] [--out DIR]

The parts are PNG pictures of one size (the description's "canvas"), each
showing one piece of the figure where it stands in the setup pose, so that
the pieces laid over each other make the whole figure. The tool trims them,
packs them into one atlas picture and places every bone and attachment from
the canvas coordinates. Other scripts call build() directly.

Needs Debian's imagemagick (convert).
"""

import argparse
import json
import os
import shutil
import subprocess
import sys

CONVERT = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else (shutil.which("convert") or "convert")
PADDING = 2  # transparent pixels between packed regions
CURVES = ("linear", "stepped", "smooth")


class DescriptionError(Exception):
    pass


def trimmed_box(picture):
    """The box (x, y, w, h) of the picture's visible pixels; None when it has none."""
    out = subprocess.run([CONVERT, picture, "-alpha", "on", "-format", "%@", "info:"], check=True,
                         capture_output=True, text=True).stdout.split()
    size, offset = out[0].split("+", 1)
    w, h = (int(v) for v in size.split("x"))
    x, y = (int(v) for v in offset.split("+"))
    if w == 0 or h == 0:
        return None
    return x, y, w, h


def pack(boxes):
    """Shelf-packs {name: (w, h)}; returns ({name: (x, y)}, page width, page height)."""
    order = sorted(boxes, key=lambda n: (-boxes[n][1], -boxes[n][0], n))
    area = sum((w + PADDING) * (h + PADDING) for w, h in boxes.values())
    widest = max(w for w, _ in boxes.values()) + 2 * PADDING
    width = 64
    while width < widest or width * width < area * 1.3:
        width *= 2
    places, x, y, shelf = {}, PADDING, PADDING, 0
    for name in order:
        w, h = boxes[name]
        if x + w + PADDING > width:
            x, y, shelf = PADDING, y + shelf + PADDING, 0
        places[name] = (x, y)
        x += w + PADDING
        shelf = max(shelf, h)
    height = y + shelf + PADDING
    return places, width, height + (-height % 4)


def skeleton_point(description, point):
    """A canvas pixel (y down) in skeleton units (y up, origin at the description's origin)."""
    ox, oy = description["origin"]
    return point[0] - ox, oy - point[1]


def keys_of(kind, keys, where, attachments):
    """Compact keys [time, values..., curve?] as the skeleton file's key objects."""
    arity = {"rotate": 1, "translate": 2, "scale": 2, "color": 1, "attachment": 1}[kind]
    out, last = [], 0
    if not keys:
        raise DescriptionError("%s: no keys" % where)
    for key in keys:
        if not isinstance(key, list) or len(key) < 1 + arity or len(key) > 2 + arity:
            raise DescriptionError("%s: key %r is not [time, %d value(s), curve?]" % (where, key, arity))
        time, values = key[0], key[1:1 + arity]
        curve = key[1 + arity] if len(key) == 2 + arity else None
        if time < last:
            raise DescriptionError("%s: key at %g comes before %g" % (where, time, last))
        last = time
        item = {"time": round(time, 4)}
        if kind == "rotate":
            item["angle"] = round(values[0], 3)
        elif kind in ("translate", "scale"):
            item["x"], item["y"] = round(values[0], 4), round(values[1], 4)
        elif kind == "color":
            item["color"] = list(values[0])
        else:
            if values[0] is not None and values[0] not in attachments:
                raise DescriptionError("%s: %r is not one of the slot's parts" % (where, values[0]))
            item["name"] = values[0]
        if curve is not None:
            if curve not in CURVES or kind == "attachment":
                raise DescriptionError("%s: curve %r" % (where, curve))
            if curve != "linear":
                item["curve"] = curve
        out.append(item)
    return out


def skeleton_json(description, boxes):
    """The skeleton file's content, from the description and the trimmed boxes of the parts."""
    bones, at = [], {}
    for bone in description["bones"]:
        name = bone["name"]
        if name in at:
            raise DescriptionError("bone %r twice" % name)
        here = skeleton_point(description, bone.get("at", description["origin"]))
        item = {"name": name}
        if "parent" in bone:
            if bone["parent"] not in at:
                raise DescriptionError("bone %r: parent %r is not named before it" % (name, bone["parent"]))
            item["parent"] = bone["parent"]
            base = at[bone["parent"]]
        else:
            base = (0, 0)
        x, y = here[0] - base[0], here[1] - base[1]
        if x:
            item["x"] = round(x, 3)
        if y:
            item["y"] = round(y, 3)
        at[name] = here
        bones.append(item)
    slots, parts_of = [], {}
    for slot in description["slots"]:
        name, bone = slot["name"], slot["bone"]
        if bone not in at:
            raise DescriptionError("slot %r: bone %r is unknown" % (name, bone))
        parts = slot["parts"]
        attachments = {}
        for part in parts:
            if part not in boxes:
                raise DescriptionError("slot %r: part %r has no picture (or nothing visible)" % (name, part))
            x, y, w, h = boxes[part]
            cx, cy = skeleton_point(description, (x + w / 2.0, y + h / 2.0))
            attachments[part] = {"x": round(cx - at[bone][0], 3), "y": round(cy - at[bone][1], 3)}
        item = {"name": name, "bone": bone}
        if "color" in slot:
            item["color"] = list(slot["color"])
        shown = slot.get("show", parts[0] if parts else None)
        if shown is not None:
            item["attachment"] = shown
        item["attachments"] = attachments
        slots.append(item)
        parts_of[name] = parts
    animations = {}
    for name, animation in description.get("animations", {}).items():
        out = {"duration": animation["duration"]}
        for group, known, kinds in (("bones", at, ("rotate", "translate", "scale")),
                                    ("slots", parts_of, ("color", "attachment"))):
            timelines = {}
            for target, by_kind in animation.get(group, {}).items():
                if target not in known:
                    raise DescriptionError("animation %r: %s %r is unknown" % (name, group[:-1], target))
                timelines[target] = {}
                for kind, keys in by_kind.items():
                    if kind not in kinds:
                        raise DescriptionError("animation %r %s: no %r timeline" % (name, target, kind))
                    timelines[target][kind] = keys_of(kind, keys, "animation %r %s %s" % (name, target, kind),
                                                      parts_of.get(target, ()))
            if timelines:
                out[group] = timelines
        animations[name] = out
    return {"skeleton": {"name": description["name"]}, "bones": bones, "slots": slots, "animations": animations}


def dumps(value, indent=0):
    """JSON with small objects and arrays on one line, larger ones spread out."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= 100 or not isinstance(value, (dict, list)) or not value:
        return flat
    pad, inner = " " * indent, " " * (indent + 1)
    if isinstance(value, dict):
        items = ["%s%s: %s" % (inner, json.dumps(k, ensure_ascii=False), dumps(v, indent + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    return "[\n" + ",\n".join(inner + dumps(v, indent + 1) for v in value) + "\n" + pad + "]"


def build(description, parts_dir, out_dir):
    """Writes NAME.json, NAME.atlas and NAME_atlas.png into out_dir from the
    parts in parts_dir (PART.png for every part a slot names)."""
    name = description["name"]
    wanted = [part for slot in description["slots"] for part in slot["parts"]]
    if len(set(wanted)) != len(wanted):
        raise DescriptionError("%s: a part is named by two slots" % name)
    boxes = {}
    for part in wanted:
        picture = os.path.join(parts_dir, part + ".png")
        if not os.path.exists(picture):
            raise DescriptionError("%s: no picture %s" % (name, picture))
        box = trimmed_box(picture)
        if box:
            boxes[part] = box
    skeleton = skeleton_json(description, boxes)
    places, width, height = pack({part: (w, h) for part, (x, y, w, h) in boxes.items()})
    os.makedirs(out_dir, exist_ok=True)
    page = name + "_atlas.png"
    args = [CONVERT, "-size", "%dx%d" % (width, height), "xc:none"]
    for part in sorted(places):
        x, y, w, h = boxes[part]
        px, py = places[part]
        args += ["(", os.path.join(parts_dir, part + ".png"), "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", ")",
                 "-geometry", "+%d+%d" % (px, py), "-compose", "over", "-composite"]
    args += ["-strip", "-depth", "8", "-define", "png:compression-level=9", "PNG32:" + os.path.join(out_dir, page)]
    subprocess.run(args, check=True)
    atlas = {"image": page, "regions": {part: [places[part][0], places[part][1], boxes[part][2], boxes[part][3]]
                                        for part in sorted(places)}}
    with open(os.path.join(out_dir, name + ".atlas"), "w") as f:
        f.write(dumps(atlas) + "\n")
    with open(os.path.join(out_dir, name + ".json"), "w") as f:
        f.write(dumps(skeleton) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("description")
    parser.add_argument("--parts", help="folder of the part pictures (default: beside the description)")
    parser.add_argument("--out", help="output folder (default: beside the description)")
    args = parser.parse_args()
    with open(args.description) as f:
        description = json.load(f)
    here = os.path.dirname(os.path.abspath(args.description))
    try:
        build(description, args.parts or here, args.out or here)
    except (DescriptionError, KeyError) as error:
        sys.exit("%s: %s" % (args.description, error))
    except subprocess.CalledProcessError as error:
        sys.exit("ImageMagick failed: %s" % error)


if __name__ == "__main__":
    main()
