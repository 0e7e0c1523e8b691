"""The table, the HUD and the dialogs."""


def draw_table(painter):
    pass


def draw_hud(painter):
    pass


def draw_ui(painter):
    pass
