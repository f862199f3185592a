# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Windows reads out of the program file and the installer before it runs them: their
manifests (the Windows versions they know, their DPI awareness, what they load, how they run)
and their version information (what Explorer's properties and the list of apps show)."""

import os
import unittest
import xml.etree.ElementTree as ElementTree

from pe_resources import RT_MANIFEST, RT_VERSION, resources, version_info
from wine_desktop import required

# The supportedOS GUID of Windows 10, which Windows 11 shares.
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
COMMON_CONTROLS = "Microsoft.Windows.Common-Controls"


def local(tag):
    return tag.rsplit("}", 1)[-1]


def manifest_facts(data):
    root = ElementTree.fromstring(data)
    facts = {"supportedOS": set(), "dependencies": set(), "dpiAware": None,
             "dpiAwareness": None, "activeCodePage": None, "executionLevel": None}
    for element in root.iter():
        name = local(element.tag)
        if name == "supportedOS":
            facts["supportedOS"].add(element.get("Id").lower())
        elif name in ("dpiAware", "dpiAwareness", "activeCodePage"):
            facts[name] = element.text.strip()
        elif name == "requestedExecutionLevel":
            facts["executionLevel"] = element.get("level")
        elif name == "dependentAssembly":
            facts["dependencies"].update(identity.get("name") for identity in element
                                         if local(identity.tag) == "assemblyIdentity")
    return facts


class ProgramFilesTest(unittest.TestCase):
    def files(self):
        """Each file with what its manifest and its version information must say."""
        version = os.environ.get("QUOBBEL_VERSION", "")
        major, minor = (int(part) for part in version.split("."))
        fixed = (major, minor, 0, 0)
        return (
            ("program", required("QUOBBEL_WINDOWS_PROGRAM"), {
                # Per-monitor v2, as Qt 6 sets at run time; v1 where Windows knows no v2.
                "supportedOS": {WINDOWS_10}, "dpiAwareness": "PerMonitorV2",
                "dpiAware": "true/pm", "dependencies": set(), "activeCodePage": None,
                "executionLevel": "asInvoker",
            }, fixed, "040704b0", {
                "CompanyName": "Quobbel-Team", "ProductName": "Quobbel",
                "FileDescription": "Quobbel", "ProductVersion": version,
                "FileVersion": version, "OriginalFilename": "pQuobbel1.exe",
            }),
            ("installer", required("QUOBBEL_WINDOWS_INSTALLER"), {
                "supportedOS": {WINDOWS_10}, "dpiAware": "true",
                "executionLevel": "requireAdministrator",
            }, fixed, "040704e4", {
                "CompanyName": "Quobbel-Team", "ProductName": "Quobbel",
                "FileDescription": "Quobbel installieren", "ProductVersion": version,
                "FileVersion": version, "LegalCopyright": "Copyright 2026 Quobbel-Team",
                "OriginalFilename": os.path.basename(required("QUOBBEL_WINDOWS_INSTALLER")),
            }),
        )

    def test_manifest(self):
        for name, path, expected, *_ in self.files():
            with self.subTest(file=name):
                found = resources(path)
                # Windows reads a program's manifest from resource 1 of RT_MANIFEST alone.
                self.assertEqual(len(found.get((RT_MANIFEST, 1), ())), 1)
                facts = manifest_facts(found[(RT_MANIFEST, 1)][0])
                self.assertEqual({key: facts[key] for key in expected}, expected)

    def test_version_information(self):
        for name, path, _, fixed, language, strings in self.files():
            with self.subTest(file=name):
                (data,) = resources(path)[(RT_VERSION, 1)]
                version, tables = version_info(data)
                self.assertEqual(version, fixed)
                self.assertEqual(list(tables), [language])
                table = tables[language]
                self.assertEqual({key: table.get(key) for key in strings}, strings)


if __name__ == "__main__":
    unittest.main()
