"""Figures of the dialogs and the title: the piggy bank, the treasure chest,
the "free" and "new" badges and the title's fox."""

FIGURES = []
