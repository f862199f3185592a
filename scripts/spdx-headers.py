# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives every file of the clone that can carry a comment and has no licence header yet the
project's SPDX header, in its own comment syntax, as its first lines: after a #! line or an XML
declaration, whose place is fixed. Files that cannot carry a comment are named in .reuse/dep5
and left alone; a file of a kind this script does not know is named on stderr. `reuse lint`
checks the result.

    scripts/spdx-headers.py [FILE...]     the files given, or every file git knows

Run it again after adding files: a file that has a header is not touched."""

import fnmatch
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# Split, so that `reuse lint` does not take this script's own strings for licence headers.
TAG = "SPDX-"
COPYRIGHT = TAG + "FileCopyrightText: 2026 Quobbel-Team"
LICENCE = TAG + "License-Identifier: {}"

# Files under another licence than the project's.
LICENCES = {"resources/desktop/Quobbel.metainfo.xml.in": "CC0-1.0"}

# (pattern of the path, start of a comment line, end of one); the first match counts.
STYLES = [
    ("*.cpp", "//", ""), ("*.h", "//", ""), ("*.h.in", "//", ""), ("*.rc.in", "//", ""),
    ("*.py", "#", ""), ("*.sh", "#", ""), ("*.cmake", "#", ""), ("*CMakeLists.txt", "#", ""),
    ("scripts/packages/*.txt", "#", ""), ("packaging/windows/*.txt", "#", ""),
    ("*.supp", "#", ""), ("*.desktop.in", "#", ""), (".clang-format", "#", ""),
    (".gitignore", "#", ""), ("*.md", "<!--", " -->"), ("*.xml.in", "<!--", " -->"),
    ("*.6", '.\\"', ""),
]


def dep5_patterns():
    text = (ROOT / ".reuse/dep5").read_text(encoding="utf-8")
    patterns = []
    for match in re.finditer(r"^Files:((?:.*)(?:\n[ \t].*)*)", text, re.MULTILINE):
        patterns += match.group(1).split()
    return patterns


def style_of(path, first_line):
    for pattern, start, end in STYLES:
        if fnmatch.fnmatch(path, pattern):
            return start, end
    if first_line.startswith("#!"):
        return "#", ""
    return None


def with_header(text, path, start, end):
    lines = text.splitlines(keepends=True)
    # A #! line and an XML declaration must stay first.
    keep = 1 if lines and (lines[0].startswith("#!") or lines[0].startswith("<?xml")) else 0
    head, rest = lines[:keep], lines[keep:]
    licence = LICENCES.get(path, "GPL-3.0-or-later")
    header = [f"{start} {COPYRIGHT}{end}\n", f"{start} {LICENCE.format(licence)}{end}\n"]
    following = rest[0] if rest else ""
    if end or start == '.\\"':
        # Markup and troff: the header is a block of its own; an empty line would show in troff.
        separator = ["\n"] if start == "<!--" and following.strip() else []
    elif following.startswith(start):
        # The file's own first comment goes on as a paragraph of the same block.
        separator = [f"{start}\n"]
    elif following.strip():
        separator = ["\n"]
    else:
        separator = []
    return "".join(head + header + separator + rest)


def main():
    if len(sys.argv) > 1:
        paths = [str(Path(p).resolve().relative_to(ROOT)) for p in sys.argv[1:]]
    else:
        paths = subprocess.run(["git", "-C", str(ROOT), "ls-files"], check=True,
                               capture_output=True, text=True).stdout.splitlines()
    skipped = dep5_patterns() + ["LICENSES/*", ".reuse/*"]
    unknown = []
    for path in paths:
        file = ROOT / path
        if not file.is_file() or any(fnmatch.fnmatch(path, p) for p in skipped):
            continue
        with open(file, encoding="utf-8", newline="") as handle:
            text = handle.read()
        if TAG + "License-Identifier:" in text:
            continue
        style = style_of(path, text.split("\n", 1)[0])
        if style is None:
            unknown.append(path)
            continue
        with open(file, "w", encoding="utf-8", newline="") as handle:
            handle.write(with_header(text, path, *style))
    for path in unknown:
        print(f"spdx-headers: no comment syntax known for {path}", file=sys.stderr)
    return 1 if unknown else 0


if __name__ == "__main__":
    sys.exit(main())
