# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by CPack on the staged files of the Debian package before it packs them: strips every ELF
# program as Debian's dh_strip does, of its symbols and debug information and of the sections
# .comment (the compilers' version strings) and .note, which nothing reads at run time. CPack's
# own stripping (CPACK_STRIP_FILES) calls strip without arguments and leaves those two sections.
# The build ID (.note.gnu.build-id) and the ABI note stay: --remove-section takes the exact name.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
file(GLOB_RECURSE files LIST_DIRECTORIES false "${staged}/*")
foreach(file IN LISTS files)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(
            COMMAND "${CPACK_QUOBBEL_STRIP}" --remove-section=.comment --remove-section=.note
                    "${file}"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
