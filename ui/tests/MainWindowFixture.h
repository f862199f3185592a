// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Edit.h"
#include "GlyphButton.h"
#include "Panel.h"
#include "Runde.h"
#include "uQuobbel1.h"

#include <memory>

#include <QTest>

// The main window on a clock of the test's own: round start n seeds with seedOf(n), so the test
// knows every secret the window draws and how many round starts there were.
class MainWindowFixture {
public:
    static std::uint32_t seedOf(int roundStart) {
        return 7000u + static_cast<std::uint32_t>(roundStart);
    }
    static std::int32_t secretOf(int roundStart) { return quobbel::ZieheZahl(seedOf(roundStart)); }

    MainWindowFixture()
        : form(std::make_unique<TForm1>([this] { return seedOf(++roundStarts); })) {}

    // Shows the window and waits for its first activation.
    bool showAndActivate() {
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    template <typename T = QWidget> T* control(const char* name) const {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    toolkit::Edit* guessBox() const { return control<toolkit::Edit>("EdtEingabe"); }
    toolkit::Panel* resultPanel() const { return control<toolkit::Panel>("PnlErgebnis"); }
    toolkit::GlyphButton* button(const char* name) const {
        return control<toolkit::GlyphButton>(name);
    }

    // The secret of the round in play: the draw of the latest round start.
    std::int32_t currentSecret() const { return secretOf(roundStarts); }

    // Types a guess into the empty guess box and confirms it with Enter.
    void guess(const QString& text) const {
        guessBox()->setFocus(Qt::TabFocusReason);
        guessBox()->clear();
        QTest::keyClicks(guessBox(), text);
        QTest::keyClick(guessBox(), Qt::Key_Return);
    }

    int roundStarts = 0;
    std::unique_ptr<TForm1> form;
};
