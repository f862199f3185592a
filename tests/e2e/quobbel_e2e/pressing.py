# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The ways a player presses one of the window's buttons, for tests that try every one of them."""

from quobbel_e2e.waiting import wait_for

# Tab order from the guess box.
TAB_ORDER = ("Raten", "Neue Zahl", "Information", "Schließen")


def ways_to_press(label, access_letter):
    """Returns {name: press(game)} for a click, Alt+letter, Enter and Space on the focused
    button, and the bare letter while another button has the focus."""

    def focus(game):
        game.x.key(*["Tab"] * (TAB_ORDER.index(label) + 1))
        button = game.button(label)
        wait_for(lambda: button.focused, f"the focus on {label}")

    def click(game):
        game.x.click_at(*game.button(label).centre)

    def alt_letter(game):
        game.x.key(f"alt+{access_letter}")

    def enter(game):
        focus(game)
        game.x.key("Return")

    def space(game):
        focus(game)
        game.x.key("space")

    def bare_letter(game):
        game.x.key("Tab")
        wait_for(lambda: game.button("Raten").focused, "the focus on Raten")
        game.x.key(access_letter)

    return {
        f"a click on {label}": click,
        f"Alt+{access_letter.upper()}": alt_letter,
        f"Enter on {label}": enter,
        f"Space on {label}": space,
        f"{access_letter.upper()} while a button has the focus": bare_letter,
    }
