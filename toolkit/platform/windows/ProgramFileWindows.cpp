// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFile.h"

#include <algorithm>
#include <vector>
#include <windows.h>

#include <QDir>

namespace toolkit {

// Asks Windows for the path with a growing buffer and gives an empty string when the call fails.
// The name is cut out of the argument without copying, so the view returned lives only as long as
// the caller's text.
QString programFilePath() {
    // A path may be longer than MAX_PATH; the buffer grows until the whole name fits.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (length == 0) {
            return {};
        }
        // A truncated path reports the full buffer size, so only a smaller length means that all
        // of it fitted.
        if (length < size) {
            return QDir::fromNativeSeparators(
                QString::fromWCharArray(buffer.data(), static_cast<qsizetype>(length)));
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string_view programNameFromArgument(std::string_view argv0) {
    if (const auto separator = argv0.find_last_of("/\\:"); separator != std::string_view::npos) {
        argv0.remove_prefix(separator + 1);
    }
    constexpr std::string_view suffix = ".exe";
    if (argv0.size() > suffix.size()) {
        const std::string_view end = argv0.substr(argv0.size() - suffix.size());
        // Setting bit 0x20 lower-cases a letter and leaves the dot alone, so "Game.EXE" gives
        // "Game".
        if (std::equal(end.begin(), end.end(), suffix.begin(),
                       [](char a, char b) { return (a | 0x20) == b; })) {
            argv0.remove_suffix(suffix.size());
        }
    }
    return argv0;
}

} // namespace toolkit
