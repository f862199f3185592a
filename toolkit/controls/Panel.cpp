// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Panel.h"

#include "PanelAnnouncement.h"

#include <QAccessible>
#include <QPainter>

namespace toolkit {
namespace {

CaptionAnnouncer captionAnnouncer = nullptr;

// One pixel of bevel along the rectangle's edge; returns the rectangle inside it. The edges are
// filled as one-pixel strips: the raster engine fills a rectangle far faster than it draws a line,
// and a repaint of the result panel is mostly its bevels otherwise.
QRect drawBevel(QPainter& painter, const QRect& rect, Panel::Bevel bevel, const QPalette& palette) {
    if (bevel == Panel::Bevel::None) {
        return rect;
    }
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor& topLeft = bevel == Panel::Bevel::Raised ? light : shadow;
    const QColor& bottomRight = bevel == Panel::Bevel::Raised ? shadow : light;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
    return rect.adjusted(1, 1, -1, -1);
}

} // namespace

void setCaptionAnnouncer(CaptionAnnouncer announcer) {
    captionAnnouncer = announcer;
}

Panel::Panel(QWidget* parent)
    : QWidget(parent) {
    // Click focus only until the form has put the panel into its tab order: Qt leaves a widget
    // without any focus policy out of that order. The form then takes the policy away.
    setFocusPolicy(Qt::ClickFocus);
}

void Panel::setText(const QString& text) {
    if (text != text_) {
        const QString previous = text_;
        text_ = text;
        update();
        // A screen reader follows the caption: its text changes, and on Windows, where the
        // caption is the panel's accessible name too, so does the name (RepeatedName.h).
#ifdef Q_OS_WIN
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
#endif
        QAccessibleTextUpdateEvent textChanged(this, 0, previous, text);
        QAccessible::updateAccessibility(&textChanged);
    }
    // Every caption given while the panel shows is announced, the same one again too: a program
    // sets a caption to tell the player something, and a player who cannot see the panel learns
    // it only from the screen reader. An emptied caption takes the last announcement back, so
    // that nothing tells of an answer the panel no longer shows.
    if ((isVisible() || text_.isEmpty()) && QAccessible::isActive() &&
        captionAnnouncer != nullptr) {
        captionAnnouncer(*this);
    }
}

void Panel::setBevelOuter(Bevel bevel) {
    bevelOuter_ = bevel;
    update();
}

void Panel::setBevelInner(Bevel bevel) {
    bevelInner_ = bevel;
    update();
}

void Panel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QRect inside = drawBevel(painter, rect(), bevelOuter_, palette());
    inside = drawBevel(painter, inside, bevelInner_, palette());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, text_);
}

} // namespace toolkit
