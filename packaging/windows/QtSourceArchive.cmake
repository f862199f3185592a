# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by CPack after it has made the packages (CPACK_POST_BUILD_SCRIPTS): packs the corresponding
# source of the LGPL parts the packages ship, Qt, beside them. It holds Debian's source package of
# Qt exactly as scripts/windows/build-qt.sh fetched and built it (the .dsc and its tarballs), that
# script with its toolchain file and the settings it adds to Qt's build, and a README on
# rebuilding Qt and putting it in place; and the source of Qt's German translation, which the
# packages ship too: translations/qtbase_de.ts, the translators' file, converted from the shipped
# .qm by lconvert (lrelease makes that .qm from it again, byte for byte).
#
# The archive is the same for the same commit wherever and whenever it is made: names sorted,
# owner and group 0, modes normalised, every time SOURCE_DATE_EPOCH (the last commit's time when
# unset). A plain tar: its large members are xz tarballs already.

# CPack runs this once for each generator; the archive is made once.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
    return()
endif()

set(source_date_epoch "$ENV{SOURCE_DATE_EPOCH}")
if(source_date_epoch STREQUAL "")
    execute_process(COMMAND git -C ${CPACK_QUOBBEL_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE source_date_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE git_result ERROR_QUIET)
    if(NOT git_result EQUAL 0 OR source_date_epoch STREQUAL "")
        message(FATAL_ERROR "No SOURCE_DATE_EPOCH, and ${CPACK_QUOBBEL_SOURCE_DIR} is no git clone "
            "to take the last commit's time from")
    endif()
endif()

file(GLOB qt_source_files ${CPACK_QUOBBEL_QT_DEBIAN_SOURCE}/qt6-base_*)
if(NOT qt_source_files)
    message(FATAL_ERROR "No Debian source of Qt in ${CPACK_QUOBBEL_QT_DEBIAN_SOURCE} "
        "(scripts/windows/build-qt.sh keeps it there)")
endif()
get_filename_component(archive_name ${CPACK_QUOBBEL_QT_SOURCE_ARCHIVE} NAME)
string(REGEX REPLACE "\\.tar$" "" top ${archive_name})
set(staging ${CPACK_QUOBBEL_QT_SOURCE_STAGING})
file(REMOVE_RECURSE ${staging})
file(MAKE_DIRECTORY ${staging}/${top})
file(COPY ${qt_source_files} ${CPACK_QUOBBEL_QT_SOURCE_README} DESTINATION ${staging}/${top})
get_filename_component(translation ${CPACK_QUOBBEL_QT_GERMAN_TRANSLATION} NAME_WE)
file(MAKE_DIRECTORY ${staging}/${top}/translations)
execute_process(
    COMMAND ${CPACK_QUOBBEL_LCONVERT} -i ${CPACK_QUOBBEL_QT_GERMAN_TRANSLATION}
            -o ${staging}/${top}/translations/${translation}.ts
    COMMAND_ERROR_IS_FATAL ANY)
foreach(path scripts/windows/build-qt.sh scripts/windows/qt-build-settings.cmake
        cmake/toolchains/mingw-w64-x86_64.cmake LICENSES/GPL-3.0-or-later.txt)
    get_filename_component(folder ${path} DIRECTORY)
    file(COPY ${CPACK_QUOBBEL_SOURCE_DIR}/${path} DESTINATION ${staging}/${top}/${folder})
endforeach()

# CPack copies the packages into their folder only after this script: it may not be there yet.
get_filename_component(archive_folder ${CPACK_QUOBBEL_QT_SOURCE_ARCHIVE} DIRECTORY)
file(MAKE_DIRECTORY ${archive_folder})
execute_process(
    COMMAND tar --create --file ${CPACK_QUOBBEL_QT_SOURCE_ARCHIVE}.part --format=gnu --sort=name
            --owner=0 --group=0 --numeric-owner --mode=u=rwX,go=rX --mtime=@${source_date_epoch}
            --directory ${staging} ${top}
    COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${CPACK_QUOBBEL_QT_SOURCE_ARCHIVE}.part ${CPACK_QUOBBEL_QT_SOURCE_ARCHIVE})
file(REMOVE_RECURSE ${staging})
message(STATUS "CPack: - the source of Qt: ${CPACK_QUOBBEL_QT_SOURCE_ARCHIVE}")
