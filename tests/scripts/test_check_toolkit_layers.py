# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The toolkit's layer check on small trees of its own: it passes includes that run down the
stack and fails one that goes back up, wherever in the toolkit it stands."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-toolkit-layers.py"


class ToolkitLayersTest(unittest.TestCase):
    def setUp(self):
        self._dir = tempfile.TemporaryDirectory()
        self.toolkit = Path(self._dir.name) / "toolkit"
        # A toolkit in the real one's shape: every include runs down the stack.
        self.write("include/Form.h", "#pragma once\n")
        self.write("include/MessageTypes.h", "#pragma once\n")
        self.write("include/MessageDialog.h", '#include "MessageTypes.h"\n')
        self.write("application/Application.cpp",
                   '#include "Form.h"\n#include "MessageForm.h"\n#include "Resources.h"\n')
        self.write("forms/Form.cpp", '#include "Form.h"\n#include "Placement.h"\n')
        self.write("dialogs/MessageForm.h", '#include "MessageTypes.h"\n')
        self.write("dialogs/MessageForm.cpp", '#include "MessageForm.h"\n#include "Beep.h"\n')
        self.write("dialogs/MessageDialog.cpp", '#include "MessageDialog.h"\n')
        self.write("placement/Placement.h", "#pragma once\n")
        self.write("platform/Beep.h", "#pragma once\n")
        self.write("platform/linux/BeepLinux.cpp", '#include "Beep.h"\n')
        self.write("tests/FormTest.cpp", '#include "Application.h"\n')
        self.addCleanup(self._dir.cleanup)

    def write(self, name, text):
        path = self.toolkit / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def run_check(self):
        return subprocess.run([sys.executable, str(SCRIPT), str(self.toolkit)],
                              capture_output=True, text=True, check=False)

    def test_includes_down_the_stack_pass(self):
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_an_include_back_up_fails(self):
        cases = [
            # (file, included header, folder it belongs to)
            ("placement/Placement.cpp", "MessageForm.h", "dialogs"),
            ("dialogs/MessageForm.cpp", "Form.h", "forms"),
            ("platform/linux/BeepLinux.cpp", "Placement.h", "placement"),
            ("include/MessageDialog.h", "Form.h", "forms"),
        ]
        for name, header, owner in cases:
            with self.subTest(file=name, header=header):
                path = self.toolkit / name
                before = path.read_text(encoding="utf-8") if path.exists() else ""
                self.write(name, before + f'#include "{header}"\n')
                result = self.run_check()
                self.write(name, before)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"includes {header} of {owner}/", result.stderr)
                self.assertIn(f"toolkit/{name}:", result.stderr)

    def test_a_folder_outside_the_stack_fails(self):
        self.write("widgets/Extra.cpp", '#include "Form.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("toolkit/widgets/ has no place in the stack", result.stderr)

    def test_a_header_in_two_folders_fails(self):
        self.write("controls/Placement.h", "#pragma once\n")
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("Placement.h is in more than one folder", result.stderr)

    def test_the_tests_may_include_anything(self):
        self.write("tests/PlacementTest.cpp", '#include "Application.h"\n#include "Form.h"\n')
        self.assertEqual(self.run_check().returncode, 0)


if __name__ == "__main__":
    unittest.main()
