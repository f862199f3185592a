// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include <QString>

namespace toolkit {

// The path of the running program's file, with "/" between its parts, as the system names it:
// on Windows what GetModuleFileName reports (the name as the program was started, in its case),
// elsewhere the file Qt finds for the process.
QString programFilePath();

// The program's name from its first argument, for what it says on stderr before or without Qt:
// the file name without its folder, and on Windows without ".exe".
std::string_view programNameFromArgument(std::string_view argv0);

} // namespace toolkit
