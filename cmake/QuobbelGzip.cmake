# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# quobbel_gzip(TARGET SOURCE): builds SOURCE compressed as TARGET's output
# ${CMAKE_CURRENT_BINARY_DIR}/<name>.gz, as Debian wants manual pages and changelogs: at the
# highest level and, by -n, without a time stamp, so that the same text gives the same file.
function(quobbel_gzip target source)
    get_filename_component(name ${source} NAME)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
    add_custom_command(OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${copy}
        COMMAND gzip -9nf ${copy}
        DEPENDS ${source}
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${copy}.gz)
endfunction()
