# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The installer under Wine: it installs silently (/S) into Program Files with a Start-menu
entry and an entry in Windows' list of installed apps, the installed program starts from there,
and the uninstaller removes it all again, leaving nothing behind."""

import re
import shutil
import subprocess
import unittest
import zipfile
from pathlib import Path

from wine_desktop import CAPTION, WineDesktop, required
from quobbel_e2e.waiting import wait_for


UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quobbel"
VENDOR_KEY = r"HKLM\Software\Quobbel-Team"
START_MENU = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs"
DESKTOP = r"C:\users\Public\Desktop"
SETUP = "Installation von Quobbel"
UNINSTALL = "Deinstallation von Quobbel"
NEXT = "&Weiter >"
STILL_RUNNING = "Quobbel läuft noch."


class InstallerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = WineDesktop()
        cls.x = cls.wine.x

    @classmethod
    def tearDownClass(cls):
        cls.wine.stop_wine()

    def unix_path(self, windows_path):
        return Path(self.wine.output("winepath", "-u", windows_path).strip())

    def registry_values(self, key):
        """The values of a registry key as Windows' reg.exe lists them ({name: (type, data)}),
        or None if there is no such key."""
        with open(self.wine.desktop.folder / "wine-run.log", "ab") as log:
            listing = subprocess.run([self.wine.wine_run, "reg", "query", key], env=self.wine.env,
                                     stdin=subprocess.DEVNULL, stderr=log,
                                     stdout=subprocess.PIPE, text=True, timeout=120)
        if listing.returncode != 0:
            return None
        return {name: (kind, data) for name, kind, data in
                re.findall(r"^ {4}(\S+) {4}(REG_\w+) {4}(.*?)\r?$", listing.stdout, re.M)}

    def uninstall_earlier(self, folder):
        """Removes what an earlier run that was stopped half way may have left, and the key that
        installers of earlier versions left behind in the prefix, which is kept between runs."""
        if (folder / "Uninstall.exe").exists():
            self.wine.run(folder / "Uninstall.exe", "/S")
            wait_for(lambda: not folder.exists(), "the earlier installation to go")
        if self.registry_values(VENDOR_KEY) is not None:
            self.assertEqual(self.wine.run("reg", "delete", VENDOR_KEY, "/f"), 0)

    def uninstall(self, folder):
        # The uninstaller copies itself away and returns at once; it is done once all is gone.
        self.assertEqual(self.wine.run(folder / "Uninstall.exe", "/S"), 0)
        wait_for(lambda: not folder.exists(), "the program folder to be removed", timeout=60)
        wait_for(lambda: self.registry_values(UNINSTALL_KEY) is None,
                 "the entry in the list of installed apps to be removed")

    def test_install_start_uninstall(self):
        folder = self.unix_path(r"C:\Program Files\Quobbel")
        menu = self.unix_path(START_MENU)
        desktop = self.unix_path(DESKTOP)
        self.uninstall_earlier(folder)

        self.assertEqual(self.wine.run(required("QUOBBEL_WINDOWS_INSTALLER"), "/S"), 0)
        for name in ("pQuobbel1.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll",
                     "libstdc++-6.dll", "platforms/qwindows.dll", "translations/qtbase_de.qm",
                     "Uninstall.exe"):
            self.assertTrue((folder / name).is_file(), f"{name} is not installed")
        # One entry in the Start menu, no folder and no "Uninstall" (Windows uninstalls through
        # its list of apps); the desktop shortcut is chosen on the components page only.
        self.assertTrue((menu / "Quobbel.lnk").is_file())
        self.assertFalse((menu / "Quobbel").exists(), "a Start-menu folder")
        self.assertFalse((desktop / "Quobbel.lnk").exists(), "a desktop shortcut unasked")

        # The entry in Windows' list of installed apps, as reg.exe reads it.
        installed = r"C:\Program Files\Quobbel"
        values = self.registry_values(UNINSTALL_KEY)
        self.assertIsNotNone(values, "no entry in the list of installed apps")
        for name, expected in (
                ("DisplayName", ("REG_SZ", "Quobbel")),
                ("DisplayVersion", ("REG_SZ", "1.0")),
                ("Publisher", ("REG_SZ", "Quobbel-Team")),
                ("DisplayIcon", ("REG_SZ", installed + r"\pQuobbel1.exe,0")),
                ("InstallLocation", ("REG_SZ", installed)),
                ("UninstallString", ("REG_SZ", f'"{installed}\\Uninstall.exe"')),
                ("QuietUninstallString", ("REG_SZ", f'"{installed}\\Uninstall.exe" /S')),
                ("NoModify", ("REG_DWORD", "0x1")),
                ("NoRepair", ("REG_DWORD", "0x1"))):
            with self.subTest(value=name):
                self.assertEqual(values.get(name), expected)
        # The size Windows shows, in KiB: what the folder holds.
        kind, size = values["EstimatedSize"]
        self.assertEqual(kind, "REG_DWORD")
        files = [p.stat().st_size for p in folder.rglob("*") if p.is_file()]
        self.assertAlmostEqual(int(size, 16), sum(files) / 1024, delta=len(files))
        self.assertIsNone(self.registry_values(VENDOR_KEY), "a key of the vendor's own")
        # The licences and notices, as the zip carries them (test_licences reads those).
        with zipfile.ZipFile(required("QUOBBEL_WINDOWS_ZIP")) as packed:
            notices = {name.split("/", 2)[2]: packed.read(name) for name in packed.namelist()
                       if name.split("/")[1] == "licenses" and not name.endswith("/")}
        self.assertIn("README.txt", notices)
        installed = {path.name: path.read_bytes() for path in (folder / "licenses").iterdir()}
        self.assertEqual(installed, notices)

        # The Start-menu entry starts the installed program.
        process = self.wine.start("start", "/wait", START_MENU + r"\Quobbel.lnk")
        self.addCleanup(self.wine.desktop.processes.end, process)
        window = self.wine.wait_for_window(CAPTION)
        wait_for(lambda: self.x.focused_window() == window, "the installed program's focus")
        self.x.key("alt+s")
        self.wine.wait_until_gone(CAPTION)
        self.assertEqual(process.wait(timeout=60), 0)

        self.uninstall(folder)
        self.assertFalse((menu / "Quobbel.lnk").exists(), "the Start-menu entry is left")
        self.assertIsNone(self.registry_values(VENDOR_KEY), "a key of the vendor's is left")

    def test_folder_of_ones_own_leaves_only_what_was_there(self):
        """Installed with /D into a folder whose parents are not there yet, the uninstaller
        removes the parents it made too, and only those: a folder that was there before stays,
        with what it holds."""
        base = self.unix_path("C:\\")
        for there_before in ((), ("Spiele",)):
            with self.subTest(there_before=there_before):
                shutil.rmtree(base / "Spiele", ignore_errors=True)
                self.addCleanup(shutil.rmtree, base / "Spiele", ignore_errors=True)
                kept = None
                if there_before:
                    kept = base.joinpath(*there_before) / "Spielstand.txt"
                    kept.parent.mkdir(parents=True)
                    kept.write_text("bleibt")
                folder = base / "Spiele" / "Neu" / "Quobbel"
                self.assertEqual(self.wine.run(required("QUOBBEL_WINDOWS_INSTALLER"), "/S",
                                               r"/D=C:\Spiele\Neu\Quobbel"), 0)
                self.assertTrue((folder / "pQuobbel1.exe").is_file())
                self.assertEqual(self.registry_values(UNINSTALL_KEY)["InstallLocation"],
                                 ("REG_SZ", r"C:\Spiele\Neu\Quobbel"))

                self.uninstall(folder)
                if kept:
                    self.assertEqual(sorted(p.name for p in kept.parent.iterdir()),
                                     ["Spielstand.txt"])
                else:
                    self.assertFalse((base / "Spiele").exists(), "the folders /D made are left")


    def wait_for_page(self, *texts, caption=SETUP):
        """Waits for the installer's (or uninstaller's) page that shows controls with all these
        texts (each the start of a control's text) and has the focus; returns the controls'
        texts."""
        seen = []

        def shown():
            # Each page adds its own name to the caption.
            seen[:] = [self.wine.window_controls(caption + "*"), self.x.focused_window()]
            controls, focused = seen
            found = all(any(c.startswith(text) for c in controls) for text in texts)
            return found and focused == self.setup_window and controls
        try:
            return wait_for(shown, f"the installer's page with {texts!r}", timeout=60)
        except AssertionError as error:
            raise AssertionError(f"{error}; seen: {seen!r}") from None

    def installed_files(self, folder):
        """Every file of the installation with its size and time of change: what a replacement
        or a removal would change."""
        return sorted((p.relative_to(folder).as_posix(), p.stat().st_size, p.stat().st_mtime_ns)
                      for p in folder.rglob("*") if p.is_file())

    def test_a_running_game_is_neither_replaced_nor_removed(self):
        """While the game runs its files are locked: the installer and the uninstaller see it
        running, ask to close it (silent: end with exit code 2) and change nothing."""
        # A folder without spaces: Wine quotes an argument with one, and the uninstaller sees
        # no "_?=" in a quoted one.
        installed = r"C:\QuobbelLaeuft"
        folder = self.unix_path(installed)
        start_menu = self.unix_path(START_MENU) / "Quobbel.lnk"
        self.uninstall_earlier(folder)
        self.addCleanup(self.uninstall_earlier, folder)
        self.assertEqual(
            self.wine.run(required("QUOBBEL_WINDOWS_INSTALLER"), "/S", f"/D={installed}"), 0)
        game = self.wine.start(folder / "pQuobbel1.exe")
        self.addCleanup(self.wine.desktop.processes.end, game)
        self.wine.wait_for_window(CAPTION)
        files = self.installed_files(folder)

        for name, command in (
                # Run in place (_?=), the uninstaller's exit code is its own.
                ("the silent uninstaller", (folder / "Uninstall.exe", "/S", f"_?={installed}")),
                ("the silent installer",
                 (required("QUOBBEL_WINDOWS_INSTALLER"), "/S", f"/D={installed}"))):
            with self.subTest(name):
                self.assertEqual(self.wine.run(*command), 2)
                self.assertEqual(self.installed_files(folder), files)
                self.assertIsNotNone(self.registry_values(UNINSTALL_KEY))
                self.assertTrue(start_menu.is_file())

        # By its pages, the uninstaller asks in German before anything, and cancelled it ends.
        uninstaller = self.wine.start(folder / "Uninstall.exe", "_?=" + installed)
        question = wait_for(lambda: [c for c in self.wine.window_controls(UNINSTALL + "*")
                                     if c.startswith(STILL_RUNNING)],
                            "the question to close the game")
        self.assertIn("Wiederholen", question[0])
        self.x.key("Escape")
        self.assertEqual(uninstaller.wait(timeout=60), 2)
        self.assertEqual(self.installed_files(folder), files)
        self.assertIsNotNone(self.registry_values(UNINSTALL_KEY))

    def test_pages_in_german_with_desktop_shortcut_and_start(self):
        """By hand, as a player installs: German pages, the GPL that asks for nothing, the
        desktop shortcut chosen, and the game started from the last page."""
        folder = self.unix_path(r"C:\Program Files\Quobbel")
        desktop = self.unix_path(DESKTOP)
        self.uninstall_earlier(folder)
        self.addCleanup(self.uninstall_earlier, folder)

        installer = self.wine.start(required("QUOBBEL_WINDOWS_INSTALLER"))
        self.addCleanup(self.wine.desktop.processes.end, installer)
        self.setup_window = self.wine.wait_for_window(SETUP)
        self.wait_for_page("Willkommen", NEXT, "Abbrechen")
        self.x.key("Return")
        # (Wine gives no other program the text of the licence's rich-edit box itself.)
        licence = self.wait_for_page("Lizenzabkommen", "Quobbel ist freie Software")
        self.assertTrue(any("GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder "
                            "späteren Version" in c for c in licence), licence)
        # Nothing to accept: the page goes on with "Weiter", not "Annehmen".
        self.assertIn(NEXT, licence)
        self.assertFalse([c for c in licence if "Annehmen" in c], licence)
        self.x.key("Return")
        # The components: the game, always, and the desktop shortcut, chosen here (the second
        # entry of the list, which has the focus).
        components = self.wait_for_page("Komponenten auswählen")
        # The list shows every entry whole ("Verknüpfung auf dem Desktop"), with no scroll bar
        # to reach the end of one.
        lists = [(name, horizontal) for name, horizontal
                 in self.wine.window_scroll_bars(SETUP + "*") if name == "SysTreeView32"]
        self.assertEqual(lists, [("SysTreeView32", False)], components)
        self.x.key("Down", "space", "Return")
        self.wait_for_page("Zielverzeichnis auswählen")
        self.x.key("Return")
        finish = self.wait_for_page("Die Installation von Quobbel wird abgeschlossen")
        self.assertIn("Quobbel starten", finish)
        self.assertTrue((desktop / "Quobbel.lnk").is_file(), "no desktop shortcut")
        self.x.key("Return")
        self.assertEqual(installer.wait(timeout=60), 0)

        # "Quobbel starten" was checked: the game runs.
        window = self.wine.wait_for_window(CAPTION)
        self.wine.wait_for_focus(window)
        self.x.key("alt+s")
        self.wine.wait_until_gone(CAPTION)

        # The uninstaller by hand, German too: it copies itself away, and the copy asks.
        self.wine.start(folder / "Uninstall.exe")
        self.setup_window = self.wine.wait_for_window(UNINSTALL, prefix=True)
        self.wait_for_page("Deinstallation von Quobbel", "&Deinstallieren", "Abbrechen",
                           caption=UNINSTALL)
        self.x.key("Return")
        self.wait_for_page("Die Deinstallation ist vollständig", caption=UNINSTALL)
        self.x.key("Return")
        wait_for(lambda: not self.wine.windows_named(UNINSTALL, prefix=True),
                 "the uninstaller to close")
        wait_for(lambda: not folder.exists(), "the program folder to be removed")
        self.assertIsNone(self.registry_values(UNINSTALL_KEY), "the entry is left")
        self.assertFalse((desktop / "Quobbel.lnk").exists(), "the desktop shortcut is left")


if __name__ == "__main__":
    unittest.main()
