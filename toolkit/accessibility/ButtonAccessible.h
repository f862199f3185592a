// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class QPushButton;

namespace toolkit {

// A push button as a client reads and presses it, as Qt's own button interface does (its name
// the text without the access letter's mark, its press action), but pressed only while the
// button takes input: a button that a modal box blocks reports itself disabled and its press does
// nothing. Both platforms' bridges press a button through this action (AT-SPI's DoAction, UI
// Automation's Invoke), and Qt's own interface checks only whether the button is enabled. Qt's
// interface is not part of its public API, so it cannot be built on.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QPushButton* button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPushButton* button() const;
};

} // namespace toolkit
