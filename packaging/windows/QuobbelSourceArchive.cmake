# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by CPack after it has made the packages (CPACK_POST_BUILD_SCRIPTS): packs the source of the
# game, which the packages ship under the GPL, beside them: the files of the commit they are
# built from (git archive), in one folder (CPACK_QUOBBEL_GAME_SOURCE_FOLDER). With changes not committed
# yet, it holds the tracked files as they are (git stash create makes a commit of them without
# touching the clone), and says so.
#
# git archive packs the same commit the same wherever and whenever it is run: names in the
# commit's order, owner and group 0, every time the commit's, no gzip time or name.

# CPack runs this once for each generator; the archive is made once.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
    return()
endif()

set(git git -C ${CPACK_QUOBBEL_SOURCE_DIR})
execute_process(COMMAND ${git} rev-parse --verify HEAD^{commit}
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE git_result ERROR_QUIET)
if(NOT git_result EQUAL 0)
    message(FATAL_ERROR "${CPACK_QUOBBEL_SOURCE_DIR} is no git clone: the source archive of the "
        "game is packed from its commit")
endif()
execute_process(COMMAND ${git} stash create
    OUTPUT_VARIABLE changes OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT changes STREQUAL "")
    message(WARNING "The source archive holds changes not committed yet (${changes}): "
        "packages for others are built from a commit")
    set(commit ${changes})
endif()

# CPack copies the packages into their folder only after this script: it may not be there yet.
get_filename_component(archive_folder ${CPACK_QUOBBEL_GAME_SOURCE_ARCHIVE} DIRECTORY)
file(MAKE_DIRECTORY ${archive_folder})
execute_process(
    COMMAND ${git} archive --format=tar.gz -9 --prefix=${CPACK_QUOBBEL_GAME_SOURCE_FOLDER}/
            --output=${CPACK_QUOBBEL_GAME_SOURCE_ARCHIVE}.part ${commit}
    COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${CPACK_QUOBBEL_GAME_SOURCE_ARCHIVE}.part ${CPACK_QUOBBEL_GAME_SOURCE_ARCHIVE})
message(STATUS "CPack: - the source of the game: ${CPACK_QUOBBEL_GAME_SOURCE_ARCHIVE}")
