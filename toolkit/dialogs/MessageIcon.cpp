// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageIcon.h"

#include <algorithm>

#include <QIcon>
#include <QStyle>
#include <QtMath>

namespace toolkit {
namespace {

// Sizes and fetches a message box's icon: messageIconSide turns dots per inch into a pixel side,
// which messageIcon then requests from the style.
constexpr int designSide = 32;
constexpr double designDpi = 96.0;

QStyle::StandardPixmap standardPixmapOf(MsgDlgType type) {
    switch (type) {
    case MsgDlgType::Warning:
        return QStyle::SP_MessageBoxWarning;
    case MsgDlgType::Error:
        return QStyle::SP_MessageBoxCritical;
    case MsgDlgType::Information:
        return QStyle::SP_MessageBoxInformation;
    case MsgDlgType::Confirmation:
        return QStyle::SP_MessageBoxQuestion;
    }
    return QStyle::SP_MessageBoxInformation;
}

} // namespace

int messageIconSide(double dotsPerInch) {
    // At 120 dpi this gives 32 * 120 / 96 = 40; a reported 0 dpi still yields 1 pixel.
    return std::max(1, qRound(designSide * dotsPerInch / designDpi));
}

QPixmap messageIcon(MsgDlgType type, int side, const QStyle& style) {
    const QIcon icon = style.standardIcon(standardPixmapOf(type));
    const QPixmap pixmap = icon.pixmap(QSize(side, side));
    // A null pixmap, from a style without this icon, has nothing to scale and goes back unchanged.
    if (pixmap.size() == QSize(side, side) || pixmap.isNull()) {
        return pixmap;
    }
    // Reached, for example, when 64 is asked for and the icon yields 32.
    return pixmap.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace toolkit
