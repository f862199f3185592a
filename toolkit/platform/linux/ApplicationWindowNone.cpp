// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationWindow.h"

#include <QWidget>

namespace toolkit {

// Shows the main form itself as the show command asks; with no window standing in front of it,
// construction and ownership do nothing.
class ApplicationWindowPrivate {};

ApplicationWindow::ApplicationWindow(const QString& /*title*/) {}

ApplicationWindow::~ApplicationWindow() = default;

void ApplicationWindow::showMainForm(QWidget& form, ShowCommand command) {
    switch (command) {
    case ShowCommand::Maximized:
        form.showMaximized();
        break;
    case ShowCommand::MinimizedNoActivate:
        // A bare showMinimized() would lack WA_ShowWithoutActivating, which this helper sets
        // before showing.
        showMinimizedWithoutActivating(form);
        break;
    case ShowCommand::Normal:
        form.show();
        break;
    }
}

void ownByApplicationWindow(QWidget& /*window*/) {}

} // namespace toolkit
