// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFile.h"

#include <algorithm>

#ifdef Q_OS_WIN
#include <vector>
#include <windows.h>

#include <QDir>
#else
#include <QCoreApplication>
#endif

namespace toolkit {
namespace {

#ifdef Q_OS_WIN
// A path's parts are parted by "\" or "/", and "C:pQuobbel1.exe" names a file on a drive; the
// program file's name ends in ".exe", in any case.
constexpr std::string_view separators = "/\\:";
constexpr std::string_view programSuffix = ".exe";
#else
constexpr std::string_view separators = "/";
constexpr std::string_view programSuffix;
#endif

bool endsInCaseless(std::string_view text, std::string_view lowerSuffix) {
    if (lowerSuffix.empty() || text.size() <= lowerSuffix.size()) {
        return false;
    }
    const std::string_view end = text.substr(text.size() - lowerSuffix.size());
    return std::equal(end.begin(), end.end(), lowerSuffix.begin(),
                      [](char a, char b) { return (a | 0x20) == b; });
}

} // namespace

QString programFilePath() {
#ifdef Q_OS_WIN
    // A path may be longer than MAX_PATH; the buffer grows until the whole name fits.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (length == 0) {
            return {};
        }
        if (length < size) {
            return QDir::fromNativeSeparators(
                QString::fromWCharArray(buffer.data(), static_cast<qsizetype>(length)));
        }
        buffer.resize(buffer.size() * 2);
    }
#else
    return QCoreApplication::applicationFilePath();
#endif
}

std::string_view programNameFromArgument(std::string_view argv0) {
    if (const auto separator = argv0.find_last_of(separators);
        separator != std::string_view::npos) {
        argv0.remove_prefix(separator + 1);
    }
    if (endsInCaseless(argv0, programSuffix)) {
        argv0.remove_suffix(programSuffix.size());
    }
    return argv0;
}

} // namespace toolkit
