// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

class QWidget;

namespace toolkit {

// How the main window is first shown.
enum class ShowCommand { Normal, Maximized, MinimizedNoActivate };

// The show command the program was started with. On Windows it is the one in the process's
// start-up information, which a shortcut's "Run" setting and `start /max` or `start /min` set.
// Linux launchers pass none, so there it is read from the environment variable
// QUOBBEL_SHOW_COMMAND ("maximized" or "minimized"), which a desktop entry or a launcher script
// can set. One source file per platform implements it.
ShowCommand startupShowCommand();

// Shows a window that was never shown as an icon (minimised), leaving the active window active;
// in the same source file as startupShowCommand(). On Windows the application window is
// minimised instead, and the main form shows once it is restored (ApplicationWindow.h), so it
// has no such function.
void showMinimizedWithoutActivating(QWidget& window);

inline constexpr const char* showCommandVariable = "QUOBBEL_SHOW_COMMAND";

// Reads a value of QUOBBEL_SHOW_COMMAND; anything but the two known values shows normally.
ShowCommand parseShowCommand(QByteArrayView value);

} // namespace toolkit
