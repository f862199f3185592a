# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by CPack on the staged files of the Debian package before it packs them: Debian keeps the
# programs of games in /usr/games, while a plain install puts them into the usual bin folder.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(bindir "${staged}/${CPACK_QUOBBEL_BINDIR}")
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${bindir}/pQuobbel1" "${staged}/games/pQuobbel1")
file(GLOB left "${bindir}/*")
if(NOT left)
    file(REMOVE_RECURSE "${bindir}")
endif()
