# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# The hardening that Debian builds its packages with (`dpkg-buildflags` with hardening=+all), for
# every program of the project, the shipped one included, in every build type:
#   - position-independent executables (address space layout randomisation);
#   - -fstack-protector-strong, -fstack-clash-protection and -fcf-protection where the compiler
#     has them;
#   - -Wformat -Werror=format-security;
#   - -D_FORTIFY_SOURCE=2 in the optimised build types (it needs the optimiser, and it stays out
#     of sanitizer builds, whose AddressSanitizer checks those functions itself);
#   - on Linux, full RELRO: -Wl,-z,relro -Wl,-z,now.
# On Windows (mingw-w64) the stack protector's and _FORTIFY_SOURCE's functions live in GCC's
# libssp, which is linked into the program statically (QUOBBEL_STATIC_SSP), so that no DLL of it
# has to ship; the linker's defaults already give DYNAMIC_BASE, HIGH_ENTROPY_VA and NX_COMPAT.
# mingw-w64's headers check only the calls whose destination's size the compiler knows, which
# the program has none of (docs/release.md).
# QUOBBEL_HARDENING=OFF builds without any of this.

option(QUOBBEL_HARDENING "Build with the distribution's hardening flags" ON)
if(NOT QUOBBEL_HARDENING)
    return()
endif()

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)

add_compile_options(-Wformat -Werror=format-security)
foreach(flag IN ITEMS -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "QUOBBEL_HAS${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    # GCC for Windows accepts -fstack-clash-protection but probes every large stack frame anyway
    # (___chkstk_ms), and Windows' loader knows nothing of -fcf-protection's marks.
    if(${has_flag} AND (NOT WIN32 OR flag STREQUAL "-fstack-protector-strong"))
        add_compile_options(${flag})
    endif()
endforeach()

if(NOT QUOBBEL_SANITIZE)
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()

if(WIN32)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libssp.a
        OUTPUT_VARIABLE QUOBBEL_STATIC_SSP OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${QUOBBEL_STATIC_SSP}" OR NOT EXISTS "${QUOBBEL_STATIC_SSP}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no libssp.a")
    endif()
    # At the end of every link line, after all our libraries and ahead of the -lssp that GCC adds,
    # which would take the DLL.
    string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " \"${QUOBBEL_STATIC_SSP}\"")
else()
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
