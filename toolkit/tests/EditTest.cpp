// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Edit.h"

#include "GuiTestMain.h"

#include <QTest>

// The undo history of an edit box is bounded, and what it keeps of the box is unchanged.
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

private:
    std::unique_ptr<toolkit::Edit> edit_;
};

QUOBBEL_GUI_TEST_MAIN(EditTest)
#include "EditTest.moc"
