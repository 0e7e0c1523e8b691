#!/usr/bin/env python3
"""Writes the model files (our JSON .c3b format, see README.md) under
assets/res/: the card, the coin and the three card shadows.

Run from anywhere: python3 tools/c3b/make_models.py
"""
import json
import pathlib

RES = pathlib.Path(__file__).resolve().parents[2] / "assets" / "res"
CARD_SIZE = [96, 136]

# Overlays drawn on a card lying back up (rive card, rive partner, lock,
# suit slots) and on a card lying face up (key, joker bonus, bandage, moss).
BACK_OVERLAYS = {54, 55, 56, 58, 59, 60, 61}


def card_model():
    meshes = []
    for n in range(1, 54):
        meshes.append({"name": f"a{n}", "texture": f"card/a{n}.png", "side": "front"})
    for n in range(54, 66):
        on_back = n in BACK_OVERLAYS
        meshes.append({"name": f"a{n}", "texture": f"card/a{n}.png",
                       "side": "back" if on_back else "front",
                       "depth": -1.1 if on_back else 0.1})
    for n in range(1, 5):
        meshes.append({"name": f"back{n}", "texture": f"card/back{n}.png", "side": "back",
                       "depth": -1, "visible": n == 1})
    return {"format": "tablora-model", "version": 1, "size": CARD_SIZE, "meshes": meshes}


# The coin: 12 units across (60 on screen at the scale 5 it is shown at),
# 1.2 thick. Its two faces lie on the front and back of a stack of rim
# discs, so that a coin turned towards its edge shows a thick golden band.
COIN_SIZE = [12, 12]
COIN_HALF_THICKNESS = 0.6
COIN_RIM_LAYERS = 5


def coin_model():
    meshes = [{"name": "coin", "texture": "jinbi01.png", "side": "front", "depth": COIN_HALF_THICKNESS},
              {"name": "coin_back", "texture": "jinbi01.png", "side": "back", "depth": -COIN_HALF_THICKNESS}]
    for i in range(COIN_RIM_LAYERS):
        depth = -COIN_HALF_THICKNESS + 2 * COIN_HALF_THICKNESS * (i + 0.5) / COIN_RIM_LAYERS
        meshes.append({"name": "rim%d" % (i + 1), "texture": "jinbi01_rim.png", "side": "both",
                       "depth": round(depth, 3)})
    return {"format": "tablora-model", "version": 1, "size": COIN_SIZE, "meshes": meshes}


def single_mesh_model(name, size, texture):
    mesh = {"name": name, "texture": texture, "side": "both"}
    return {"format": "tablora-model", "version": 1, "size": size, "meshes": [mesh]}


def write(path, model):
    path.parent.mkdir(parents=True, exist_ok=True)
    lines = [json.dumps(m, separators=(", ", ": ")) for m in model["meshes"]]
    head = {k: v for k, v in model.items() if k != "meshes"}
    text = json.dumps(head)[:-1] + ', "meshes": [\n  ' + ",\n  ".join(lines) + "\n]}\n"
    path.write_text(text)


def main():
    write(RES / "card" / "card1.c3b", card_model())
    write(RES / "jinbi01.c3b", coin_model())
    write(RES / "card_shadow.c3b", single_mesh_model("shadow", [104, 144], "card/card_shadow.png"))
    write(RES / "card_shadow2.c3b", single_mesh_model("shadow", [104, 144], "card/card_shadow2.png"))
    write(RES / "card_shadow3.c3b", single_mesh_model("shadow", [104, 144], "card/card_shadow3.png"))


if __name__ == "__main__":
    main()
