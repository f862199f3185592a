# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# Included by cpack before each of its generators runs (CPACK_PROJECT_CONFIG_FILE): the time that
# every file in the packages carries, and that CPack's DEB generator writes into the package's
# archives, is SOURCE_DATE_EPOCH (seconds since 1970). Unless the caller sets it, it is the time
# of the last commit of the source folder, or, outside a git checkout, that of the latest entry
# of packaging/changelog.

if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: $ENV{SOURCE_DATE_EPOCH}")
    endif()
    return()
endif()

set(source_date)
execute_process(COMMAND git -C "${CPACK_QUOBBEL_SOURCE_DIR}" rev-parse --show-toplevel
    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(NOT failed)
    get_filename_component(top "${top}" REALPATH)
    get_filename_component(source "${CPACK_QUOBBEL_SOURCE_DIR}" REALPATH)
endif()
if(NOT failed AND top STREQUAL source)
    execute_process(COMMAND git -C "${CPACK_QUOBBEL_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE source_date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
else()
    execute_process(
        COMMAND dpkg-parsechangelog -l "${CPACK_QUOBBEL_SOURCE_DIR}/packaging/changelog"
                -S Timestamp
        OUTPUT_VARIABLE source_date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT source_date MATCHES "^[0-9]+$")
    message(FATAL_ERROR "no time of the source: '${source_date}'")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${source_date})
