// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModalBlock.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace toolkit {
namespace {

// Whether the window is the modal window or lies within it, across windows (a window's parent is
// its owner).
bool isWithin(const QWidget* window, const QWidget* modal) {
    for (const QWidget* owner = window; owner != nullptr; owner = owner->parentWidget()) {
        if (owner == modal) {
            return true;
        }
    }
    return false;
}

void reportStates(QWidget* window) {
    QAccessible::State changed;
    changed.disabled = true;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // A window of its own is told by its own event.
        if (widget->window() != window) {
            continue;
        }
        QAccessibleStateChangeEvent event(widget, changed);
        QAccessible::updateAccessibility(&event);
    }
}

// Qt tells a window that a modal window blocks it, or no longer does, while it still changes its
// list of modal windows; the states are reported once it is done.
class ModalBlockReporter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) &&
            QAccessible::isActive()) {
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget != nullptr && widget->isWindow()) {
                QMetaObject::invokeMethod(
                    this,
                    [window = QPointer<QWidget>(widget)] {
                        if (window != nullptr) {
                            reportStates(window);
                        }
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }
};

} // namespace

bool isBlockedByModal(const QWidget* widget) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || widget == nullptr) {
        return false;
    }
    const QWidget* window = widget->window();
    if (isWithin(window, modal)) {
        return false;
    }
    return modal->windowModality() == Qt::ApplicationModal || isWithin(modal, window);
}

QAccessible::State blockedByModalState(QAccessible::State state, const QWidget* widget) {
    if (isBlockedByModal(widget)) {
        state.disabled = true;
    }
    return state;
}

void reportModalBlocks() {
    if (auto* application = qApp) {
        application->installEventFilter(new ModalBlockReporter(application));
    }
}

} // namespace toolkit
