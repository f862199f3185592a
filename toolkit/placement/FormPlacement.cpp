// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormPlacement.h"

#include "Placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace toolkit {

FormPlacement::FormPlacement(QWidget& form)
    : form_(form) {}

bool FormPlacement::aboutToShow() {
    if (stage_ != Stage::Unshown) {
        return false;
    }
    if (form_.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) {
        stage_ = Stage::Placed;
    } else {
        centre();
        stage_ = Stage::CentredBeforeShow;
    }
    return true;
}

void FormPlacement::shown() {
    if (stage_ != Stage::CentredBeforeShow) {
        return;
    }
    centre();
    stage_ = form_.frameGeometry().size() == form_.size() ? Stage::AwaitingFrame : Stage::Placed;
}

// On X11 Qt knows the frame only once the window manager has framed the mapped window. Where the
// window manager did not tell it ahead, the first centring placed the client area; this one
// places the whole window.
void FormPlacement::handle(const QEvent& event) {
    if (stage_ == Stage::AwaitingFrame && event.type() == QEvent::Move &&
        form_.frameGeometry().size() != form_.size()) {
        stage_ = Stage::Placed;
        if (form_.windowState() == Qt::WindowNoState) {
            centre();
        }
    }
}

void FormPlacement::centre() {
    centreOnScreen(&form_, QGuiApplication::primaryScreen());
}

} // namespace toolkit
