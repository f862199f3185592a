# Cross-compiling for 64-bit Windows (10 and 11) with Debian's mingw-w64, POSIX thread variant:
# GCC's win32 variant has no std::thread or std::mutex. Used for Qt itself
# (scripts/windows/build-qt.sh) and for the game (scripts/windows/build.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
# Windows 10 and later.
set(CMAKE_SYSTEM_VERSION 10.0)

set(QUOBBEL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUOBBEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUOBBEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUOBBEL_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${QUOBBEL_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${QUOBBEL_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from the MinGW sysroot and from the prefixes the caller adds (the
# Windows Qt); programs run during the build are the build machine's own.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QUOBBEL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

