// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace toolkit {

class FrameExtentsProbe;

// Where the frame the window manager said it gives a window comes from, before that window is
// framed: the application hands its probe here as it starts, a test its own. Without one, no
// frame is known ahead. The probe must outlive its use here (nullptr takes it back).
void useFrameExtents(FrameExtentsProbe* probe);

// Where a window whose frame measures `outer` goes so that it stands in the middle of `area`:
// the position of its frame's top left corner, never above or left of the area.
QPoint centredFramePosition(const QRect& area, const QSize& outer);

// The frame around `window`: its own once the window manager has framed it. Before that, the
// owner's frame stands in for it (window managers frame a dialog as they frame its owner), or,
// without a framed owner, the frame the window manager said it gives a window; else none.
QMargins expectedFrame(const QWidget* window, const QWidget* owner = nullptr);

// Moves `window` so that its frame stands in the middle of `screen` (one rule for every window of
// the toolkit). Does nothing without a screen.
void centreOnScreen(QWidget* window, const QScreen* screen, const QWidget* owner = nullptr);

} // namespace toolkit
