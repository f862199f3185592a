// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <functional>
#include <optional>

#include <QMargins>

class QWidget;

namespace toolkit {

class Form;
class TooltipManager;

// What the toolkit's own parts ask of the running application object.

TooltipManager& applicationTooltips();

// The program's main form (the first form the application adopted); nullptr before there is one.
QWidget* applicationMainForm();

// The frame the window manager will put around a form, known before any form is shown; empty
// where the platform does not tell it ahead.
std::optional<QMargins> expectedFrameMargins();

// Runs an event handler; an error escaping it goes to the error report and goes no further.
void invokeHandler(const std::function<void()>& handler) noexcept;

// The form recorded as the program's focused form. Returns true when the record changes, which is
// when the form's activation event is due.
bool noteFormActivated(Form* form);

// Asks the event loop to end after the events already waiting (closing the main form).
void requestTermination();

} // namespace toolkit
