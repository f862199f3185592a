# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack after it has made a package (CPACK_POST_BUILD_SCRIPTS), after the other scripts
# there: writes SHA256SUMS into the packages' folder, with the SHA-256 sum of every file in it, as
# `sha256sum` writes them (so `sha256sum -c SHA256SUMS` checks them), in the order of their names.
# What lands in that folder is listed, whoever put it there; the sums are of the files as built,
# before anyone signs them, so that a build of the same commit can be compared with them.
#
# CPack runs this once for each generator, and copies the package it has just made into the
# folder only after it: that package is taken from where CPack made it, the others from the
# folder. After the last generator the file lists them all.

set(folder "${CPACK_OUTPUT_FILE_PREFIX}")
set(sums_name SHA256SUMS)
file(MAKE_DIRECTORY "${folder}")
file(GLOB names LIST_DIRECTORIES false RELATIVE "${folder}" "${folder}/*")
list(REMOVE_ITEM names ${sums_name} ${sums_name}.part)
foreach(name IN LISTS names)
    set(path_of_${name} "${folder}/${name}")
endforeach()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name "${package}" NAME)
    list(APPEND names "${name}")
    set(path_of_${name} "${package}")
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)

set(sums "")
foreach(name IN LISTS names)
    file(SHA256 "${path_of_${name}}" sum)
    string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE "${folder}/${sums_name}.part" "${sums}")
file(RENAME "${folder}/${sums_name}.part" "${folder}/${sums_name}")
message(STATUS "CPack: - the SHA-256 sums: ${folder}/${sums_name}")
