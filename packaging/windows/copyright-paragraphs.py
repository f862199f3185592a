# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Copies the part of a machine-readable Debian copyright file (copyright-format 1.0) that is
about one folder of the source: its Files paragraphs, and the stand-alone License paragraphs
that they name without giving the text.

    copyright-paragraphs.py COPYRIGHT FOLDER OUTPUT [--except FOLDER]...

Fails when no Files paragraph is about the folder, or when a licence named has no text."""

import argparse
import re
import sys


def paragraphs(text):
    return [block for block in re.split(r"\n[ \t]*\n", text.strip("\n")) if block.strip()]


def field(paragraph, name):
    """The value of a field, its continuation lines included, or None."""
    match = re.search(rf"^{name}:(.*(?:\n[ \t].*)*)", paragraph, re.MULTILINE)
    return match.group(1) if match else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("copyright")
    parser.add_argument("folder")
    parser.add_argument("output")
    parser.add_argument("--except", dest="excepted", action="append", default=[])
    arguments = parser.parse_args()
    folder = arguments.folder.rstrip("/") + "/"
    excepted = [path.rstrip("/") + "/" for path in arguments.excepted]

    with open(arguments.copyright, encoding="utf-8") as copyright_file:
        blocks = paragraphs(copyright_file.read())
    chosen = []
    licences = {}
    for block in blocks:
        files = field(block, "Files")
        licence = field(block, "License")
        if files is None:
            if licence is not None:
                licences[licence.split("\n", 1)[0].strip()] = block
            continue
        about = [path for path in files.split()
                 if path.startswith(folder) and not any(path.startswith(e) for e in excepted)]
        if about:
            chosen.append(block)
    if not chosen:
        sys.exit(f"copyright-paragraphs: no Files paragraph of {arguments.copyright} is about {folder}")

    needed = []
    for block in chosen:
        licence = field(block, "License")
        name, _, text = licence.partition("\n")
        if not text.strip():
            for single in re.split(r"\s+(?:or|and)\s+", name.strip()):
                if single not in licences:
                    sys.exit(f"copyright-paragraphs: the licence {single} has no text")
                if licences[single] not in needed:
                    needed.append(licences[single])

    with open(arguments.output, "w", encoding="utf-8", newline="\n") as output:
        output.write(f"From {arguments.copyright}: the paragraphs about {folder}\n\n")
        output.write("\n\n".join(chosen + needed) + "\n")


if __name__ == "__main__":
    main()
