// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {

// The system's own beep: MessageBeep on Windows, the windowing system's bell through Qt
// elsewhere. One source file per platform implements it; toolkit::beep() is what code calls.
void systemBeep();

} // namespace toolkit
