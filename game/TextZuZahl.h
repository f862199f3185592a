// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

namespace quobbel {

// Reads a whole text as a signed 32-bit integer: leading blanks, one optional sign, then decimal
// digits or hexadecimal digits after "$", "x", "X" or "0x". Nothing may follow the digits.
// Throws EConvertError ("'<text>' ist kein gültiger Integerwert") when the text does not qualify.
std::int32_t TextZuZahl(std::string_view text);

} // namespace quobbel
