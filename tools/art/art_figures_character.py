"""The card character and its small form in the map's marker."""

FIGURES = []
