// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShowCommand.h"

#include <QByteArray>
#include <QWidget>
#include <QtGlobal>

namespace toolkit {

ShowCommand startupShowCommand() {
    return parseShowCommand(qgetenv(showCommandVariable));
}

void showMinimizedWithoutActivating(QWidget& window) {
    // On X11 the window is mapped as an icon, and the attribute gives it a user time of 0, by
    // which a window manager knows not to focus it when it maps it.
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.showMinimized();
}

} // namespace toolkit
