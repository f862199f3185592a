# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The portable zip under Wine on a private X desktop: unpacked into a folder of its own, the
program runs from there, without the build's DLL folders, as a player's copy would."""

import shutil
import sys
import unittest

from wine_desktop import CAPTION, E2E, WineDesktop

sys.path.insert(0, str(E2E))
from quobbel_e2e.waiting import wait_for, wait_until_equal  # noqa: E402
from test_information import CAPTION as INFORMATION, COPIED  # noqa: E402

# Where the result panel is in the window's client area (96 dpi).
RESULT_PANEL = (8, 112, 353, 49)
# The title comes from the program file's name: a copy named so shows it on its error boxes.
PROGRAM = "SPIEL.EXE"
TITLE = "Spiel"
# The program under its own name and as a copy named beyond ASCII, and the titles they give.
NAMED_COPIES = [("pQuobbel1.exe", "pquobbel1"), ("ZÄHLEN.EXE", "Zählen")]
NOTEPAD = "Untitled - Notepad"
# GetWindowPlacement's show commands (winuser.h).
SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED = 1, 2, 3


class PortableTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = WineDesktop()
        cls.x = cls.wine.x
        unpacked = cls.wine.unpack_portable("portable")
        cls.unpacked = unpacked
        cls.program = unpacked / PROGRAM
        shutil.copy(unpacked / "pQuobbel1.exe", cls.program)
        shutil.copy(unpacked / "pQuobbel1.exe", unpacked / "ZÄHLEN.EXE")

    @classmethod
    def tearDownClass(cls):
        cls.wine.stop_wine()

    def start(self, *start_options, program=None):
        """Starts the program (SPIEL.EXE unless named), through `start /wait` with the options
        given, and waits for its main window to show."""
        program = program or self.program
        if start_options:
            process = self.wine.start("start", "/wait", *start_options, "/unix", program)
        else:
            process = self.wine.start(program)
        self.addCleanup(self.wine.desktop.processes.end, process)
        window = self.wine.wait_for_window(CAPTION)
        return process, window

    def close_with_alt_s(self, process):
        self.x.key("alt+s")
        self.wine.wait_until_gone(CAPTION)
        self.assertEqual(process.wait(timeout=30), 0)

    def answer_to(self, window, guess, unlike):
        """Types a guess into the emptied guess box, confirms it with Enter and returns the
        result panel's picture once it is none of `unlike`."""
        self.x.key("End", "BackSpace", "BackSpace", "BackSpace")
        self.x.type(guess)
        self.x.key("Return")
        return self.wine.steady_picture(window, RESULT_PANEL, unlike=unlike)

    def copy_the_information(self):
        """Opens the information dialog and copies it with Ctrl+C, which puts its framed text on
        the Windows clipboard; Wine hands it to X11 programs with each CR LF as LF, as it does
        for every text. Then closes the dialog."""
        self.x.key("alt+i")
        dialog = self.wine.wait_for_window(INFORMATION)
        self.wine.wait_for_focus(dialog)
        self.x.key("ctrl+c")
        wait_until_equal(self.x.clipboard, COPIED.replace(b"\r\n", b"\n"),
                         "the dialog's text on the clipboard (xclip)")
        self.x.key("Escape")
        self.wine.wait_until_gone(INFORMATION)

    def test_only_the_dlls_the_game_loads(self):
        """The Qt DLLs, the windows platform plugin and the MinGW runtime; no style plugin, as
        the game draws with Fusion, which is part of Qt6Widgets."""
        dlls = sorted(p.relative_to(self.unpacked).as_posix() for p in self.unpacked.rglob("*.dll"))
        self.assertEqual(dlls, ["Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll",
                                "libgcc_s_seh-1.dll", "libstdc++-6.dll", "libwinpthread-1.dll",
                                "platforms/qwindows.dll"])

    def test_playing(self):
        process, window = self.start()
        self.wine.wait_for_focus(window)
        empty = self.wine.steady_picture(window, RESULT_PANEL)

        # Pictures of two answers whatever the secret: 0 is always too small, 999 too large.
        too_small = self.answer_to(window, "0", unlike=(empty,))
        too_large = self.answer_to(window, "999", unlike=(empty, too_small))

        # A new round empties the panel, so that the answer to 50 is a picture of its own.
        self.x.key("alt+n")
        self.assertEqual(self.wine.steady_picture(window, RESULT_PANEL), empty)
        answer = self.answer_to(window, "50", unlike=(empty,))
        if answer not in (too_small, too_large):
            # Right, then: its neighbours must be too small and too large.
            self.assertEqual(self.answer_to(window, "49", unlike=(answer,)), too_small)
            self.assertEqual(self.answer_to(window, "51", unlike=(too_small,)), too_large)

        # Not a number: an error box captioned with the title; play goes on after it.
        self.x.key("End", "BackSpace", "BackSpace", "BackSpace")
        self.x.type("abc")
        self.x.key("Return")
        error_box = self.wine.wait_for_window(TITLE)
        self.wine.wait_for_focus(error_box)
        self.x.key("Return")
        self.wine.wait_until_gone(TITLE)
        self.wine.wait_for_focus(window)

        self.copy_the_information()
        self.wine.wait_for_focus(window)

        self.close_with_alt_s(process)

    def test_information_pasted_into_notepad(self):
        """What a Windows program gets from the clipboard: Wine's Notepad pastes the text and
        saves it, in the Western code page, byte for byte as copied, CR LF and single CRs."""
        process, window = self.start()
        self.wine.wait_for_focus(window)
        self.copy_the_information()
        self.close_with_alt_s(process)

        saved = self.wine.desktop.folder / "pasted.txt"
        notepad = self.wine.start("notepad")
        self.addCleanup(self.wine.desktop.processes.end, notepad)
        editor = self.wine.wait_for_window(NOTEPAD)
        self.wine.wait_for_focus(editor)
        self.x.key("ctrl+v", "ctrl+s")
        save_as = self.wine.wait_for_window("Save As")
        self.wine.wait_for_focus(save_as)
        path = self.wine.output("winepath", "-w", saved).strip()
        self.x.type(path)
        # Confirmed only once the dialog's name box holds the whole path: on a loaded machine the
        # dialog may take its keys later than the window manager gives it the focus.
        wait_for(lambda: path in self.wine.window_controls("Save As"),
                 "the path in the Save As dialog")
        self.x.key("Return")
        self.wine.wait_for_window("pasted.txt - Notepad")
        self.assertEqual(saved.read_bytes(), COPIED.decode("utf-8").encode("cp1252"))

    def assert_fixed_frame(self):
        """The window's style, as Windows gives it to any program: a fixed frame, without the
        sizing border (so no sizing cursor on it), and a maximise box."""
        state = self.wine.window_state(CAPTION)
        self.assertEqual((state["sizingborder"], state["maximizebox"]), ("0", "1"), state)

    def test_start_maximized(self):
        process, window = self.start("/max")
        # Windows' own placement: maximised and the foreground window.
        state = self.wine.window_state(CAPTION)
        self.assertEqual((state["zoomed"], state["show"]), ("1", str(SW_SHOWMAXIMIZED)))
        self.assert_fixed_frame()
        wait_for(lambda: self.wine.window_state(CAPTION)["foreground"] == "1",
                 "the game to be Windows' foreground window")
        # The application window beneath it is neither maximised nor minimised.
        application = self.wine.window_state(TITLE)
        self.assertEqual((application["found"], application.get("iconic"),
                          application.get("zoomed")), ("1", "0", "0"), application)
        maximized = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
        wait_for(lambda: maximized <= self.x.net_wm_state(window), "the window maximised")
        self.wine.wait_for_focus(window)
        self.close_with_alt_s(process)

    def test_start_minimized_leaves_the_active_window_active(self):
        """`start /min`: an icon on the taskbar and no window, and the window that was active
        stays so, for Windows and for the X server."""
        notepad = self.wine.start("notepad")
        self.addCleanup(self.wine.desktop.processes.end, notepad)
        editor = self.wine.wait_for_window(NOTEPAD)
        self.wine.wait_for_focus(editor)
        wait_for(lambda: self.wine.window_state(NOTEPAD)["foreground"] == "1",
                 "Notepad to be Windows' foreground window")

        process = self.wine.start("start", "/wait", "/min", "/unix", self.program)
        self.addCleanup(self.wine.desktop.processes.end, process)
        # Windows makes a window iconic before it makes it visible: the first state seen is the
        # one it was shown in. The taskbar button's window, the application window, is
        # minimised; the main window is not shown until it is restored.
        def shown():
            state = self.wine.window_state(TITLE)
            return state["found"] == "1" and state

        state = wait_for(shown, "the game's application window")
        self.assertEqual((state["iconic"], state["show"], state["foreground"]),
                         ("1", str(SW_SHOWMINIMIZED), "0"), state)
        self.assertEqual(state["active"], NOTEPAD)
        self.assertEqual(self.wine.window_state(CAPTION)["found"], "0")
        self.assertFalse(self.wine.windows_named(CAPTION), "the minimised game shows a window")
        self.assertEqual(self.x.focused_window(), editor)

        # Restored from its icon, it shows the main window, a normal window and Windows'
        # foreground window. Wine 8 hands the X focus only to a window it can activate, which
        # one without area is not, and the window manager keeps it from the main window that
        # shows after it while Notepad has it; a click on the window takes it, and it plays.
        icon = self.wine.application_window(TITLE)
        self.assertEqual(self.x.icccm_state(icon), "Iconic")
        self.x.activate(icon)
        window = self.wine.wait_for_window(CAPTION)
        wait_for(lambda: self.wine.window_state(CAPTION)["foreground"] == "1",
                 "the main window to be Windows' foreground window")
        state = self.wine.window_state(CAPTION)
        self.assertEqual((state["iconic"], state["show"]), ("0", str(SW_SHOWNORMAL)), state)
        self.assertEqual(self.wine.window_state(TITLE)["iconic"], "0")
        self.x.activate(window)
        self.wine.wait_for_focus(window)
        self.close_with_alt_s(process)

    def test_the_taskbar_button_is_the_application_windows(self):
        """One taskbar button, the application window's: without area, with the title as its
        text and the application icon; the main window and the error box are owned by it. Minimising the main
        window minimises the application window and hides the main window; restoring the
        application window, as its button does, shows the main window again with the focus."""
        for program, title in NAMED_COPIES:
            with self.subTest(program=program):
                process, window = self.start(program=self.unpacked / program)
                try:
                    self.check_the_application_window(program, title, window)
                    self.close_with_alt_s(process)
                finally:
                    self.wine.desktop.processes.end(process)
                    self.wine.wait_until_gone(CAPTION)

    def check_the_application_window(self, program, title, window):
        self.wine.wait_for_focus(window)
        (button,) = self.wine.taskbar_buttons(program)
        self.assertEqual((button["text"], button["width"], button["height"], button["iconic"]),
                         (title, 0, 0, False), button)
        (form,) = self.top_level_named(program, CAPTION)
        self.assertEqual((form["owner"], form["visible"], form["foreground"]),
                         (title, True, True), form)
        # Its icon, which Wine 8 does not tell other Windows programs (WM_GETICON answers
        # nothing), reaches the X server as the window's _NET_WM_ICON: the main window's.
        icon = self.x.property_text(self.wine.application_window(title), "_NET_WM_ICON")
        self.assertIn("_NET_WM_ICON(CARDINAL) =", icon)
        self.assertEqual(icon, self.x.property_text(window, "_NET_WM_ICON"))

        self.wine.system_command("minimize", CAPTION)
        wait_for(lambda: self.taskbar_state(program) == ([title], True, False),
                 "the application window minimised and the main window hidden")
        self.assertFalse(self.wine.windows_named(CAPTION), "the minimised game shows a window")

        self.wine.system_command("restore", title)
        wait_for(lambda: self.taskbar_state(program) == ([title], False, True),
                 "the application window restored and the main window shown")
        wait_for(lambda: self.top_level_named(program, CAPTION)[0]["foreground"],
                 "the main window to be Windows' foreground window")
        self.wine.wait_for_focus(window)

        # The error box is the application window's too, and brings no button of its own.
        self.x.key("End", "BackSpace", "BackSpace", "BackSpace")
        self.x.type("abc")
        self.x.key("Return")
        error_box = self.wine.wait_for_window(title)
        (box,) = [w for w in self.top_level_named(program, title) if w["owner"]]
        self.assertEqual((box["owner"], box["visible"]), (title, True), box)
        self.assertEqual([b["text"] for b in self.wine.taskbar_buttons(program)], [title])
        self.wine.wait_for_focus(error_box)
        self.x.key("Return")
        self.wine.wait_until_gone(title)
        self.wine.wait_for_focus(window)

    def test_the_taskbar_buttons_close_entry_ends_the_game(self):
        """The close entry of the button's menu, sent to the application window, closes the main
        window as its close box does, and the program ends with 0."""
        process, window = self.start()
        self.wine.wait_for_focus(window)
        self.wine.system_command("close", TITLE)
        self.wine.wait_until_gone(CAPTION)
        self.assertEqual(process.wait(timeout=30), 0)

    def top_level_named(self, program, text):
        return [w for w in self.wine.top_level_windows(program) if w["text"] == text]

    def taskbar_state(self, program):
        """The texts of the program's taskbar buttons, whether the first is iconic, and whether
        the main window is visible."""
        buttons = self.wine.taskbar_buttons(program)
        forms = self.top_level_named(program, CAPTION)
        return ([b["text"] for b in buttons], bool(buttons) and buttons[0]["iconic"],
                bool(forms) and forms[0]["visible"])


if __name__ == "__main__":
    unittest.main()
