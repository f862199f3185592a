// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Placement.h"

#include "FrameExtents.h"

#include <algorithm>

#include <QScreen>
#include <QWidget>

namespace toolkit {
namespace {

// Not owned, and null until a probe is handed in; expectedFrame() then falls back to empty
// margins.
FrameExtentsProbe* frameExtents = nullptr;

// Equal rectangles mean that no frame is known yet, which is kept apart from a frame with zero
// margins so that the caller can try its next source.
std::optional<QMargins> frameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    if (outer == inner) {
        return std::nullopt;
    }
    // QRect's right() and bottom() lie one pixel inside the true edge, but on both rectangles, so
    // the differences come out exact.
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

} // namespace

void useFrameExtents(FrameExtentsProbe* probe) {
    frameExtents = probe;
}

QPoint centredFramePosition(const QRect& area, const QSize& outer) {
    // A frame 808 wide on an area 1920 wide starts 556 from its left edge; one wider than the area
    // would give a negative offset, which becomes 0.
    return {area.x() + std::max(0, (area.width() - outer.width()) / 2),
            area.y() + std::max(0, (area.height() - outer.height()) / 2)};
}

QMargins expectedFrame(const QWidget* window, const QWidget* owner) {
    if (const std::optional<QMargins> own = frameOf(window)) {
        return *own;
    }
    if (owner != nullptr) {
        if (const std::optional<QMargins> owners = frameOf(owner)) {
            return *owners;
        }
    }
    if (frameExtents == nullptr) {
        return {};
    }
    // Asked last because an unanswered probe may cost a round trip to the X server.
    return frameExtents->answer().value_or(QMargins());
}

void centreOnScreen(QWidget* window, const QScreen* screen, const QWidget* owner) {
    if (screen == nullptr) {
        return;
    }
    // size() leaves the frame out, while pos() and move() count it in for a top-level window, so
    // the margins are added before centring.
    const QSize outer = window->size().grownBy(expectedFrame(window, owner));
    const QPoint place = centredFramePosition(screen->geometry(), outer);
    if (window->pos() != place) {
        window->move(place);
    }
}

} // namespace toolkit
