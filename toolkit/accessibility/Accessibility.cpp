// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Accessibility.h"

#include "ButtonAccessible.h"
#include "Edit.h"
#include "EditAccessible.h"
#include "FocusSelection.h"
#include "Form.h"
#include "LabelAccessible.h"
#include "MessageForm.h"
#include "ModalBlock.h"
#include "Panel.h"
#include "PanelAccessible.h"
#include "PanelAnnouncement.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>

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

    QAccessible::State state() const override {
        return blockedByModalState(QAccessibleWidget::state(), widget());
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

// A message box as a client reads it: modal, as it is shown. An error box or a warning is an alert
// named by its caption whose value is its text, as a system message box of that kind is; other
// messages are plain dialogs. Its icon, a picture without a name, is left out of its children:
// the box's role says its kind.
class MessageAccessible : public QAccessibleWidget {
public:
    explicit MessageAccessible(MessageForm* form)
        : QAccessibleWidget(form,
                            form->isAlert() ? QAccessible::AlertMessage : QAccessible::Dialog) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value && form()->isAlert()) {
            return form()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = form()->isModal();
        return blockedByModalState(state, widget());
    }

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = children();
        return 0 <= index && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* found = QAccessibleWidget::childAt(x, y);
        return found != nullptr && indexOfChild(found) >= 0 ? found : nullptr;
    }

private:
    const MessageForm* form() const { return static_cast<const MessageForm*>(widget()); }

    static bool isPicture(const QWidget* widget) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        return label != nullptr && label->text().isEmpty() && !label->pixmap().isNull();
    }

    // The box's own controls as Qt's widget interface lists them, the pictures left out.
    QList<QWidget*> children() const {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !isPicture(child)) {
                shown.append(child);
            }
        }
        return shown;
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
    if (auto* message = qobject_cast<MessageForm*>(object)) {
        return new MessageAccessible(message);
    }
    if (auto* button = qobject_cast<QPushButton*>(object);
        button != nullptr && !button->isCheckable() && button->menu() == nullptr) {
        return new ButtonAccessible(button);
    }
    if (auto* label = qobject_cast<QLabel*>(object);
        label != nullptr && label->isWindow() && label->windowType() == Qt::ToolTip) {
        return new TipAccessible(label);
    }
    if (auto* label = qobject_cast<QLabel*>(object);
        label != nullptr && label->textFormat() == Qt::PlainText) {
        return new LabelAccessible(label);
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(layerAccessible);
    reportModalBlocks();
    tellFocusSelectionAfterTheFocus();
    setCaptionAnnouncer(&announceCaption);
}

} // namespace toolkit
