// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Paths of the images compiled into the program.
namespace resources {

inline constexpr const char* mainIcon = ":/MAINICON";
inline constexpr const char* glyphOk = ":/glyphs/ok";
inline constexpr const char* glyphHelp = ":/glyphs/help";
inline constexpr const char* glyphRetry = ":/glyphs/retry";
inline constexpr const char* glyphClose = ":/glyphs/close";

} // namespace resources
