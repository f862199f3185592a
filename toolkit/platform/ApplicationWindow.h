// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ShowCommand.h"

#include <memory>

class QString;
class QWidget;

namespace toolkit {

class ApplicationWindowPrivate;

// The application's own window, as a Windows program of the game's kind has one: unowned, shown
// but without area, with the application title as its text and the application icon. It carries
// the program's taskbar button, so the taskbar shows the title, while every other window of the
// program is owned by it and has no button of its own. Minimising the main form minimises it,
// which hides the windows it owns; restoring it (its taskbar button) shows them again and hands
// the activation on to the one that had it last. Closing it closes the main form.
// Elsewhere the desktop lists each window itself, and there is no such window: on X11 the main
// form offers the title as its icon name instead (WindowIconName.h).
// One at a time, made after the application's title and icon are set.
class ApplicationWindow {
public:
    explicit ApplicationWindow(const QString& title);
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    // Shows the main form as the start-up show command says. On Windows the application window
    // shows first; minimised, it is the application window that is minimised (without taking the
    // activation), and the form shows once it is restored.
    void showMainForm(QWidget& form, ShowCommand command);

private:
    std::unique_ptr<ApplicationWindowPrivate> d;
};

// Makes a top-level window of the program owned by the application window, if there is one;
// called as the window is about to show (from its show event), before the window system shows
// it. Elsewhere it does nothing.
void ownByApplicationWindow(QWidget& window);

} // namespace toolkit
