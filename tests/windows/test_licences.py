# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Windows packages carry for the licences of what they ship, read from the packed
files: the zip's licenses folder names every program file, DLL and translation in it with its
licence, and nothing it does not hold, holds the texts it names, and the Qt notices hold the
licence of each library that Qt compiles in; the source archive of Qt beside the packages holds
Debian's source of Qt as its .dsc file describes it and the source of Qt's German translation,
from which lrelease makes the shipped one, and is packed
the same wherever it is made; the game's source archive beside them holds the game's files."""

import hashlib
import io
import os
import re
import subprocess
import tarfile
import tempfile
import unittest
import zipfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LRELEASE = "/usr/lib/qt6/bin/lrelease"

# Libraries that Qt compiles into its DLLs, and their licence files in Qt's source.
QT_BUNDLED_LICENCES = [
    ("FreeType", "src/3rdparty/freetype/LICENSE.txt"),
    ("FreeType's BDF driver", "src/3rdparty/freetype/BDF-LICENSE.txt"),
    ("HarfBuzz", "src/3rdparty/harfbuzz-ng/COPYING"),
    ("libpng", "src/3rdparty/libpng/LICENSE"),
    ("zlib", "src/3rdparty/zlib/LICENSE"),
    ("PCRE2", "src/3rdparty/pcre2/LICENCE"),
    ("PCRE2's JIT", "src/3rdparty/pcre2/LICENCE-SLJIT"),
    ("md4c", "src/3rdparty/md4c/LICENSE.md"),
    ("double-conversion", "src/3rdparty/double-conversion/LICENSE"),
    ("Unicode data", "src/corelib/text/UNICODE_LICENSE.txt"),
]

# The licence texts, each by phrases that only the right text has.
LICENCE_TEXTS = [
    ("LGPL-3.0-only.txt", ["GNU LESSER GENERAL PUBLIC LICENSE", "Version 3, 29 June 2007"]),
    ("GCC-runtime.txt", ["GCC RUNTIME LIBRARY EXCEPTION", "Version 3.1, 31 March 2009",
                         "libstdc++-v3"]),
    ("winpthreads.txt", ["Files: mingw-w64-libraries/winpthreads/*", "License: expat",
                         "Permission is hereby granted, free of charge"]),
    ("mingw-w64.txt", ["Files: mingw-w64-crt/crt/*", "License: ZPL-2.1"]),
    ("Qt-translations.txt", ["License: GPL-3 with Qt-1.0 exception",
                             "The Qt Company GPL Exception 1.0",
                             "GNU General Public License version 3"]),
]

# The files that README.txt has to name: what Windows loads, and Qt's translations.
SHIPPED_PROGRAM_FILE = re.compile(r"[\w\\/.+-]+\.(?:exe|dll|qm)\b", re.IGNORECASE)


def named_program_files(text):
    """The program files and translations a text names, as paths with forward slashes."""
    return {name.replace("\\", "/") for name in SHIPPED_PROGRAM_FILE.findall(text)}


def required(name):
    value = os.environ.get(name)
    if not value:
        raise AssertionError(f"{name} is not set: run this test through CTest")
    return value


class ZipLicencesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with zipfile.ZipFile(required("QUOBBEL_WINDOWS_ZIP")) as packed:
            cls.files = {name.split("/", 1)[1]: packed.read(name)
                         for name in packed.namelist() if not name.endswith("/")}
        cls.readme = cls.files["licenses/README.txt"].decode("utf-8")

    def program_files(self):
        return {name for name in self.files if SHIPPED_PROGRAM_FILE.fullmatch(name)}

    def test_every_program_file_is_named_with_its_licence(self):
        program_files = self.program_files()
        self.assertIn("pQuobbel1.exe", program_files)
        self.assertIn("translations/qtbase_de.qm", program_files)
        for name in program_files:
            with self.subTest(name):
                self.assertIn(name.replace("/", "\\"), self.readme)

    def test_names_only_program_files_that_are_there(self):
        # README.txt names them as Windows does (platforms\qwindows.dll); pQuobbel1.exe's
        # mention in prose is a name of the folder's top too.
        self.assertLessEqual(named_program_files(self.readme), self.program_files())

    def test_names_the_game_source_archive(self):
        archive = Path(required("QUOBBEL_WINDOWS_GAME_SOURCE_ARCHIVE")).name
        self.assertIn(archive, self.readme)

    def test_the_texts_named_are_there_and_none_else(self):
        named = set(re.findall(r"[\w.+-]+\.txt", self.readme))
        shipped = {name.removeprefix("licenses/") for name in self.files
                   if name.startswith("licenses/") and name != "licenses/README.txt"}
        self.assertEqual(named, shipped)

    def test_the_licence_texts(self):
        self.assertEqual(self.files["licenses/GPL-3.0-or-later.txt"],
                         (ROOT / "LICENSES/GPL-3.0-or-later.txt").read_bytes())
        for name, phrases in LICENCE_TEXTS:
            text = self.files["licenses/" + name].decode("utf-8")
            for phrase in phrases:
                with self.subTest(name, phrase=phrase):
                    self.assertIn(phrase, text)

    def test_qt_notices_hold_the_licence_of_each_library_qt_compiles_in(self):
        notices = self.files["licenses/Qt-third-party.txt"].decode("utf-8")
        orig = SourceArchive.shared().orig_tarball()
        with tarfile.open(fileobj=io.BytesIO(orig)) as source:
            top = source.next().name.split("/", 1)[0]
            for library, path in QT_BUNDLED_LICENCES:
                with self.subTest(library):
                    text = source.extractfile(f"{top}/{path}").read().decode("utf-8")
                    self.assertIn(text.strip(), notices)


class SourceArchive:
    """The source archive's members, read once for all tests."""

    _shared = None

    @classmethod
    def shared(cls):
        if cls._shared is None:
            cls._shared = cls(required("QUOBBEL_WINDOWS_QT_SOURCE_ARCHIVE"))
        return cls._shared

    def __init__(self, path):
        with tarfile.open(path) as archive:
            self.members = archive.getmembers()
            self.contents = {member.name.split("/", 1)[1]: archive.extractfile(member).read()
                             for member in self.members if member.isfile()}

    def dsc_names(self):
        return [name for name in self.contents if name.endswith(".dsc")]

    def only(self, package, kind, names):
        if len(names) != 1:
            raise AssertionError(f"the archive holds {len(names)} {kind} of {package}: {names}")
        return self.contents[names[0]]

    def dsc(self, package="qt6-base"):
        return self.only(package, ".dsc", [name for name in self.dsc_names()
                                           if name.startswith(package + "_")]).decode("utf-8")

    def orig_tarball(self, package="qt6-base"):
        return self.only(package, "orig tarballs", [
            name for name in self.contents
            if name.startswith(package + "_") and ".orig.tar." in name])


