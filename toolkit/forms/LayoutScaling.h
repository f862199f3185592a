// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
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
// The same for a display of `dpi` dots per inch.
double layoutScaleForDpi(int dpi);

// Gives `widget` the font and colour its stored definition names ("fontHeight" in pixels at
// 96 dpi, "fontColor"), scaled by `scale`.
void applyStoredFont(QWidget* widget, double scale);

// A form's layout as its definition stores it, before any scaling: its client area and the place
// of each of its controls. Every scaling starts from it, never from the form's current geometry,
// so that a form laid out anew for another dpi is exactly as a form made there: scaled from an
// already scaled layout the rounding would compound (17 px at 120 dpi are 21, and 21 from 120 to
// 144 dpi are 25, where a form made at 144 dpi has 26).
struct StoredLayout {
    struct Control {
        QPointer<QWidget> widget;
        QRect geometry;
    };
    QSize clientSize;
    QList<Control> controls;
};

// The form's layout as it stands now, which must be the stored one, before it is scaled.
StoredLayout storedLayoutOf(const QWidget* form, QSize clientSize);

// Lays the form out from its stored layout at `scale`: the window font and every control's place,
// size, font and glyph; returns the client area at that scale. This is where the window's size
// for a dpi is made.
QSize scaleLayout(QWidget* form, const StoredLayout& layout, double scale);

} // namespace toolkit
