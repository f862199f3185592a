// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

class QByteArray;

namespace toolkit {

// How a window learns that the dots per inch it is shown at have changed while it runs.
//
// On Windows the program is per-monitor aware (its manifest says PerMonitorV2), and a window is
// told by WM_DPICHANGED, which carries the new dpi (what GetDpiForWindow reports from then on),
// before the resize that the change brings. The logical dpi of Qt's screen is not the truth
// there: under Wine, which keeps one dpi for all monitors, it never follows the message.
// Elsewhere there is no such message, and the truth is the logical dpi of the window's screen
// (on X11 the desktop's Xft/DPI setting, which Qt follows as it changes).

// The dpi that a native message tells its window it is now shown at, or nothing.
std::optional<int> dpiChangeIn(const QByteArray& eventType, const void* message);

// Whether a window follows the logical dpi of its screen.
bool windowFollowsScreenDpi();

} // namespace toolkit
