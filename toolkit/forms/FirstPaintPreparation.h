// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace toolkit {

// Runs as soon as a form's window has been handed to the window system. On X11 the window manager
// takes some milliseconds to frame and map it, and the first paint waits for that; meanwhile the
// labels are sized to their texts and the controls' fonts are loaded, work that the first paint
// needs and that, done before the window was shown, would only have put off its showing.
void prepareFirstPaint(QWidget* form);

} // namespace toolkit
