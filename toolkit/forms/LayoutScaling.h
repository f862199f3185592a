// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

class QWidget;

namespace toolkit {

// A form's stored layout holds at 96 dpi, where a line of the window font measures 16 pixels.
// The window font is scaled by the display's dots per inch; if a line of it then measures other
// than 16 pixels, the whole layout follows by the measured line over 16. The line is taken in the
// layout's own terms, 16 pixels at 96 dpi, rather than from the font engine: Liberation Sans
// measures 15 pixels where the layout's font measured 16, and the engine rounds a scaled font to
// whole pixels (19.5 to 20 at 144 dpi), either of which would distort a layout that must hold
// exactly at 96 dpi and grow by exactly half at 144.
double layoutScaleFor(const QWidget* form);

// Gives `widget` the font and colour its stored definition names ("fontHeight" in pixels at
// 96 dpi, "fontColor"), scaled by `scale`.
void applyStoredFont(QWidget* widget, double scale);

// Scales the form's controls (place, size, font, glyphs) and its client area by `scale`, and
// returns the scaled client area.
QSize scaleLayout(QWidget* form, QSize clientSize, double scale);

} // namespace toolkit
