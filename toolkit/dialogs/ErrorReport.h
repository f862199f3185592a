// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QString>

namespace toolkit {

// The text the error report shows for an error's message: a full stop is appended unless the
// message is empty or already ends in "." or in a character whose code is below that of ".".
QString withFullStop(const QString& message);

// Shows the error box: the message with its full stop as plain text, the application title as
// caption, the error icon and one OK button, with the message dialog's keys and its copy key.
// Every window of the program is blocked while it is open; afterwards the window that was active
// and the control that had the focus get them back.
void showErrorBox(const QString& message);

// Runs an event handler; an error escaping it goes to the error box and goes no further. Every
// handler of the toolkit runs through here: Qt's own frames must never see an exception.
void invokeHandler(const std::function<void()>& handler) noexcept;

} // namespace toolkit
