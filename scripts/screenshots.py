# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Takes the pictures in docs/screenshots: the main window, the error box, a tooltip and the
information dialog, each at 96 and at 144 dpi. It plays the game on a private Xvfb desktop with
openbox, with the same harness as the desktop tests (tests/e2e), and crops each picture to the
windows it shows.

    /usr/bin/python3 scripts/screenshots.py BINARY OUTPUT_FOLDER
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))

from quobbel_e2e.desktop import shared_desktop  # noqa: E402
from quobbel_e2e.game import Game, caption_pattern  # noqa: E402
from quobbel_e2e.waiting import wait_for, wait_until_equal  # noqa: E402

DPI_SETTINGS = {"": "96", "-144dpi": "144"}


def outer_rect(x, window):
    """The window on the screen with the window manager's frame, if it has one."""
    frame = x.frame_extents(window)
    info = x.window_info(window)
    if frame is None:
        return info.rect
    left, right, top, bottom = frame
    return (info.x - left, info.y - top, info.width + left + right, info.height + top + bottom)


def shoot(game, path, windows):
    """Crops the screen to the smallest rectangle holding all the windows and writes it."""
    rects = [outer_rect(game.x, w) for w in windows]
    left = max(0, min(r[0] for r in rects))
    top = max(0, min(r[1] for r in rects))
    right = max(r[0] + r[2] for r in rects)
    bottom = max(r[1] + r[3] for r in rects)
    game.x.run("import", "-window", "root", "-crop", f"{right - left}x{bottom - top}+{left}+{top}",
               "+repage", "-strip", str(path))
    print(f"screenshots: wrote {path} ({right - left}x{bottom - top})")


def start(desktop, binary, dpi):
    game = Game(desktop, binary=binary, env={"QT_FONT_DPI": dpi})
    game.wait_until_shown()
    game.wait_for_focus_in_guess_box()
    return game


def main_window(game, path):
    # A guess that is too large whatever the secret, and the focus moved on to "Raten", so that
    # no blinking caret decides what the picture shows.
    box = game.guess_box()
    game.x.type("999")
    wait_until_equal(lambda: box.text, "999", "the guess in the box")
    game.x.key("Return")
    wait_until_equal(lambda: game.result_panel().name, "Die Zahl ist zu groß! :-(", "the answer")
    game.x.key("Tab")
    wait_for(lambda: game.button("Raten").focused, "the focus on Raten")
    shoot(game, path, [game.window()])


def error_box(game, path):
    game.x.type("abc")
    game.x.key("Return")
    title = game.application().name
    box = wait_for(lambda: game.x.windows_of(game.pid, caption_pattern(title), True),
                   "the error box")[0]
    wait_for(lambda: game.x.focused_window() == box, "the error box to take the focus")
    shoot(game, path, [game.window(), box])


def tooltip(game, path):
    button = game.button("Schließen")
    game.x.move_pointer(*button.centre)
    tip = wait_for(game.tooltip_window, "the tooltip")
    wait_until_equal(game.tooltip_text, "Und tschüs...!", "the tooltip's text")
    shoot(game, path, [game.window(), tip])


def information(game, path):
    game.x.key("alt+i")
    dialog = wait_for(
        lambda: game.x.windows_of(game.pid, caption_pattern("Informationen"), True),
        "the information dialog")[0]
    wait_for(lambda: game.x.focused_window() == dialog, "the information dialog to take the focus")
    shoot(game, path, [game.window(), dialog])


PICTURES = {
    "main-window": main_window,
    "error-box": error_box,
    "tooltip": tooltip,
    "information-dialog": information,
}


def main():
    binary, output = Path(sys.argv[1]), Path(sys.argv[2])
    output.mkdir(parents=True, exist_ok=True)
    desktop = shared_desktop()
    try:
        for suffix, dpi in DPI_SETTINGS.items():
            for name, take in PICTURES.items():
                game = start(desktop, binary, dpi)
                try:
                    take(game, output / f"{name}{suffix}.png")
                finally:
                    game.stop()
    finally:
        desktop.stop()


if __name__ == "__main__":
    main()
