# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows build (cross-compiled with mingw-w64, see scripts/windows/build.sh): where the DLLs
# that its programs need are, and how this machine runs them.
#
# QUOBBEL_WINDOWS_DLL_DIRS: the Windows Qt's bin folder and the MinGW runtime's folders.
# CTest runs the test programs under Wine through scripts/windows/wine-run.sh, which finds those
# DLLs there; a caller's own CMAKE_CROSSCOMPILING_EMULATOR wins.

# The preset "windows" takes its Qt from the environment variable QUOBBEL_QT_WINDOWS.
if(DEFINED QUOBBEL_QT_WINDOWS AND NOT QUOBBEL_QT_WINDOWS)
    message(FATAL_ERROR "QUOBBEL_QT_WINDOWS is empty: set it to the prefix of Qt for Windows that "
        "scripts/windows/build-qt.sh prints (scripts/windows/build.sh does so)")
endif()
find_package(Qt6 6.4 REQUIRED COMPONENTS Core)
get_target_property(quobbel_qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT quobbel_qt_core)
    get_target_property(quobbel_qt_core Qt6::Core LOCATION)
endif()
get_filename_component(quobbel_qt_bin ${quobbel_qt_core} DIRECTORY)

# The C++ runtime, the GCC support library and the POSIX threads of the compiler in use.
set(QUOBBEL_MINGW_RUNTIME_DLLS)
set(QUOBBEL_WINDOWS_DLL_DIRS ${quobbel_qt_bin})
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${dll}")
    endif()
    get_filename_component(path ${path} REALPATH)
    list(APPEND QUOBBEL_MINGW_RUNTIME_DLLS ${path})
    get_filename_component(folder ${path} DIRECTORY)
    list(APPEND QUOBBEL_WINDOWS_DLL_DIRS ${folder})
endforeach()
list(REMOVE_DUPLICATES QUOBBEL_WINDOWS_DLL_DIRS)

# Qt's German translation, shipped in the folder "translations" beside the program, where the
# toolkit looks for it (toolkit/QtTexts.cpp): Debian's, made from the same Qt release as the
# Windows Qt, which is built without its translations (qt6-translations-l10n).
find_file(QUOBBEL_QT_GERMAN_TRANSLATION qtbase_de.qm
    PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(QUOBBEL_WINE_RUN ${PROJECT_SOURCE_DIR}/scripts/windows/wine-run.sh)
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUOBBEL_WINE_RUN})
    foreach(folder IN LISTS QUOBBEL_WINDOWS_DLL_DIRS)
        list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --dll-dir ${folder})
    endforeach()
endif()

# The packages that packaging/windows makes and tests/windows tests.
set(QUOBBEL_WINDOWS_PACKAGE_NAME "Quobbel-${PROJECT_VERSION}-win64")
set(QUOBBEL_WINDOWS_PACKAGE_DIR ${CMAKE_BINARY_DIR}/packages)
set(QUOBBEL_WINDOWS_ZIP ${QUOBBEL_WINDOWS_PACKAGE_DIR}/${QUOBBEL_WINDOWS_PACKAGE_NAME}.zip)
set(QUOBBEL_WINDOWS_INSTALLER ${QUOBBEL_WINDOWS_PACKAGE_DIR}/${QUOBBEL_WINDOWS_PACKAGE_NAME}.exe)
set(QUOBBEL_WINDOWS_QT_SOURCE_ARCHIVE
    ${QUOBBEL_WINDOWS_PACKAGE_DIR}/${QUOBBEL_WINDOWS_PACKAGE_NAME}-qt-source.tar)
set(QUOBBEL_WINDOWS_GAME_SOURCE_ARCHIVE
    ${QUOBBEL_WINDOWS_PACKAGE_DIR}/Quobbel-${PROJECT_VERSION}-source.tar.gz)

# Debian has no GoogleTest for Windows, but libgtest-dev carries its source: built here with the
# tests; it makes GTest::gtest_main, the target they link.
if(BUILD_TESTING AND NOT TARGET GTest::gtest_main)
    set(INSTALL_GTEST OFF CACHE BOOL "")
    set(BUILD_GMOCK OFF CACHE BOOL "")
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
