# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack on the staged files before each generator packs them (CPACK_PRE_BUILD_SCRIPTS,
# after packaging/SourceDate.cmake has set SOURCE_DATE_EPOCH): every file and folder gets the
# time SOURCE_DATE_EPOCH and the permissions rwxr-xr-x (folders and programs) or rw-r--r--,
# whatever the clone's file times and the builder's umask were. The zip and the installer keep
# the files' times; the Debian package takes its permissions from here.

if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not set")
endif()
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
execute_process(COMMAND chmod -R u=rwX,go=rX "${staged}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND find "${staged}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
    COMMAND_ERROR_IS_FATAL ANY)
