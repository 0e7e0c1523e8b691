"""The level map: its landscape pages, the map animals' still pictures, the
level buttons and side buttons, and the header of the level-slot positions
(map/MapPage0Slots.h) written from the road of map_path.py."""

import os

import map_path

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def draw_map(painter):
    map_path.check()
    map_path.write_header(os.path.join(REPO, "map", "MapPage0Slots.h"))
