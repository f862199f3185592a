// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusSelection.h"

#include "Edit.h"

#include <private/qguiapplication_p.h>
#include <utility>

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace toolkit {
namespace {

// The edit box the focus is coming into, from its focus-in event until Qt tells of its focus,
// and whether a selection of it waits to be told meanwhile.
struct Focusing {
    QPointer<Edit> edit;
    bool selectionWaits = false;
};

Focusing& focusing() {
    static Focusing state;
    return state;
}

QAccessible::UpdateHandler& previousHandler() {
    static QAccessible::UpdateHandler handler = nullptr;
    return handler;
}

// Qt's own way on to the platform's bridge, which an installed handler takes the place of.
void passOn(QAccessibleEvent* event) {
    if (QAccessible::UpdateHandler previous = previousHandler()) {
        previous(event);
    } else if (QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration()) {
        if (QPlatformAccessibility* accessibility = integration->accessibility()) {
            accessibility->notifyAccessibilityUpdate(event);
        }
    }
}

// The selection that waited, as the box holds it now. Orca reads a selection told after the focus
// against the one it has just read with the box: the same says nothing. It is told, not dropped:
// a focus that comes back before Orca has read the control between (Orca drops a queued focus
// event once a newer one of another control is queued) is no change to Orca, which then says
// nothing of the box but this selection.
void tellWhatWaited() {
    Focusing& state = focusing();
    Edit* edit = state.edit;
    const bool waits = std::exchange(state.selectionWaits, false);
    state.edit = nullptr;
    if (!waits || edit == nullptr) {
        return;
    }
    const bool selected = edit->hasSelectedText();
    QAccessibleTextSelectionEvent event(edit,
                                        selected ? edit->selectionStart() : edit->cursorPosition(),
                                        selected ? edit->selectionEnd() : edit->cursorPosition());
    event.setCursorPosition(edit->cursorPosition());
    passOn(&event);
}

void update(QAccessibleEvent* event) {
    Focusing& state = focusing();
    if (state.edit != nullptr && event->object() == state.edit) {
        if (event->type() == QAccessible::TextSelectionChanged) {
            state.selectionWaits = true;
            return;
        }
        if (event->type() == QAccessible::Focus) {
            passOn(event);
            tellWhatWaited();
            return;
        }
    }
    passOn(event);
}

class FocusWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* edit = qobject_cast<Edit*>(watched);
        if (event->type() != QEvent::FocusIn || edit == nullptr) {
            return false;
        }
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason) {
            tellWhatWaited(); // an earlier box's, should Qt not have told of its focus
            focusing().edit = edit;
            // Should Qt tell of no focus, what waits is told all the same, from the event loop.
            QMetaObject::invokeMethod(this, &tellWhatWaited, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void tellFocusSelectionAfterTheFocus() {
    if (auto* application = qApp) {
        application->installEventFilter(new FocusWatch(application));
        previousHandler() = QAccessible::installUpdateHandler(&update);
    }
}

} // namespace toolkit
