# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Windows packages carry for the licences of what they ship, read from the packed
files: the zip's licenses folder names every program file and DLL in it with its licence, holds
the texts it names, and the Qt notices hold the licence of each library that Qt compiles in;
the source archive beside the packages holds Debian's source of Qt as its .dsc describes it,
and is packed the same wherever it is made."""

import hashlib
import io
import os
import re
import subprocess
import tarfile
import unittest
import zipfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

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
]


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

    def test_every_program_file_is_named_with_its_licence(self):
        program_files = [name for name in self.files if name.lower().endswith((".exe", ".dll"))]
        self.assertIn("pQuobbel1.exe", program_files)
        for name in program_files:
            with self.subTest(name):
                self.assertIn(name.replace("/", "\\"), self.readme)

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

    def dsc(self):
        (name,) = [name for name in self.contents if name.endswith(".dsc")]
        return self.contents[name].decode("utf-8")

    def orig_tarball(self):
        (name,) = [name for name in self.contents if ".orig.tar." in name]
        return self.contents[name]


def dsc_checksums(dsc, field):
    """The (checksum, size, name) lines of one checksum field of a .dsc."""
    match = re.search(rf"^{field}:\n((?: .*\n)+)", dsc, re.MULTILINE)
    return [line.split() for line in match.group(1).splitlines()]


class SourceArchiveTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.archive = SourceArchive.shared()

    def test_the_tarballs_are_those_the_dsc_names(self):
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

    def test_the_script_and_toolchain_that_built_it(self):
        for path in ("scripts/windows/build-qt.sh", "cmake/toolchains/mingw-w64-x86_64.cmake"):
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


if __name__ == "__main__":
    unittest.main()
