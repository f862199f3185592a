// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"

#include "GlyphButton.h"
#include "Panel.h"

namespace toolkit {
namespace {

// A panel counts although its focus policy may be Qt::NoFocus, because the arrow keys can still
// reach it.
bool isWindowedControl(const QWidget* widget) {
    return widget->focusPolicy() != Qt::NoFocus || qobject_cast<const Panel*>(widget) != nullptr;
}

} // namespace

QList<GlyphButton*> ownButtons(const QWidget& window) {
    QList<GlyphButton*> own;
    for (GlyphButton* button : window.findChildren<GlyphButton*>()) {
        // findChildren() searches the whole object tree, so it also returns buttons inside dialogs
        // the window owns.
        if (button->window() == &window) {
            own.append(button);
        }
    }
    return own;
}

QList<QWidget*> controlsInTabOrder(const QWidget& window) {
    QList<QWidget*> order;
    // The focus chain is a ring, so the walk ends when it comes back to the window, which is
    // itself not listed.
    for (QWidget* widget = window.nextInFocusChain(); widget != &window;
         widget = widget->nextInFocusChain()) {
        if (widget->window() == &window && isWindowedControl(widget)) {
            order.append(widget);
        }
    }
    return order;
}

} // namespace toolkit
