#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the toolkit's folders form a one-way stack: a file includes headers of its own
folder and of folders below it in LAYERS, never of one above, so no two folders can include each
other round a circle. It reads the `#include "..."` lines of toolkit/*/ and of toolkit/platform/'s
subfolders (the tests are left out). The toolkit's own folders are all on the include path, so an
include names a header alone; it is found by its name in the folders. A public header in
include/ belongs to the folder that holds its source (Form.h to forms/); one with no source of its
own (MessageTypes.h) stands below every folder. A header of neither kind (the build's generated
ones) is not the toolkit's and is left alone.

    scripts/check-toolkit-layers.py [TOOLKIT]    the folder to check; toolkit/ of this clone if none

Exits 1 and names each include that goes up the stack, and each folder the stack does not name."""

import re
import sys
from pathlib import Path

# From the top down; docs/design.md ("The toolkit's rooms") names the same order.
LAYERS = ["application", "accessibility", "forms", "dialogs", "tooltips", "placement", "controls",
          "platform"]
# The public headers (include/) without a source of their own: below every folder.
BOTTOM = "include"

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCES = (".cpp", ".h")


def folder_files(toolkit):
    """Each folder's own files: {folder: [path, ...]}, platform/ with its subfolders."""
    folders = {}
    for folder in sorted(p for p in toolkit.iterdir() if p.is_dir()):
        if folder.name in ("tests", BOTTOM):
            continue
        pattern = "**/*" if folder.name == "platform" else "*"
        folders[folder.name] = sorted(p for p in folder.glob(pattern) if p.suffix in SOURCES)
    return folders


def header_owners(toolkit, folders):
    """{header name: [folder, ...]}: where each header of the toolkit belongs."""
    owners = {}
    sources = {}
    for folder, files in folders.items():
        for path in files:
            if path.suffix == ".h":
                owners.setdefault(path.name, []).append(folder)
            else:
                sources.setdefault(path.stem, []).append(folder)
    public = toolkit / BOTTOM
    for header in sorted(public.glob("*.h")) if public.is_dir() else []:
        owners.setdefault(header.name, []).extend(sources.get(header.stem, [BOTTOM]))
    return owners


def check(toolkit):
    """The faults found, one line each."""
    faults = []
    folders = folder_files(toolkit)
    rank = {name: index for index, name in enumerate(LAYERS)}
    rank[BOTTOM] = len(LAYERS)
    for folder in folders:
        if folder not in rank:
            faults.append(f"toolkit/{folder}/ has no place in the stack: name it in LAYERS "
                          f"of {Path(__file__).name} and in docs/design.md")
    owners = header_owners(toolkit, folders)
    files = [(folder, path) for folder, paths in folders.items() for path in paths]
    files += [(None, path) for path in sorted((toolkit / BOTTOM).glob("*.h"))]
    for folder, path in files:
        if folder is None:
            owner = owners.get(path.name, [BOTTOM])
            folder = owner[0]
        if folder not in rank:
            continue
        text = path.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            name = Path(match.group(1)).name
            found = owners.get(name)
            if found is None:
                continue
            line = text.count("\n", 0, match.start()) + 1
            where = f"{path.relative_to(toolkit.parent)}:{line}"
            if len(found) > 1:
                faults.append(f"{where}: {name} is in more than one folder: {', '.join(found)}")
                continue
            target = found[0]
            if target in rank and rank[target] < rank[folder]:
                faults.append(f"{where}: {folder}/ includes {name} of {target}/, which stands "
                              f"above it")
    return faults


def main():
    toolkit = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "toolkit"
    if not toolkit.is_dir():
        print(f"check-toolkit-layers: no folder {toolkit}", file=sys.stderr)
        return 2
    faults = check(toolkit)
    order = " > ".join(LAYERS)
    if faults:
        for fault in faults:
            print(fault, file=sys.stderr)
        print(f"check-toolkit-layers: includes go against the stack {order}", file=sys.stderr)
        return 1
    print(f"check-toolkit-layers: the toolkit's includes run one way: {order}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
