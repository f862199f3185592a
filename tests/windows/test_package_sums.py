# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The SHA-256 sums that the package step writes beside the Windows packages: one line for every
file in that folder, each sum that of the file there, in the form `sha256sum -c` checks."""

import hashlib
import os
import re
import subprocess
import unittest
from pathlib import Path


class PackageSumsTest(unittest.TestCase):
    def test_every_file_beside_it_with_its_sum(self):
        folder = Path(os.environ["QUOBBEL_WINDOWS_PACKAGE_DIR"])
        lines = (folder / "SHA256SUMS").read_text(encoding="utf-8").splitlines()
        listed = {}
        for line in lines:
            match = re.fullmatch(r"([0-9a-f]{64})  (\S.*)", line)
            self.assertIsNotNone(match, f"not a line of sha256sum: {line!r}")
            listed[match[2]] = match[1]
        present = sorted(p.name for p in folder.iterdir() if p.is_file() and p.name != "SHA256SUMS")
        # Both packages at least, whatever else the folder holds.
        packages = {Path(os.environ[name]).name
                    for name in ("QUOBBEL_WINDOWS_ZIP", "QUOBBEL_WINDOWS_INSTALLER")}
        self.assertTrue(packages <= set(present), present)
        self.assertEqual(list(listed), present, "not the folder's files in the order of names")
        for name, expected in listed.items():
            with self.subTest(name):
                self.assertEqual(hashlib.sha256((folder / name).read_bytes()).hexdigest(),
                                 expected)
        # As a player on Linux checks a download.
        check = subprocess.run(["sha256sum", "--check", "--strict", "SHA256SUMS"], cwd=folder,
                               capture_output=True, text=True)
        self.assertEqual(check.returncode, 0, check.stdout + check.stderr)


if __name__ == "__main__":
    unittest.main()
