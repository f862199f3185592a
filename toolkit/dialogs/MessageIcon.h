// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MessageTypes.h"

#include <QPixmap>

class QStyle;

namespace toolkit {

// The side of a message box's icon, in pixels, at a display's dots per inch: 32 at 96 dpi, grown
// with the dots per inch and rounded to whole pixels, as Windows grows its icon metric (64 at
// 192 dpi), so that the icon keeps its size beside the box's text.
int messageIconSide(double dotsPerInch);

// The style's icon of a message's type, side x side pixels: its rendition of that size, else its
// nearest larger one scaled down, else its largest scaled up, smoothly. On Windows Qt's icon is
// the system's own at the system's icon size for its dots per inch (64 pixels at 192 dpi); Qt's
// own icons elsewhere are 32 pixels, and an icon never draws itself larger than its largest
// rendition.
QPixmap messageIcon(MsgDlgType type, int side, const QStyle& style);

} // namespace toolkit
