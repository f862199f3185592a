// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShowCommand.h"

#include <windows.h>

namespace toolkit {

ShowCommand startupShowCommand() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if ((startup.dwFlags & STARTF_USESHOWWINDOW) == 0) {
        return ShowCommand::Normal;
    }
    switch (startup.wShowWindow) {
    case SW_SHOWMAXIMIZED:
        return ShowCommand::Maximized;
    // Every minimised show command leaves the window that was active so: the program does not
    // take the focus from it.
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        return ShowCommand::MinimizedNoActivate;
    default:
        return ShowCommand::Normal;
    }
}

} // namespace toolkit
