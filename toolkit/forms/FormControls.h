// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QWidget;

namespace toolkit {

class GlyphButton;

// The glyph buttons of `window` itself: a dialog the window owns is another window with buttons
// of its own.
QList<GlyphButton*> ownButtons(const QWidget& window);

// The controls of `window` in tab order, those that are no tab stop (panels) included.
QList<QWidget*> controlsInTabOrder(const QWidget& window);

} // namespace toolkit
