// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Edit.h"

#include "GuiTestMain.h"
#include "ToldText.h"

#include <private/qguiapplication_p.h>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextBoundaryFinder>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// The undo history of an edit box is bounded, and what it keeps of the box is unchanged; its keys
// are those of a Windows edit box.
namespace {

// The ways a text gets into the box.
enum class Entry { Typed, Pasted, InputMethod, Set };

// Characters as a reader sees them: Qt's grapheme boundaries, but none between the halves of a
// surrogate pair, where Qt puts some after an Indic letter.
qsizetype characters(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        if (at == text.size() || !text[at].isLowSurrogate()) {
            ++count;
        }
    }
    return count;
}

// One key press for each code point, as a keyboard sends a character beyond the Basic
// Multilingual Plane: the surrogate pair in one event.
void typeCodePoints(QWidget* widget, const QString& text) {
    for (const char32_t codePoint : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&codePoint, 1),
                            Qt::NoModifier);
    }
}

void enter(toolkit::Edit* edit, Entry entry, const QString& text) {
    switch (entry) {
    case Entry::Typed:
        typeCodePoints(edit, text);
        break;
    case Entry::Pasted:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Entry::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(edit, &commit);
        break;
    }
    case Entry::Set:
        edit->setText(text);
        break;
    }
}

// The ways the player puts a text into the box at a point of it, which the caret marks.
enum class PlayerEntry { CtrlV, ShiftInsert, MenuPaste, MiddleClick, Dropped, Typed, InputMethod };

void enterAtTheCaret(toolkit::Edit* edit, PlayerEntry entry, const QString& text) {
    const QPoint caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    switch (entry) {
    case PlayerEntry::CtrlV:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case PlayerEntry::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PlayerEntry::MenuPaste: {
        QGuiApplication::clipboard()->setText(text);
        QContextMenuEvent click(QContextMenuEvent::Mouse, caret, edit->mapToGlobal(caret));
        QCoreApplication::sendEvent(edit, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
        QAction* pasting = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) == paste) {
                pasting = action;
            }
        }
        QVERIFY(pasting != nullptr);
        pasting->trigger();
        menu->close();
        break;
    }
    case PlayerEntry::MiddleClick:
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, {}, caret);
        break;
    case PlayerEntry::Dropped: {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(caret, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(edit, &enter);
        QDropEvent drop(caret, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(edit, &drop);
        break;
    }
    case PlayerEntry::Typed:
        typeCodePoints(edit, text);
        break;
    case PlayerEntry::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(edit, &commit);
        break;
    }
    }
}

} // namespace

Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(PlayerEntry)

