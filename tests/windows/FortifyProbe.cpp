// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Compiled as the program is, and never linked: a copy of a length known only at run time into a
// buffer whose size the compiler knows. Where _FORTIFY_SOURCE is in effect, mingw-w64's
// <string.h> turns it into a call of the checked __memcpy_chk; otherwise it stays memcpy
// (tests/windows/check-program-hardening.sh reads which).
#include <cstddef>
#include <cstring>

void copyThroughBuffer(char* out, const char* in, std::size_t length);

void copyThroughBuffer(char* out, const char* in, std::size_t length) {
    char buffer[16];
    std::memcpy(buffer, in, length);
    std::memcpy(out, buffer, sizeof buffer);
}
