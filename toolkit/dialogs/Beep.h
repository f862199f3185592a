// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace toolkit {

// Sounds the system beep. Every beep of the toolkit goes through here.
void beep();

// Puts `sound` in the place of the system beep, so that a test can hear every beep; returns what
// it replaced. An empty function brings the system beep back.
std::function<void()> replaceBeep(std::function<void()> sound);

} // namespace toolkit