// The edit box's limit counts characters as a reader sees them and never cuts one; its undo
// history is bounded, and what it keeps of the box is unchanged.
class EditTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        edit_ = std::make_unique<toolkit::Edit>();
        edit_->setCharacterLimit(3);
        edit_->show();
        QVERIFY(QTest::qWaitForWindowActive(edit_.get()));
    }
    void cleanup() { edit_.reset(); }

    // Whatever way a text comes in, the box keeps as many of its first whole characters as fit,
    // and an edit of the player's can be taken back in one step. A number is cut as before: each
    // digit, sign and hex mark is a character of its own.
    void theLimitKeepsWholeCharacters_data() {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        const QString adlam = QStringLiteral("\U0001E900\U0001E901\U0001E902");
        const QString rows[][2] = {
            {QStringLiteral("100"), QStringLiteral("100")},
            {QStringLiteral("-1234"), QStringLiteral("-12")},
            {QStringLiteral("$FFFF"), QStringLiteral("$FF")},
            {QStringLiteral("0x1F"), QStringLiteral("0x1")},
            {QStringLiteral("abcdef"), QStringLiteral("abc")},
            {flag, flag},
            {flag + flag + flag + flag, flag + flag + flag},
            {family, family},
            {QStringLiteral("ab\U0001D400"), QStringLiteral("ab\U0001D400")},
            {QStringLiteral("ab\U0001D400\U0001D401"), QStringLiteral("ab\U0001D400")},
            {adlam, adlam},
            {QStringLiteral("e\u0301xyz"), QStringLiteral("e\u0301xy")},
            {QStringLiteral("xye\u0301z"), QStringLiteral("xye\u0301")},
            // Qt finds a boundary between the halves of the last character after a Bengali letter.
            {QStringLiteral("\u098C0\U0001D7D8w"), QStringLiteral("\u098C0\U0001D7D8")},
        };
        const std::pair<const char*, Entry> entries[] = {
            {"typed", Entry::Typed},
            {"pasted", Entry::Pasted},
            {"input method", Entry::InputMethod},
            {"set", Entry::Set},
        };
        for (const auto& [name, entry] : entries) {
            for (const auto& [text, kept] : rows) {
                QTest::addRow("%s %s", name, qPrintable(text)) << entry << text << kept;
            }
        }
    }
    void theLimitKeepsWholeCharacters() {
        QFETCH(Entry, entry);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        enter(edit_.get(), entry, text);
        QCOMPARE(edit_->text(), kept);
        QVERIFY(characters(edit_->text()) <= edit_->characterLimit());
        if (entry != Entry::Set) {
            QVERIFY(edit_->isUndoAvailable());
            edit_->undo();
            QCOMPARE(edit_->text(), QString());
        }
    }

    // A paste into a box that holds text keeps the text around it and takes only what fits of
    // itself; undo brings the text before it back.
    void aPasteFitsBetweenTheTextAroundIt_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");
        QTest::newRow("between two letters") << "ab" << 1 << 0 << "xyz"
                                             << "axb";
        QTest::newRow("a flag after two letters") << "ab" << 2 << 0 << flag + flag << "ab" + flag;
        QTest::newRow("nothing fits") << "abc" << 1 << 0 << flag << "abc";
        QTest::newRow("over a selection")
            << "abc" << 0 << 3 << flag + flag + flag + flag << flag + flag + flag;
        QTest::newRow("a mark on the last letter") << "abc" << 3 << 0 << "\u0301d"
                                                   << "abc\u0301";
        QTest::newRow("line breaks dropped first") << "a" << 1 << 0 << "\n\nbcd"
                                                   << "abc";
        // The two texts have the first half of the pair in common, not the character.
        QTest::newRow("over a character that differs in its second half")
            << QStringLiteral("\U0001F600") << 0 << 2 << QStringLiteral("\U0001F601xyz")
            << QStringLiteral("\U0001F601xy");
    }
    void aPasteFitsBetweenTheTextAroundIt() {
        QFETCH(QString, before);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        typeCodePoints(edit_.get(), before);
        edit_->setSelection(start, length);
        enter(edit_.get(), Entry::Pasted, pasted);
        QCOMPARE(edit_->text(), after);
        if (after != before) {
            edit_->undo();
            QCOMPARE(edit_->text(), before);
        }
    }

    // However the player puts a text in, a client that follows the changes it is told of holds the
    // box's text: it is told of what the box kept, and of nothing that the box refused or took
    // back. A paste, and an edit over a selection, stays a step of the undo history of its own;
    // typing, a drop and an input method's text at the caret join the typing before them, as in
    // any QLineEdit.
    void clientsAreToldOnlyWhatTheBoxKeeps_data() {
        QTest::addColumn<PlayerEntry>("entry");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");
        const QString acute = QStringLiteral("e\u0301");
        QTest::newRow("Ctrl+V into the empty box")
            << PlayerEntry::CtrlV << QString() << 0 << 0 << "12345"
            << "123";
        QTest::newRow("Ctrl+V after the typing, at the caret")
            << PlayerEntry::CtrlV << "12" << 2 << 0 << "345"
            << "123";
        QTest::newRow("Ctrl+V between two letters") << PlayerEntry::CtrlV << "ab" << 1 << 0 << "xyz"
                                                    << "axb";
        QTest::newRow("Ctrl+V over a selection") << PlayerEntry::CtrlV << "abc" << 1 << 1 << "xyz"
                                                 << "axc";
        QTest::newRow("Ctrl+V of flags over the whole text")
            << PlayerEntry::CtrlV << "abc" << 0 << 3 << flag + flag + flag + flag
            << flag + flag + flag;
        QTest::newRow("Ctrl+V of letters with a combining acute")
            << PlayerEntry::CtrlV << "1" << 1 << 0 << acute + acute + acute << "1" + acute + acute;
        QTest::newRow("Ctrl+V of line breaks and digits")
            << PlayerEntry::CtrlV << "1" << 1 << 0 << "\n2\r\n345"
            << "123";
        QTest::newRow("Shift+Insert into the empty box")
            << PlayerEntry::ShiftInsert << QString() << 0 << 0 << "12345"
            << "123";
        QTest::newRow("the menu's paste into the empty box")
            << PlayerEntry::MenuPaste << QString() << 0 << 0 << "12345"
            << "123";
        QTest::newRow("the menu's paste over a selection")
            << PlayerEntry::MenuPaste << "123" << 0 << 2 << "4567"
            << "453";
        QTest::newRow("a middle click's paste after the text")
            << PlayerEntry::MiddleClick << "1" << 1 << 0 << "2345"
            << "123";
        QTest::newRow("a drop after the text") << PlayerEntry::Dropped << "1" << 1 << 0 << "2345"
                                               << "123";
        QTest::newRow("a drop of flags into the empty box")
            << PlayerEntry::Dropped << QString() << 0 << 0 << flag + flag + flag + flag
            << flag + flag + flag;
        QTest::newRow("a digit typed into the full box")
            << PlayerEntry::Typed << "123" << 3 << 0 << "4"
            << "123";
        QTest::newRow("a flag typed into the full box")
            << PlayerEntry::Typed << "123" << 1 << 0 << flag << "123";
        QTest::newRow("a digit typed over a selection of the full box")
            << PlayerEntry::Typed << "123" << 1 << 1 << "4"
            << "143";
        QTest::newRow("a combining acute typed onto the last letter of the full box")
            << PlayerEntry::Typed << "abe" << 3 << 0 << "\u0301"
            << "ab" + acute;
        QTest::newRow("an input method's commit into the empty box")
            << PlayerEntry::InputMethod << QString() << 0 << 0 << "12345"
            << "123";
        QTest::newRow("an input method's commit over a selection")
            << PlayerEntry::InputMethod << "abc" << 0 << 2 << acute + "xyz" << acute + "xc";
    }
    void clientsAreToldOnlyWhatTheBoxKeeps() {
        QFETCH(PlayerEntry, entry);
        QFETCH(QString, before);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, text);
        QFETCH(QString, after);
        if (entry == PlayerEntry::MiddleClick &&
            !QGuiApplication::clipboard()->supportsSelection()) {
            QSKIP("the platform has no selection clipboard to paste with a middle click");
        }
        typeCodePoints(edit_.get(), before);
        QCOMPARE(edit_->text(), before);
        edit_->setCursorPosition(start);
        if (length > 0) {
            edit_->setSelection(start, length);
        }
        {
            const ToldText told(*edit_, edit_->text());
            enterAtTheCaret(edit_.get(), entry, text);
            QTRY_COMPARE(edit_->text(), after);
            QCOMPARE(told.text(), after);
            for (const auto& [position, inserted] : told.insertions()) {
                QVERIFY2(
                    after.mid(position, inserted.size()) == inserted,
                    qPrintable(QStringLiteral("told of %1 at %2").arg(inserted).arg(position)));
            }
            if (after == before) {
                QVERIFY(told.insertions().empty());
            }
        }
        const bool pasted = entry == PlayerEntry::CtrlV || entry == PlayerEntry::ShiftInsert ||
                            entry == PlayerEntry::MenuPaste;
        if (after != before && (pasted || length > 0)) {
            edit_->undo();
            QCOMPARE(edit_->text(), before);
        }
    }

    // Qt can put the caret between the halves of a surrogate pair after an Indic letter; deleting
    // from there takes back the edit rather than leave half a character, and a client is told of
    // no more than the box did.
    void aDeletionLeavesNoHalfCharacter_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("delete") << int{Qt::Key_Delete};
        QTest::newRow("backspace") << int{Qt::Key_Backspace};
    }
    void aDeletionLeavesNoHalfCharacter() {
        QFETCH(int, key);
        const QString text = QStringLiteral("\u098C0\U0001D7D8");
        enter(edit_.get(), Entry::Typed, text);
        QCOMPARE(edit_->text(), text);
        edit_->setCursorPosition(3);
        const ToldText told(*edit_, edit_->text());
        QTest::keyClick(edit_.get(), Qt::Key(key));
        const QString after = edit_->text();
        QCOMPARE(told.text(), after);
        for (qsizetype i = 0; i < after.size(); ++i) {
            const bool paired =
                after[i].isHighSurrogate()  ? i + 1 < after.size() && after[i + 1].isLowSurrogate()
                : after[i].isLowSurrogate() ? i > 0 && after[i - 1].isHighSurrogate()
                                            : true;
            QVERIFY2(paired, qPrintable(QStringLiteral("half a pair at %1").arg(i)));
        }
        QVERIFY(after == text || after == QStringLiteral("\u098C0"));
    }

    // Typing at the limit changes nothing and keeps the history as it was.
    void typingAtTheLimitKeepsTheHistory() {
        QTest::keyClicks(edit_.get(), QStringLiteral("123"));
        QTest::keyClick(edit_.get(), Qt::Key_4);
        typeCodePoints(edit_.get(), QStringLiteral("\U0001F1E9"));
        QCOMPARE(edit_->text(), QStringLiteral("123"));
        edit_->undo();
        QCOMPARE(edit_->text(), QString());
        edit_->redo();
        QCOMPARE(edit_->text(), QStringLiteral("123"));
    }

    // A lower limit keeps the first characters of the text.
    void aLowerLimitKeepsTheFirstCharacters() {
        const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");
        edit_->setText(flag + flag + flag);
        edit_->setCharacterLimit(2);
        QCOMPARE(edit_->text(), flag + flag);
    }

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
