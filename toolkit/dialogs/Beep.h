// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace toolkit {

// Sounds the system beep. Every beep of the toolkit goes through here.
void beep();

// The sound a system message box with the stop icon plays as it opens: Windows' critical stop
// (MessageBeep with MB_ICONHAND). Elsewhere a message box opens in silence, and so does the error
// box.
void criticalStopSound();

// Puts `sound` in the place of the system beep, so that a test can hear every beep; returns what
// it replaced. An empty function brings the system beep back.
std::function<void()> replaceBeep(std::function<void()> sound);

} // namespace toolkit
