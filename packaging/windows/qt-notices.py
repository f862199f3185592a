# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the notices of the third-party code in our build of Qt: for each Id of a list, the
entry of Qt's own attribution files (qt_attribution.json) in the source that was built, with
its copyright lines and the text of its licence file.

    qt-notices.py --source ORIG_TARBALL --build-log BUILD_LOG --parts LIST --output FILE

Fails when the Qt build (its build log) compiled a bundled library of src/3rdparty that no Id of
the list covers, when an Id is not in the source, or when a licence file it names is missing:
a notice must not go missing when Qt's configure changes."""

import argparse
import json
import posixpath
import re
import sys
import tarfile

RULE = "=" * 78


def read_parts(path):
    parts = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.split("#", 1)[0].strip()
            if line:
                parts.append(line)
    return parts


def read_source(tarball):
    """The attribution entries of the source, by Id (each with the folder of its file), and the
    bytes of the licence files (whatever is named like one), by their path inside the source."""
    entries = {}
    texts = {}
    top = None
    with tarfile.open(tarball) as source:
        for member in source:
            if not member.isfile():
                continue
            top_folder, _, path = member.name.partition("/")
            top = top or top_folder
            name = posixpath.basename(path)
            if name == "qt_attribution.json":
                # Qt writes line breaks inside its strings, which strict JSON forbids.
                data = json.loads(source.extractfile(member).read().decode("utf-8"), strict=False)
                for entry in data if isinstance(data, list) else [data]:
                    entry["folder"] = posixpath.dirname(path)
                    entries[entry["Id"]] = entry
            elif re.search(r"LICEN[CS]E|COPYING", name, re.IGNORECASE) and member.size < 200_000:
                texts[path] = source.extractfile(member).read()
    return top, entries, texts


def compiled_bundles(build_log):
    """The folders of src/3rdparty that the build compiled objects from."""
    folders = set()
    with open(build_log, encoding="utf-8", errors="replace") as log:
        for line in log:
            match = re.search(r"Building \S+ object \S*?3rdparty/([^/]+)/", line)
            if match:
                folders.add("src/3rdparty/" + match.group(1))
    return folders


def notice(entry, texts):
    lines = [RULE, entry["Name"] + (f", version {entry['Version']}" if "Version" in entry else "")]
    for field in ("Homepage", "Description"):
        if field in entry:
            lines.append(entry[field])
    licence = entry["License"]
    if "LicenseId" in entry:
        licence += f" ({entry['LicenseId']})"
    lines += [f"Licence: {licence}", f"In Qt's source: {entry['folder']}/", ""]
    lines.append(entry.get("Copyright", "").strip())
    if "LicenseFile" in entry:
        path = posixpath.normpath(posixpath.join(entry["folder"], entry["LicenseFile"]))
        if path not in texts:
            sys.exit(f"qt-notices: {entry['Id']} names the licence file {path}, not in the source")
        lines += ["", texts[path].decode("utf-8").strip()]
    return "\n".join(lines) + "\n\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--build-log", required=True)
    parser.add_argument("--parts", required=True)
    parser.add_argument("--output", required=True)
    arguments = parser.parse_args()

    parts = read_parts(arguments.parts)
    top, entries, texts = read_source(arguments.source)
    unknown = [part for part in parts if part not in entries]
    if unknown:
        sys.exit(f"qt-notices: not in Qt's attribution files: {', '.join(unknown)}")
    covered = {entries[part]["folder"] for part in parts}
    uncovered = sorted(compiled_bundles(arguments.build_log) - covered)
    if uncovered:
        sys.exit("qt-notices: the Qt build compiled " + ", ".join(uncovered) +
                 f", which no Id of {arguments.parts} covers")

    with open(arguments.output, "w", encoding="utf-8", newline="\n") as output:
        output.write(
            f"Third-party code in Qt ({top})\n\n"
            "Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the plugins in platforms\\ and styles\\\n"
            "contain the following code of others, as Qt's own attribution files\n"
            "(qt_attribution.json) list it, each under its own licence.\n\n")
        for part in parts:
            output.write(notice(entries[part], texts))


if __name__ == "__main__":
    main()
