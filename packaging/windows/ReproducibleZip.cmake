# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack after it has made a package (CPACK_POST_BUILD_SCRIPTS): the zip is packed anew
# with Info-ZIP, because CPack's zip (libarchive) records the builder's user and group ids in
# each member. `zip -X` records neither those nor Unix file times; the members stand in byte
# order of their names, each with the time SOURCE_DATE_EPOCH (the zip's time is local time: it
# is packed in UTC) and the permissions of packaging/NormaliseStaged.cmake.

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.zip$")
        continue()
    endif()
    set(unpacked "${CPACK_TOPLEVEL_DIRECTORY}/zip-repacked")
    file(REMOVE_RECURSE "${unpacked}")
    file(MAKE_DIRECTORY "${unpacked}")
    execute_process(COMMAND unzip -q "${package}" -d "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
    set(CPACK_TEMPORARY_INSTALL_DIRECTORY "${unpacked}")
    include("${CMAKE_CURRENT_LIST_DIR}/../NormaliseStaged.cmake")

    file(GLOB_RECURSE members LIST_DIRECTORIES true RELATIVE "${unpacked}" "${unpacked}/*")
    list(SORT members)
    list(JOIN members "\n" listed)
    file(WRITE "${unpacked}.list" "${listed}\n")
    file(REMOVE "${package}")
    execute_process(COMMAND env TZ=UTC zip -X -9 -q -@ "${package}"
        WORKING_DIRECTORY "${unpacked}" INPUT_FILE "${unpacked}.list" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${unpacked}" "${unpacked}.list")
endforeach()
