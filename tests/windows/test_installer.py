# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The installer under Wine: it installs silently (/S) into Program Files with a Start-menu
entry and an uninstaller, the installed program starts from there, and the uninstaller removes
it all again."""

import unittest
import zipfile
from pathlib import Path

from wine_desktop import CAPTION, WineDesktop, required
from quobbel_e2e.waiting import wait_for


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

    def test_install_start_uninstall(self):
        folder = self.unix_path(r"C:\Program Files\Quobbel")
        menu_windows = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Quobbel"
        menu = self.unix_path(menu_windows)
        # What an earlier run that was stopped half way may have left.
        if (folder / "Uninstall.exe").exists():
            self.wine.run(folder / "Uninstall.exe", "/S")
            wait_for(lambda: not folder.exists(), "the earlier installation to go")

        self.assertEqual(self.wine.run(required("QUOBBEL_WINDOWS_INSTALLER"), "/S"), 0)
        for name in ("pQuobbel1.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll",
                     "libstdc++-6.dll", "platforms/qwindows.dll", "Uninstall.exe"):
            self.assertTrue((folder / name).is_file(), f"{name} is not installed")
        self.assertEqual(sorted(p.name for p in menu.iterdir()), ["Quobbel.lnk", "Uninstall.lnk"])
        # The licences and notices, as the zip carries them (test_licences reads those).
        with zipfile.ZipFile(required("QUOBBEL_WINDOWS_ZIP")) as packed:
            notices = {name.split("/", 2)[2]: packed.read(name) for name in packed.namelist()
                       if name.split("/")[1] == "licenses" and not name.endswith("/")}
        self.assertIn("README.txt", notices)
        installed = {path.name: path.read_bytes() for path in (folder / "licenses").iterdir()}
        self.assertEqual(installed, notices)

        # The Start-menu entry starts the installed program.
        process = self.wine.start("start", "/wait", menu_windows + r"\Quobbel.lnk")
        self.addCleanup(self.wine.desktop.processes.end, process)
        window = self.wine.wait_for_window(CAPTION)
        wait_for(lambda: self.x.focused_window() == window, "the installed program's focus")
        self.x.key("alt+s")
        self.wine.wait_until_gone(CAPTION)
        self.assertEqual(process.wait(timeout=60), 0)

        # The uninstaller copies itself away and returns at once; it is done once all is gone.
        self.assertEqual(self.wine.run(folder / "Uninstall.exe", "/S"), 0)
        wait_for(lambda: not folder.exists(), "the program folder to be removed", timeout=60)
        wait_for(lambda: not menu.exists(), "the Start-menu entries to be removed")


if __name__ == "__main__":
    unittest.main()
