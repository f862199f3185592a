# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack before it packs (CPACK_PRE_BUILD_SCRIPTS), first, when a signing program is set
# (QUOBBEL_WINDOWS_SIGN_COMMAND, docs/windows.md): signs every program file and DLL that the
# package will hold, in the staging folder, with that program, which signs the file it is given
# in place. The installer signs the uninstaller and itself (!uninstfinalize and !finalize).

if(CPACK_QUOBBEL_SIGN_COMMAND STREQUAL "")
    return()
endif()
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.exe"
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.dll")
list(SORT programs)
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_QUOBBEL_SIGN_COMMAND} ${program} COMMAND_ERROR_IS_FATAL ANY)
    message(STATUS "CPack: - signed: ${program}")
endforeach()
