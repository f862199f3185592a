# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# What Qt for Windows is built with beyond its configure options; read by Qt's build right after
# its project() (CMAKE_PROJECT_INCLUDE, scripts/windows/build-qt.sh), where Qt's own flags are set
# and the compilers are known. Qt's build options have none of it for mingw-w64.
#
# Hardened as the game is (cmake/QuobbelHardening.cmake): Qt's DLLs lay out the player's text
# (HarfBuzz, FreeType), so their code has the stack protector, with GCC's libssp linked into each
# DLL statically, as into the game, so that no libssp-0.dll has to ship.
#
# The same DLLs from the same source, whatever folder and whenever they are built
# (cmake/QuobbelReproducible.cmake does the same for the game): the source and build folders are
# mapped to fixed names in __FILE__ (Q_CHECK_PTR and the like) and in whatever else the compiler
# records of them, the build folder after the source folder, so that it wins where it lies inside
# it; the linker writes no time stamp into the DLLs' headers and export directories (and so their
# checksums do not change either). The build script sets SOURCE_DATE_EPOCH to the time of the
# source's changelog, for what takes the time of the build or of a file (__DATE__, rcc).

# Qt's build reads this once; a second project() would add it all twice.
include_guard(GLOBAL)

add_compile_options(-fstack-protector-strong)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libssp.a
    OUTPUT_VARIABLE quobbel_static_ssp OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT IS_ABSOLUTE "${quobbel_static_ssp}" OR NOT EXISTS "${quobbel_static_ssp}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no libssp.a")
endif()
# At the end of every link line, after all of Qt's libraries and ahead of the -lssp that GCC adds,
# which would take the DLL.
foreach(language IN ITEMS C CXX)
    string(APPEND CMAKE_${language}_STANDARD_LIBRARIES " \"${quobbel_static_ssp}\"")
endforeach()

add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=qtbase
    -ffile-prefix-map=${CMAKE_BINARY_DIR}=qtbase-build)
add_link_options(LINKER:--no-insert-timestamp)
