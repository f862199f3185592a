# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by CPack on the staged files of the Debian package before it packs them: Debian keeps the
# programs of games in /usr/games, while a plain install puts them into the usual bin folder. The
# menu entry, which the install wrote with the staged program's path, then names the packaged one.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(bindir "${staged}/${CPACK_QUOBBEL_BINDIR}")
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${bindir}/pQuobbel1" "${staged}/games/pQuobbel1")
file(GLOB left "${bindir}/*")
if(NOT left)
    file(REMOVE_RECURSE "${bindir}")
endif()

set(QUOBBEL_APP_ID "${CPACK_QUOBBEL_APP_ID}")
set(program_path "${CPACK_PACKAGING_INSTALL_PREFIX}/games/pQuobbel1")
set(desktop_template "${CPACK_QUOBBEL_SOURCE_DIR}/resources/desktop/Quobbel.desktop.in")
set(desktop_entry "${staged}/${CPACK_QUOBBEL_DESKTOP_ENTRY}")
include("${CPACK_QUOBBEL_SOURCE_DIR}/resources/desktop/WriteDesktopEntry.cmake")
