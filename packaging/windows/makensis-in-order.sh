#!/bin/bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# makensis as CPack runs it for the installer (CPACK_NSIS_EXECUTABLE). CPack writes the
# uninstaller's Delete and RMDir lines in the order in which the file system lists the staged
# files, and that order differs from one file system to another (ext4 and tmpfs, for instance),
# and so would the installer. Here they are put into the order of their names first, the RMDir
# lines in reverse, so that a folder is removed after the folders in it; then makensis makes the
# installer. The arguments are makensis's; the one that names a .nsi file is the script.
set -euo pipefail

for argument in "$@"; do
    if [[ $argument == *.nsi && -f $argument ]]; then
        LC_ALL=C awk '
            function flush(command, i) {
                if (count == 0)
                    return
                command = kind == "RMDir" ? "sort -r" : "sort"
                fflush()
                for (i = 1; i <= count; i++)
                    print lines[i] | command
                close(command)
                count = 0
            }
            {
                line_kind = ""
                if ($0 ~ /^  Delete "\$INSTDIR\\/)
                    line_kind = "Delete"
                else if ($0 ~ /^  RMDir "\$INSTDIR\\/)
                    line_kind = "RMDir"
                if (line_kind != kind) {
                    flush()
                    kind = line_kind
                }
                if (kind != "") {
                    lines[++count] = $0
                    next
                }
                print
            }
            END { flush() }
        ' "$argument" >"$argument.in-order"
        mv "$argument.in-order" "$argument"
    fi
done
exec makensis "$@"
