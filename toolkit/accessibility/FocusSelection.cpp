// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusSelection.h"

#include "Edit.h"

#include <private/qguiapplication_p.h>

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace toolkit {
namespace {

// The edit box the focus is coming into, from its focus-in event until Qt tells of its focus.
QPointer<QObject>& focusing() {
    static QPointer<QObject> edit;
    return edit;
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

void update(QAccessibleEvent* event) {
    QObject* edit = focusing();
    if (edit != nullptr && event->object() == edit) {
        if (event->type() == QAccessible::TextSelectionChanged) {
            return;
        }
        if (event->type() == QAccessible::Focus) {
            focusing() = nullptr;
        }
    }
    passOn(event);
}

class FocusWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || qobject_cast<Edit*>(watched) == nullptr) {
            return false;
        }
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason) {
            focusing() = watched;
            // Should Qt tell of no focus, later selections are told again all the same.
            QMetaObject::invokeMethod(
                this, [] { focusing() = nullptr; }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void tellFocusSelectionWithTheFocus() {
    if (auto* application = qApp) {
        application->installEventFilter(new FocusWatch(application));
        previousHandler() = QAccessible::installUpdateHandler(&update);
    }
}

} // namespace toolkit
