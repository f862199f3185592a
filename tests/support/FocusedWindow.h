// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// A window with two edit boxes, shown and active, the focus in the second one with "eco" of its
// text selected: what a modal window must leave as it found it when it closes.
class FocusedWindow {
public:
    FocusedWindow()
        : first(new QLineEdit(QStringLiteral("first")))
        , second(new QLineEdit(QStringLiteral("second"))) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
    }

    bool showAndFocus() {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) {
            return false;
        }
        second->setFocus();
        second->setSelection(1, 3);
        return true;
    }

    QWidget window;
    QLineEdit* first;
    QLineEdit* second;
};
