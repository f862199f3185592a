// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusKeeper.h"

#include <QApplication>

namespace toolkit {

// Remembers the active window and the focused control, and restores both on destruction.
FocusKeeper::FocusKeeper()
    : activeWindow_(QApplication::activeWindow())
    , focusWidget_(QApplication::focusWidget()) {}

FocusKeeper::~FocusKeeper() {
    // A QPointer turns null once its widget is deleted, so that one is skipped.
    if (activeWindow_) {
        activeWindow_->activateWindow();
    }
    if (focusWidget_) {
        focusWidget_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

} // namespace toolkit
