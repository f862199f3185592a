// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Accessibility.h"

#include "Edit.h"
#include "EditAccessible.h"
#include "Form.h"
#include "MessageForm.h"
#include "Panel.h"
#include "PanelAccessible.h"
#include "PanelAnnouncement.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace toolkit {
namespace {

// Named by its caption in every state: Qt's own would name a minimised window by its icon text,
// which the program never sets.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form)
        : QAccessibleWidget(form, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return widget()->windowTitle();
        }
        return QAccessibleWidget::text(kind);
    }
};

// The tooltip manager's tip window: a screen reader takes it for a tooltip, not for a label.
class TipAccessible : public QAccessibleWidget {
public:
    explicit TipAccessible(QLabel* tip)
        : QAccessibleWidget(tip, QAccessible::ToolTip) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

// An error box or a warning is an alert named by its caption whose value is its text, as a system
// message box of that kind is; other messages are plain dialogs.
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(MessageForm* form)
        : QAccessibleWidget(form, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return static_cast<const MessageForm*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* layerAccessible(const QString& /*className*/, QObject* object) {
    if (auto* panel = qobject_cast<Panel*>(object)) {
        return new PanelAccessible(panel);
    }
    if (auto* edit = qobject_cast<Edit*>(object)) {
        return new EditAccessible(edit);
    }
    if (auto* form = qobject_cast<Form*>(object)) {
        return new FormAccessible(form);
    }
    if (auto* message = qobject_cast<MessageForm*>(object);
        message != nullptr && message->isAlert()) {
        return new AlertAccessible(message);
    }
    if (auto* label = qobject_cast<QLabel*>(object);
        label != nullptr && label->isWindow() && label->windowType() == Qt::ToolTip) {
        return new TipAccessible(label);
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(layerAccessible);
    setCaptionAnnouncer(&announceCaption);
}

} // namespace toolkit
