// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShowCommand.h"

#include <QByteArray>

namespace toolkit {

// Surrounding white space and letter case do not count, so " MAXIMIZED " still matches; an unset
// variable arrives empty and falls through to Normal.
ShowCommand parseShowCommand(QByteArrayView value) {
    const QByteArray command = value.trimmed().toByteArray().toLower();
    if (command == "maximized") {
        return ShowCommand::Maximized;
    }
    if (command == "minimized") {
        return ShowCommand::MinimizedNoActivate;
    }
    return ShowCommand::Normal;
}

} // namespace toolkit
