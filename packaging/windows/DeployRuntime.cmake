# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run at install time: copies the DLLs that QUOBBEL_DEPLOY_EXECUTABLE and QUOBBEL_DEPLOY_MODULES
# load, and the DLLs those load, from QUOBBEL_DEPLOY_DIRECTORIES into the install folder. A DLL
# found nowhere there is one of Windows' own; any other that stays unfound fails the install.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${QUOBBEL_DEPLOY_OBJDUMP})

# CMake compares DLL names in lower case, as Windows does, and so misses Qt6Core.dll on this
# machine's file system: every DLL of the folders, by its lower-case name.
set(available)
foreach(folder IN LISTS QUOBBEL_DEPLOY_DIRECTORIES)
    file(GLOB dlls LIST_DIRECTORIES false ${folder}/*.dll)
    foreach(dll IN LISTS dlls)
        get_filename_component(name ${dll} NAME)
        string(TOLOWER ${name} name)
        if(NOT DEFINED available_${name})
            set(available_${name} ${dll})
        endif()
    endforeach()
endforeach()

set(deployed)
set(modules ${QUOBBEL_DEPLOY_MODULES})
while(TRUE)
    file(GET_RUNTIME_DEPENDENCIES
        EXECUTABLES ${QUOBBEL_DEPLOY_EXECUTABLE}
        MODULES ${modules}
        DIRECTORIES ${QUOBBEL_DEPLOY_DIRECTORIES}
        # The API sets are names, not files: Windows maps them to its own DLLs.
        PRE_EXCLUDE_REGEXES [[^api-ms-]] [[^ext-ms-]]
        RESOLVED_DEPENDENCIES_VAR resolved
        UNRESOLVED_DEPENDENCIES_VAR unresolved)
    set(found_more FALSE)
    foreach(name IN LISTS unresolved)
        if(DEFINED available_${name} AND NOT available_${name} IN_LIST modules)
            list(APPEND modules ${available_${name}})
            set(found_more TRUE)
        elseif(NOT DEFINED available_${name} AND name MATCHES [[^(qt6|lib)]])
            message(FATAL_ERROR "${name} is needed but is not in ${QUOBBEL_DEPLOY_DIRECTORIES}")
        endif()
    endforeach()
    if(NOT found_more)
        break()
    endif()
endwhile()

# The modules found by name (not the plugins, which have their own folders) and what CMake found.
list(REMOVE_ITEM modules ${QUOBBEL_DEPLOY_MODULES})
file(INSTALL ${resolved} ${modules} DESTINATION ${CMAKE_INSTALL_PREFIX})

# Packed (CPACK_STRIP_FILES) or installed with --strip: the DLLs and plugins lose their symbols
# too, not only the program (the C++ runtime alone is 23 MB with them).
if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE dlls "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll")
    foreach(dll IN LISTS dlls)
        execute_process(COMMAND ${QUOBBEL_DEPLOY_STRIP} --strip-unneeded ${dll}
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
cmake_policy(POP)
