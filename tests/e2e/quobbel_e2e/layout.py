# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Where the main window's controls sit at 96 dpi, and the same scaled for another setting."""

import math

CLIENT_SIZE = (368, 316)

# Left, top, width and height in the client area.
CONTROLS = {
    "heading": (8, 8, 353, 49),
    "prompt": (8, 80, 279, 17),
    "guess box": (304, 78, 57, 24),
    "result panel": (8, 112, 353, 49),
    "Raten": (8, 240, 105, 28),
    "Information": (128, 240, 105, 28),
    "Neue Zahl": (8, 280, 105, 28),
    "Schließen": (128, 280, 105, 28),
}


def scaled(values, scale):
    """Each value times scale, rounded half up as the layout scaling rounds."""
    return tuple(math.floor(v * scale + 0.5) for v in values)


def control(game, name):
    finders = {
        "heading": game.heading,
        "prompt": game.prompt,
        "guess box": game.guess_box,
        "result panel": game.result_panel,
    }
    return finders[name]() if name in finders else game.button(name)