def dsc_checksums(dsc, field):
    """The (checksum, size, name) lines of one checksum field of a .dsc."""
    match = re.search(rf"^{field}:\n((?: .*\n)+)", dsc, re.MULTILINE)
    return [line.split() for line in match.group(1).splitlines()]


class SourceArchiveTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.archive = SourceArchive.shared()

    def test_the_tarballs_are_those_the_dsc_names(self):
        self.assertEqual({name.split("_", 1)[0] for name in self.archive.dsc_names()},
                         {"qt6-base"})
        dsc = self.archive.dsc()
        named = set()
        for field, digest in (("Checksums-Sha256", hashlib.sha256), ("Files", hashlib.md5)):
            for checksum, size, name in dsc_checksums(dsc, field):
                named.add(name)
                with self.subTest(name, field=field):
                    data = self.archive.contents[name]
                    self.assertEqual(len(data), int(size))
                    self.assertEqual(digest(data).hexdigest(), checksum)
        self.assertTrue(any(".orig.tar." in name for name in named))
        self.assertTrue(any(".debian.tar." in name for name in named))

    def test_lrelease_makes_the_shipped_translation_from_its_source(self):
        # The translators' file in the source archive is the source of the shipped .qm when Qt's
        # own tool makes exactly that .qm from it.
        source = self.archive.contents["translations/qtbase_de.ts"]
        with zipfile.ZipFile(required("QUOBBEL_WINDOWS_ZIP")) as packed:
            (shipped,) = [name for name in packed.namelist()
                          if name.endswith("/translations/qtbase_de.qm")]
            shipped = packed.read(shipped)
        with tempfile.TemporaryDirectory() as folder:
            ts = Path(folder) / "qtbase_de.ts"
            qm = Path(folder) / "qtbase_de.qm"
            ts.write_bytes(source)
            subprocess.run([LRELEASE, "-silent", str(ts), "-qm", str(qm)], check=True)
            self.assertEqual(hashlib.sha256(qm.read_bytes()).hexdigest(),
                             hashlib.sha256(shipped).hexdigest())
        self.assertIn(b'<TS version="2.1" language="de_DE">', source)

    def test_the_readme_names_the_qt_files_the_zip_ships(self):
        with zipfile.ZipFile(required("QUOBBEL_WINDOWS_ZIP")) as packed:
            shipped = {name.split("/", 1)[1] for name in packed.namelist()}
        qt_files = {name for name in shipped
                    if re.fullmatch(r"Qt6\w+\.dll|platforms/\w+\.dll|translations/qt\w+\.qm",
                                    name)}
        self.assertIn("Qt6Core.dll", qt_files)
        named = {name for name in named_program_files(
            self.archive.contents["README.txt"].decode("utf-8"))
            if not name.startswith(("bin/", "plugins/"))}
        named.discard("pQuobbel1.exe")
        self.assertEqual(named, qt_files)

    def test_the_script_and_toolchain_that_built_it(self):
        for path in ("scripts/windows/build-qt.sh", "scripts/windows/qt-build-settings.cmake",
                     "cmake/toolchains/mingw-w64-x86_64.cmake"):
            with self.subTest(path):
                self.assertEqual(self.archive.contents[path], (ROOT / path).read_bytes())
        readme = self.archive.contents["README.txt"].decode("utf-8")
        (dsc_name,) = [name for name in self.archive.contents if name.endswith(".dsc")]
        self.assertIn(f"dpkg-source -x {dsc_name}", readme)

    def test_packed_the_same_wherever_it_is_made(self):
        epoch = os.environ.get("SOURCE_DATE_EPOCH") or subprocess.run(
            ["git", "-C", str(ROOT), "log", "-1", "--format=%ct"],
            check=True, capture_output=True, text=True).stdout.strip()
        # Sorted as tar --sort=name walks: each folder's names in order, a folder's content
        # right after it.
        names = [member.name for member in self.archive.members]
        self.assertEqual(names, sorted(names, key=lambda name: name.rstrip("/").split("/")))
        for member in self.archive.members:
            with self.subTest(member.name):
                self.assertEqual((member.uid, member.gid, member.uname, member.gname),
                                 (0, 0, "", ""))
                self.assertEqual(member.mtime, int(epoch))
                self.assertIn(member.mode, (0o644, 0o755))


