# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes the menu entry desktop_entry from desktop_template with the program's full path
# program_path in its Exec lines, quoted as the Desktop Entry Specification wants it where it
# holds a character that the Exec key reserves. Run as the install runs (resources/) and as the
# Debian package is staged (packaging/MoveToGamesDir.cmake), with QUOBBEL_APP_ID set.
# CMake has no writer of desktop entries, so the quoting is done here.

set(QUOBBEL_PROGRAM "${program_path}")
# A percent sign starts a field code, inside quotes too.
string(REPLACE "%" "%%" QUOBBEL_PROGRAM "${QUOBBEL_PROGRAM}")
if(QUOBBEL_PROGRAM MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    # Inside double quotes, " ` $ and \ take a backslash; the key file's own escaping then doubles
    # every backslash.
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" QUOBBEL_PROGRAM "${QUOBBEL_PROGRAM}")
    string(REPLACE "\\" "\\\\" QUOBBEL_PROGRAM "\"${QUOBBEL_PROGRAM}\"")
endif()
configure_file("${desktop_template}" "${desktop_entry}" @ONLY)
