// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ButtonAccessible.h"

#include "ModalBlock.h"

#include <QKeySequence>
#include <QPushButton>

namespace toolkit {
namespace {

// The text as read: "&&" stands for "&", a single "&" marks the access letter.
QString withoutAccessMark(const QString& text) {
    QString read;
    read.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        read += text[i];
    }
    return read;
}

// "Alt+R" for "&Raten"; empty for a text without an access letter.
QString accessKeyOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') {
            continue;
        }
        if (text[i + 1] != u'&') {
            return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + text[i + 1].toUpper();
        }
        ++i;
    }
    return {};
}

} // namespace

ButtonAccessible::ButtonAccessible(QPushButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QPushButton* ButtonAccessible::button() const {
    return static_cast<QPushButton*>(widget());
}

QString ButtonAccessible::text(QAccessible::Text kind) const {
    QString result;
    if (kind == QAccessible::Name) {
        result = widget()->accessibleName();
        if (result.isEmpty()) {
            result = withoutAccessMark(button()->text());
        }
    } else if (kind == QAccessible::Accelerator) {
        result = button()->isDefault()
                     ? QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)
                     : accessKeyOf(button()->text());
    }
    return result.isEmpty() ? QAccessibleWidget::text(kind) : result;
}

QAccessible::State ButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    state.defaultButton = button()->isDefault();
    return blockedByModalState(state, widget());
}

// Listed while the button is enabled, blocked or not: a client presses through the list on
// AT-SPI, and UI Automation presses without it, so the press itself keeps the rule.
QStringList ButtonAccessible::actionNames() const {
    if (!widget()->isEnabled()) {
        return QAccessibleWidget::actionNames();
    }
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void ButtonAccessible::doAction(const QString& actionName) {
    if (state().disabled) {
        return;
    }
    if (actionName == pressAction()) {
        button()->animateClick();
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

QStringList ButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction()) {
        return {button()->shortcut().toString()};
    }
    return {};
}

} // namespace toolkit
