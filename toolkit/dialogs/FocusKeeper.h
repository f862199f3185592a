// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

namespace toolkit {

// Kept across a modal window: the window that was active and the control that had the focus when
// it opened get both back when the keeper goes out of scope. A window manager normally hands the
// activation back itself; without one (or offscreen) nobody does. The focus comes back as it does
// on reactivation, so an edit box keeps its selection.
class FocusKeeper {
public:
    FocusKeeper();
    ~FocusKeeper();
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

    // The window that was active, the owner for the modal window; nullptr if none was.
    QWidget* activeWindow() const { return activeWindow_; }

private:
    QPointer<QWidget> activeWindow_;
    QPointer<QWidget> focusWidget_;
};

} // namespace toolkit
