// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Edit.h"

#include "GuiTestMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

// The undo history of an edit box is bounded, and what it keeps of the box is unchanged; its keys
// are those of a Windows edit box.
class EditTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        edit_ = std::make_unique<toolkit::Edit>();
        edit_->setMaxLength(3);
        edit_->show();
        QVERIFY(QTest::qWaitForWindowActive(edit_.get()));
    }
    void cleanup() { edit_.reset(); }

    void undoTakesBackTheLastEdits() {
        QTest::keyClicks(edit_.get(), QStringLiteral("12"));
        QTest::keyClick(edit_.get(), Qt::Key_Backspace);
        QCOMPARE(edit_->text(), QStringLiteral("1"));
        QTest::keyClick(edit_.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit_->text(), QStringLiteral("12"));
        QTest::keyClick(edit_.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit_->text(), QString());
    }

    // A long game: guess after guess typed over the last one. Undo never walks back further than
    // the bound, however many guesses came before.
    void theHistoryHoldsNoMoreThanItsBound() {
        for (int guess = 0; guess < 10 * toolkit::Edit::undoLimit; ++guess) {
            QTest::keyClick(edit_.get(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit_.get(), QString::number(100 + guess % 900));
        }
        QCoreApplication::processEvents();
        int steps = 0;
        while (edit_->isUndoAvailable() && steps <= 10 * toolkit::Edit::undoLimit) {
            edit_->undo();
            ++steps;
        }
        QVERIFY2(steps <= toolkit::Edit::undoLimit, qPrintable(QString::number(steps)));
    }

    // Dropping the history leaves the text, the caret and the selection as they were.
    void theBoxIsUnchangedWhenItsHistoryGoes_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::newRow("caret only") << 1 << 0;
        QTest::newRow("selected rightwards") << 0 << 2;
        QTest::newRow("selected leftwards") << 2 << -2;
    }
    void theBoxIsUnchangedWhenItsHistoryGoes() {
        QFETCH(int, start);
        QFETCH(int, length);
        static_assert(toolkit::Edit::undoLimit % 2 == 0);
        // As many edits as the history holds, the last two of which leave "ab".
        for (int i = 0; i < toolkit::Edit::undoLimit / 2 - 1; ++i) {
            QTest::keyClick(edit_.get(), Qt::Key_X);
            QTest::keyClick(edit_.get(), Qt::Key_Backspace);
        }
        QTest::keyClicks(edit_.get(), QStringLiteral("ab"));
        QVERIFY(edit_->isUndoAvailable());
        if (length == 0) {
            edit_->setCursorPosition(start);
        } else {
            edit_->setSelection(start, length);
        }
        const int cursor = edit_->cursorPosition();
        const QString selected = edit_->selectedText();

        QTRY_VERIFY(!edit_->isUndoAvailable());
        QCOMPARE(edit_->text(), QStringLiteral("ab"));
        QCOMPARE(edit_->cursorPosition(), cursor);
        QCOMPARE(edit_->selectedText(), selected);
        // Typing goes on from there, and can be taken back again.
        QTest::keyClick(edit_.get(), Qt::Key_Z);
        QVERIFY(edit_->isUndoAvailable());
    }

    // From the caret between "1" and "2": Up goes as Left goes and Down as Right, and the focus
    // stays in the box.
    void upAndDownMoveTheCaretAsLeftAndRightDo_data() {
        QTest::addColumn<Qt::Key>("pressed");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("selected");
        QTest::newRow("Up") << Qt::Key_Up << Qt::KeyboardModifiers{} << 0 << QString();
        QTest::newRow("Down") << Qt::Key_Down << Qt::KeyboardModifiers{} << 2 << QString();
        QTest::newRow("Shift+Up selects leftwards")
            << Qt::Key_Up << Qt::KeyboardModifiers{Qt::ShiftModifier} << 0 << QStringLiteral("1");
        QTest::newRow("Shift+Down selects rightwards")
            << Qt::Key_Down << Qt::KeyboardModifiers{Qt::ShiftModifier} << 2 << QStringLiteral("2");
        QTest::newRow("the keypad's Up")
            << Qt::Key_Up << Qt::KeyboardModifiers{Qt::KeypadModifier} << 0 << QString();
        QTest::newRow("Ctrl+Shift+Down selects to the word's end")
            << Qt::Key_Down << Qt::KeyboardModifiers{Qt::ControlModifier | Qt::ShiftModifier} << 2
            << QStringLiteral("2");
    }
    void upAndDownMoveTheCaretAsLeftAndRightDo() {
        QFETCH(Qt::Key, pressed);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, cursor);
        QFETCH(QString, selected);
        QTest::keyClicks(edit_.get(), QStringLiteral("12"));
        edit_->setCursorPosition(1);
        QTest::keyClick(edit_.get(), pressed, modifiers);
        QCOMPARE(edit_->cursorPosition(), cursor);
        QCOMPARE(edit_->selectedText(), selected);
        QCOMPARE(edit_->text(), QStringLiteral("12"));
        QCOMPARE(QApplication::focusWidget(), edit_.get());
    }

    // A character with Alt alone is typed by no Windows edit box and no GTK entry; AltGr and a
    // character composed on the keypad with Alt are typed.
    void onlyAltGrTypesWithAlt_data() {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        const QString nothing;
        QTest::newRow("Alt+X") << int{Qt::Key_X} << alt << QStringLiteral("x") << nothing;
        QTest::newRow("Alt+5") << int{Qt::Key_5} << alt << QStringLiteral("5") << nothing;
        QTest::newRow("Alt+Shift+Q")
            << int{Qt::Key_Q} << (alt | Qt::ShiftModifier) << QStringLiteral("Q") << nothing;
        QTest::newRow("Alt and the keypad's 5 with Num Lock")
            << int{Qt::Key_5} << (alt | Qt::KeypadModifier) << QStringLiteral("5") << nothing;
        QTest::newRow("Alt+Space") << int{Qt::Key_Space} << alt << QStringLiteral(" ") << nothing;
        QTest::newRow("AltGr+Q on Windows, as Ctrl+Alt")
            << int{Qt::Key_Q} << (alt | Qt::ControlModifier) << QStringLiteral("@")
            << QStringLiteral("@");
        QTest::newRow("AltGr+E on Windows, as Ctrl+Alt")
            << int{Qt::Key_E} << (alt | Qt::ControlModifier) << QStringLiteral("\u20ac")
            << QStringLiteral("\u20ac");
        QTest::newRow("AltGr+Q on X11, its own level")
            << int{Qt::Key_At} << Qt::KeyboardModifiers{} << QStringLiteral("@")
            << QStringLiteral("@");
        QTest::newRow("AltGr+Q as the group switch")
            << int{Qt::Key_At} << Qt::KeyboardModifiers{Qt::GroupSwitchModifier}
            << QStringLiteral("@") << QStringLiteral("@");
        QTest::newRow("Alt+0252 on the keypad, composed as Alt is let go")
            << 0 << alt << QStringLiteral("\u00fc") << QStringLiteral("\u00fc");
    }
    void onlyAltGrTypesWithAlt() {
        QFETCH(int, pressed);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QKeyEvent press(QEvent::KeyPress, pressed, modifiers, text);
        QApplication::sendEvent(edit_.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, pressed, modifiers, text);
        QApplication::sendEvent(edit_.get(), &release);
        QCOMPARE(edit_->text(), typed);
        // What the box does not type goes on to the window.
        QCOMPARE(press.isAccepted(), !typed.isEmpty());
    }

private:
    std::unique_ptr<toolkit::Edit> edit_;
};

QUOBBEL_GUI_TEST_MAIN(EditTest)
#include "EditTest.moc"
