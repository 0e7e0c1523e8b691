"""The map's skeletal figures: the animals beside the road, the red dot of
the piggy-bank button and the planet-gift icon. Drawn after the map's
still pictures (art_map_figures), split into parts that move."""

from art_figures import Figure, alpha, held, shown, wave
from art_map_figures import INK, blurred_shadow, d, fs

SHADOW_ARGS_START = 3  # blurred_shadow() args begin with the canvas


def red_dot2():
    """The piggy-bank button's alert: a red dot that beats, with a ring
    spreading from it. Origin at its centre."""
    f = Figure("red_dot2", "red_dot2", (48, 48), (24, 24))
    f.bone("root")
    ring = f.bone("ring", "root")
    dot = f.bone("dot", "root")
    f.slot("ring", ring, {"ring": fs("none", "#ff5a4a", 3) + d("circle 24,24 24,12")}, color=(255, 255, 255, 0))
    f.slot("dot", dot, {"dot": fs("#ffffff") + d("circle 24,24 24,9") + fs("#e8302a") + d("circle 24,24 24,12") +
                        fs("#ffffff90") + d("ellipse 21,19 4,2.5 0,360")})
    f.animation("animation", 1.2, bones={
        dot: {"scale": held((0, (1, 1)), (0.15, (1.22, 1.22)), (0.3, (0.94, 0.94)), (0.45, (1.06, 1.06)),
                            (0.6, (1, 1)), (1.2, (1, 1)))},
        ring: {"scale": [[0, 0.8, 0.8], [0.7, 1.8, 1.8], [1.2, 1.8, 1.8]]},
    }, slots={"ring": {"color": alpha((0, 220), (0.7, 0), (1.2, 0))}})
    return f


FIGURES = [red_dot2]