class GameSourceArchiveTest(unittest.TestCase):
    """The source of the game beside the packages: every file git tracks, with its bytes as the
    clone has them (at its commit, or with the changes not committed yet), in one folder."""

    def test_holds_the_tracked_files_as_they_are(self):
        tracked = subprocess.run(["git", "-C", str(ROOT), "ls-files", "-z"], check=True,
                                 capture_output=True).stdout.decode("utf-8").split("\0")
        tracked = {name for name in tracked if name and os.path.lexists(ROOT / name)}
        with tarfile.open(required("QUOBBEL_WINDOWS_GAME_SOURCE_ARCHIVE")) as archive:
            members = [member for member in archive.getmembers() if not member.isdir()]
            tops = {member.name.split("/", 1)[0] for member in members}
            self.assertEqual(len(tops), 1, tops)
            packed = {member.name.split("/", 1)[1]: member for member in members}
            self.assertEqual(set(packed), tracked)
            for name, member in packed.items():
                with self.subTest(name):
                    if member.issym():
                        self.assertEqual(member.linkname, os.readlink(ROOT / name))
                    else:
                        self.assertEqual(archive.extractfile(member).read(),
                                         (ROOT / name).read_bytes())
                        self.assertEqual(bool(member.mode & 0o111),
                                         os.access(ROOT / name, os.X_OK))
        self.assertIn("CMakeLists.txt", packed)


if __name__ == "__main__":
    unittest.main()
