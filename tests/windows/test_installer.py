# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The installer under Wine: it installs silently (/S) into Program Files with a Start-menu
entry and an entry in Windows' list of installed apps, the installed program starts from there,
and the uninstaller removes it all again, leaving nothing behind. It replaces an earlier
installation wherever it is, never writes into a folder of the player's, and neither it nor the
uninstaller reports success while a file of theirs is left."""

import re
import shutil
import subprocess
import unittest
import zipfile
from pathlib import Path

from wine_desktop import CAPTION, WineDesktop, required, windows_path
from quobbel_e2e.waiting import wait_for


UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quobbel"
VENDOR_KEY = r"HKLM\Software\Quobbel-Team"
START_MENU = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs"
DESKTOP = r"C:\users\Public\Desktop"
SETUP = "Installation von Quobbel"
UNINSTALL = "Deinstallation von Quobbel"
NEXT = "&Weiter >"
STILL_RUNNING = "Quobbel läuft noch."
NOT_REMOVED = "Einige Dateien von Quobbel"
FOLDER_NOT_EMPTY = "Der Ordner"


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
        # reg.exe writes into a pipe in the console's code page: 437, that of the locale the
        # desktop gives Wine (C.UTF-8, taken for US English). Only its own answer that the key is
        # not there means no key: any other failure (Wine's start failing on a loaded machine) is
        # no reading of the registry and is asked again.
        for _ in range(3):
            listing = subprocess.run([self.wine.wine_run, "reg", "query", key], env=self.wine.env,
                                     stdin=subprocess.DEVNULL, stderr=subprocess.STDOUT,
                                     stdout=subprocess.PIPE, encoding="cp437", timeout=120)
            if listing.returncode == 0 or "Unable to find the specified registry key" in \
                    listing.stdout:
                break
            with open(self.wine.desktop.folder / "wine-run.log", "a", encoding="utf-8") as log:
                log.write(listing.stdout)
        else:
            raise AssertionError(f"reg query {key} failed: {listing.stdout}")
        if listing.returncode != 0:
            return None
        return {name: (kind, data) for name, kind, data in
                re.findall(r"^ {4}(\S+) {4}(REG_\w+) {4}(.*?)\r?$", listing.stdout, re.M)}

    def install_silently(self, installed, cleanup):
        """Installs silently into the folder `installed` (as Windows names it), after whatever an
        earlier run left there, with `cleanup` to remove it afterwards; its folder here."""
        folder = self.unix_path(installed)
        self.uninstall_earlier(folder)
        self.addCleanup(cleanup, folder)
        self.assertEqual(
            self.wine.run(required("QUOBBEL_WINDOWS_INSTALLER"), "/S", f"/D={installed}"), 0)
        return folder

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

    def hold(self, windows_path):
        """Keeps that file open, shared for reading only, in a Windows program (the probe) until
        the test ends: meanwhile Windows lets no one delete or overwrite it."""
        holder = subprocess.Popen([self.wine.wine_run, required("QUOBBEL_WINDOW_PROBE"),
                                   "--hold-file", windows_path], env=self.wine.env,
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.addCleanup(holder.wait, timeout=60)
        self.addCleanup(holder.stdin.close)
        self.assertEqual(holder.stdout.readline().strip(), "held=1")
        return holder

    def remove_everything(self, *folders):
        """Removes the folders and the entry in the list of apps, whatever a test left."""
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)
        if self.registry_values(UNINSTALL_KEY) is not None:
            self.assertEqual(self.wine.run("reg", "delete", UNINSTALL_KEY, "/f"), 0)

    def run_unquoted(self, program, *args):
        """Runs a Windows program to its end with its arguments as one command line, unquoted, and
        returns its exit code. Wine quotes each argument that holds a space, and NSIS takes /D=
        only unquoted, to the end of the line; cmd's start passes the line on as it is, and with
        /wait waits and ends with the program's exit code."""
        return self.wine.run("cmd", "/c", "start", '""', "/wait", windows_path(program),
                             *" ".join(args).split(" "))

    def shipped_sizes(self):
        """{name: size} of the files the installer ships, as the zip holds them."""
        with zipfile.ZipFile(required("QUOBBEL_WINDOWS_ZIP")) as packed:
            return {info.filename.split("/", 1)[1]: info.file_size
                    for info in packed.infolist() if not info.is_dir()}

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

    def test_an_earlier_installation_is_removed_first(self):
        """An earlier installation, in another folder or in the same one, is uninstalled by its
        own uninstaller before the files are written: none of its files stays, also one that this
        release does not ship, and the entry names the new folder. A file of the player's in the
        same folder stays, and the size in the entry counts only the installed files."""
        base = self.unix_path("C:\\")
        players_file = "Spielstand.dat"
        for case, earlier, installed in (
                ("in another folder", r"C:\Spiele\Alt\Quobbel", r"C:\Spiele\Quobbel"),
                # Its uninstaller is given the folder unquoted, with spaces and umlauts.
                ("in a folder with spaces and umlauts", r"C:\Programme\Spiele für Jürgen",
                 r"C:\Spiele\Quobbel"),
                ("in the same folder", r"C:\Spiele\Quobbel", r"C:\Spiele\Quobbel")):
            with self.subTest(case):
                self.remove_everything(base / "Spiele", base / "Programme")
                self.addCleanup(self.remove_everything, base / "Spiele", base / "Programme")
                earlier_folder = self.unix_path(earlier)
                folder = self.unix_path(installed)
                self.assertEqual(self.run_unquoted(required("QUOBBEL_EARLIER_INSTALLER"), "/S",
                                                   f"/D={earlier}"), 0)
                earlier_only = earlier_folder / "styles" / "qwindowsvistastyle.dll"
                self.assertTrue(earlier_only.is_file(), "the earlier release is not installed")
                kept = None
                if earlier == installed:
                    # Larger than the installation, so that counting it cannot pass unseen.
                    kept = folder / players_file
                    kept.write_bytes(b"\x01" * (8 << 20))

                self.assertEqual(self.wine.run(required("QUOBBEL_WINDOWS_INSTALLER"), "/S",
                                               f"/D={installed}"), 0)
                self.assertFalse(earlier_only.exists(), "a file of the earlier release is left")
                if earlier != installed:
                    self.assertFalse(earlier_folder.exists(), "the earlier folder is left")
                shipped = self.shipped_sizes()
                files = {p.relative_to(folder).as_posix(): p.stat().st_size
                         for p in folder.rglob("*") if p.is_file()}
                expected = {**shipped, "Uninstall.exe": files.get("Uninstall.exe")}
                if kept:
                    expected[players_file] = kept.stat().st_size
                self.assertEqual(files, expected)
                values = self.registry_values(UNINSTALL_KEY)
                self.assertEqual(values["InstallLocation"], ("REG_SZ", installed))
                self.assertEqual(values["DisplayVersion"], ("REG_SZ", "1.0"))
                # KiB, each file rounded up at most.
                installed_bytes = sum(shipped.values()) + files["Uninstall.exe"]
                self.assertAlmostEqual(int(values["EstimatedSize"][1], 16), installed_bytes / 1024,
                                       delta=len(shipped) + 1)

                self.assertEqual(self.wine.run(folder / "Uninstall.exe", "/S"), 0)
                wait_for(lambda: self.registry_values(UNINSTALL_KEY) is None,
                         "the entry in the list of installed apps to be removed")
                if kept:
                    wait_for(lambda: [p.name for p in folder.iterdir()] == [players_file],
                             "the installed files to be removed")
                    self.assertEqual(kept.stat().st_size, 8 << 20)
                else:
                    wait_for(lambda: not folder.exists(), "the program folder to be removed")

    def test_folders_and_files_of_the_players_stay_theirs(self):
        """The installer writes into no folder that holds something and no earlier installation
        (silent: exit code 2, nothing written), and the uninstaller removes only folders that
        its installation made: neither an empty folder chosen for it nor, with a record of the
        folders made that does not fit, any folder above it."""
        base = self.unix_path("C:\\")
        for case in ("a folder with a file of the player's", "an empty folder of the player's",
                     "a record that names another folder"):
            with self.subTest(case):
                self.remove_everything(base / "Spieler")
                self.addCleanup(self.remove_everything, base / "Spieler")
                players = base / "Spieler"
                players.mkdir()
                if case == "a folder with a file of the player's":
                    (players / "copyright.txt").write_text("meins")
                    self.assertEqual(self.wine.run(required("QUOBBEL_WINDOWS_INSTALLER"), "/S",
                                                   r"/D=C:\Spieler"), 2)
                    self.assertEqual([(p.name, p.read_text()) for p in players.iterdir()],
                                     [("copyright.txt", "meins")])
                    self.assertIsNone(self.registry_values(UNINSTALL_KEY))
                    continue
                installed, folder = r"C:\Spieler", players
                if case == "a record that names another folder":
                    installed, folder = r"C:\Spieler\Quobbel", players / "Quobbel"
                self.assertEqual(self.wine.run(required("QUOBBEL_WINDOWS_INSTALLER"), "/S",
                                               f"/D={installed}"), 0)
                self.assertTrue((folder / "pQuobbel1.exe").is_file())
                if case == "a record that names another folder":
                    self.assertEqual(self.wine.run(
                        "reg", "add", UNINSTALL_KEY, "/v", "QuobbelMadeFolder", "/t", "REG_SZ",
                        "/d", r"C:\Anderswo", "/f"), 0)
                self.assertEqual(self.wine.run(folder / "Uninstall.exe", "/S"), 0)
                wait_for(lambda: self.registry_values(UNINSTALL_KEY) is None,
                         "the entry in the list of installed apps to be removed")
                wait_for(lambda: not (folder / "Uninstall.exe").exists(),
                         "the uninstaller to be removed")
                self.assertTrue(players.is_dir(), "the player's folder is removed")
                self.assertEqual([p for p in folder.rglob("*") if p.is_file()], [])

    def test_the_folder_page_refuses_a_folder_of_the_players(self):
        """By its pages, the installer says in German why it does not take a folder that holds
        a file of the player's, stays on the folder page and has written nothing."""
        players = self.unix_path("C:\\") / "Spieler"
        self.remove_everything(players)
        self.addCleanup(self.remove_everything, players)
        players.mkdir()
        (players / "copyright.txt").write_text("meins")

        installer = self.wine.start(required("QUOBBEL_WINDOWS_INSTALLER"))
        self.addCleanup(self.wine.desktop.processes.end, installer)
        self.setup_window = self.wine.wait_for_window(SETUP)
        self.wait_for_page("Willkommen", NEXT)
        self.x.key("Return")
        self.wait_for_page("Lizenzabkommen")
        self.x.key("Return")
        self.wait_for_page("Komponenten auswählen")
        self.x.key("Return")
        # The folder's box has the focus, its text selected: typing replaces it.
        self.wait_for_page("Zielverzeichnis auswählen")
        self.x.type(r"C:\Spieler")
        self.wait_for_page("Zielverzeichnis auswählen", r"C:\Spieler")
        self.x.key("Return")
        refusal = wait_for(lambda: [c for c in self.wine.window_controls(SETUP + "*")
                                    if c.startswith(FOLDER_NOT_EMPTY)], "the folder's refusal")
        self.assertEqual(refusal, ['Der Ordner "C:\\Spieler" enthält schon Dateien. Bitte wählen '
                                   'Sie einen leeren oder einen neuen Ordner.'])
        self.x.key("Return")
        self.wait_for_page("Zielverzeichnis auswählen", "&Installieren")
        self.assertEqual([(p.name, p.read_text()) for p in players.iterdir()],
                         [("copyright.txt", "meins")])
        self.assertIsNone(self.registry_values(UNINSTALL_KEY))
        # Cancelled, and the cancel confirmed, it ends with 1.
        self.x.key("Escape")
        wait_for(lambda: [c for c in self.wine.window_controls(SETUP + "*")
                          if c.startswith("Sind Sie sicher")], "the question to cancel")
        self.x.key("Return")
        self.assertEqual(installer.wait(timeout=60), 1)

    def test_a_file_in_use_fails_and_keeps_the_entry(self):
        """A file of the installation that another program holds open cannot be removed or
        replaced: the uninstaller and the installer over it end with exit code 2 (by its pages
        the uninstaller says so and not that it succeeded), and the uninstaller, its entry and
        the Start-menu entry stay, so that it can be run again; once the file is free, it
        removes everything."""
        installed = r"C:\QuobbelBelegt"
        folder = self.install_silently(installed, self.remove_everything)
        start_menu = self.unix_path(START_MENU) / "Quobbel.lnk"
        holder = self.hold(installed + r"\platforms\qwindows.dll")

        def still_installed():
            self.assertTrue((folder / "platforms" / "qwindows.dll").is_file())
            self.assertTrue((folder / "Uninstall.exe").is_file(), "the uninstaller is removed")
            self.assertEqual(self.registry_values(UNINSTALL_KEY)["InstallLocation"],
                             ("REG_SZ", installed))
            self.assertTrue(start_menu.is_file(), "the Start-menu entry is removed")

        for name, command in (
                ("the silent uninstaller", (folder / "Uninstall.exe", "/S", f"_?={installed}")),
                ("the silent installer",
                 (required("QUOBBEL_WINDOWS_INSTALLER"), "/S", f"/D={installed}"))):
            with self.subTest(name):
                self.assertEqual(self.wine.run(*command), 2)
                still_installed()

        uninstaller = self.wine.start(folder / "Uninstall.exe", "_?=" + installed)
        self.addCleanup(self.wine.desktop.processes.end, uninstaller)
        self.setup_window = self.wine.wait_for_window(UNINSTALL, prefix=True)
        self.wait_for_page("&Deinstallieren", caption=UNINSTALL)
        self.x.key("Return")
        report = wait_for(lambda: [c for c in self.wine.window_controls(UNINSTALL + "*")
                                   if c.startswith(NOT_REMOVED)], "the report of the file left")
        self.assertIn("benutzt", report[0])
        self.x.key("Return")
        page = self.wait_for_page("Abbruch der Deinstallation", caption=UNINSTALL)
        self.assertFalse([c for c in page if "erfolgreich" in c], page)
        self.x.key("Return")
        self.assertEqual(uninstaller.wait(timeout=60), 2)
        still_installed()

        holder.stdin.close()
        self.assertEqual(holder.wait(timeout=60), 0)
        self.uninstall(folder)
        self.assertFalse(start_menu.exists(), "the Start-menu entry is left")

    def test_a_file_that_cannot_be_written_stops_the_installation(self):
        """A file of the installation that cannot be written (here one of the same name in the
        earlier installation's folder, held open by another program) is never skipped: the
        silent installer ends with exit code 2, and the entry names what it wrote, so that its
        uninstaller can remove it."""
        installed = r"C:\QuobbelFest"
        folder = self.unix_path(installed)
        self.remove_everything(folder)
        self.addCleanup(self.remove_everything, folder)
        self.assertEqual(self.wine.run(required("QUOBBEL_EARLIER_INSTALLER"), "/S",
                                       f"/D={installed}"), 0)
        (folder / "copyright.txt").write_text("offen")
        holder = self.hold(installed + r"\copyright.txt")
        self.assertEqual(
            self.wine.run(required("QUOBBEL_WINDOWS_INSTALLER"), "/S", f"/D={installed}"), 2)
        self.assertEqual((folder / "copyright.txt").read_text(), "offen")
        self.assertTrue((folder / "Uninstall.exe").is_file())
        values = self.registry_values(UNINSTALL_KEY)
        self.assertEqual(values["InstallLocation"], ("REG_SZ", installed))
        self.assertEqual(values["DisplayVersion"], ("REG_SZ", "1.0"))
        holder.stdin.close()
        self.assertEqual(holder.wait(timeout=60), 0)

    def test_a_folder_with_spaces_and_umlauts(self):
        """Given unquoted with /D=, a folder whose name has spaces and umlauts is installed into,
        named whole in the entry, and removed again with the folder above it that it made."""
        installed = r"C:\Programme\Spiele für Jürgen"
        made = self.unix_path("C:\\") / "Programme"
        self.remove_everything(made)
        self.addCleanup(self.remove_everything, made)
        self.assertEqual(self.run_unquoted(required("QUOBBEL_WINDOWS_INSTALLER"), "/S",
                                           f"/D={installed}"), 0)
        folder = self.unix_path(installed)
        self.assertTrue((folder / "pQuobbel1.exe").is_file())
        values = self.registry_values(UNINSTALL_KEY)
        for name, expected in (("InstallLocation", installed),
                               ("DisplayIcon", installed + r"\pQuobbel1.exe,0"),
                               ("UninstallString", f'"{installed}\\Uninstall.exe"')):
            with self.subTest(value=name):
                self.assertEqual(values.get(name), ("REG_SZ", expected))
        self.assertEqual(self.wine.run(folder / "Uninstall.exe", "/S"), 0)
        wait_for(lambda: not made.exists(), "the folders the installer made to be removed")
        wait_for(lambda: self.registry_values(UNINSTALL_KEY) is None,
                 "the entry in the list of installed apps to be removed")

    def test_an_invalid_folder_falls_back_to_the_default(self):
        """A /D= that is no full path installs into the default folder, as the administrators'
        documentation (docs/windows.md) says."""
        folder = self.unix_path(r"C:\Program Files\Quobbel")
        self.uninstall_earlier(folder)
        self.addCleanup(self.uninstall_earlier, folder)
        self.assertEqual(self.wine.run(required("QUOBBEL_WINDOWS_INSTALLER"), "/S",
                                       r"/D=Spiele\Relativ"), 0)
        self.assertTrue((folder / "pQuobbel1.exe").is_file())
        self.assertEqual(self.registry_values(UNINSTALL_KEY)["InstallLocation"],
                         ("REG_SZ", r"C:\Program Files\Quobbel"))
        self.uninstall(folder)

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
        running, ask to close it (silent: end with exit code 2) and change nothing; once it is
        closed, "Wiederholen" goes on."""
        # A folder without spaces: Wine quotes an argument with one, and the uninstaller sees
        # no "_?=" in a quoted one.
        installed = r"C:\QuobbelLaeuft"
        folder = self.install_silently(installed, self.uninstall_earlier)
        start_menu = self.unix_path(START_MENU) / "Quobbel.lnk"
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

        # So does the installer; with the game closed, "Wiederholen" goes on to its first page.
        installer = self.wine.start(required("QUOBBEL_WINDOWS_INSTALLER"))
        self.addCleanup(self.wine.desktop.processes.end, installer)
        question = wait_for(lambda: [c for c in self.wine.window_controls(SETUP + "*")
                                     if c.startswith(STILL_RUNNING)],
                            "the installer's question to close the game")
        self.assertIn("Wiederholen", question[0])
        self.wine.desktop.processes.end(game)
        self.wine.wait_until_gone(CAPTION)
        self.x.key("Return")
        self.setup_window = self.wine.wait_for_window(SETUP)
        self.wait_for_page("Willkommen", NEXT)
        self.assertEqual(self.installed_files(folder), files)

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
