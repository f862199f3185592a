# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack after it has made the Debian package (CPACK_POST_BUILD_SCRIPTS): CPack gives the
# three members of the package's outer ar archive (debian-binary, control.tar.*, data.tar.*)
# the permissions its umask left on them. They are packed anew, in their order, by GNU ar in
# its deterministic mode: owner and group 0, time 0, permissions rw-r--r--. What the package
# installs is untouched: its times are SOURCE_DATE_EPOCH already (packaging/SourceDate.cmake).

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(unpacked "${CPACK_TOPLEVEL_DIRECTORY}/deb-repacked")
    file(REMOVE_RECURSE "${unpacked}")
    file(MAKE_DIRECTORY "${unpacked}")
    execute_process(COMMAND ar t "${package}" OUTPUT_VARIABLE members
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" members "${members}")
    execute_process(COMMAND ar x "${package}" WORKING_DIRECTORY "${unpacked}"
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${package}")
    execute_process(COMMAND ar rcD "${package}" ${members} WORKING_DIRECTORY "${unpacked}"
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${unpacked}")
endforeach()
