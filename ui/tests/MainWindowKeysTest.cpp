// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuiTestMain.h"
#include "KeyEvents.h"
#include "MainWindowFixture.h"

#include <QTestEventList>

// What a key sequence must have done to the round and the window.
enum class Effect { Nothing, Judged, NewRound, Closed };
// Needed for Effect to be a column of the test data and to be fetched again in keys().
Q_DECLARE_METATYPE(Effect)

class MainWindowKeysTest : public QObject {
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void mouseClickFocusesTheButtonAndKeepsTypingOutOfTheBox();
};

// Each row gives the control that has the focus, the keys, the control that has it afterwards and
// the effect. keys() types "50" before it plays the events, so a row that judges has a guess to
// judge. In the rows that close the window endFocus is not checked.
void MainWindowKeysTest::keys_data() {
    QTest::addColumn<QString>("startFocus");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("endFocus");
    QTest::addColumn<Effect>("effect");

    const QString edit = "EdtEingabe", raten = "BtnRaten", neu = "BtnNeueZahl",
                  info = "BitBtnInformation", schliessen = "BtnSchliessen",
                  ergebnis = "PnlErgebnis", ueberschrift = "PnlUeberschrift";

    // Tab order and the arrow walk.
    QTest::newRow("Tab goes from the guess box to Raten")
        << edit << key(Qt::Key_Tab) << raten << Effect::Nothing;
    // The five stops are the guess box, Raten, Neue Zahl, Information and Schliessen, so the fifth
    // Tab is back at the start.
    QTest::newRow("Tab goes round the five tab stops")
        << edit << repeatedKey(Qt::Key_Tab, 5) << edit << Effect::Nothing;
    // Three steps from the guess box: Raten, Neue Zahl, Information. A swap of the last two
    // buttons would end on Neue Zahl.
    QTest::newRow("Tab order: Raten, Neue Zahl, Information")
        << edit << repeatedKey(Qt::Key_Tab, 3) << info << Effect::Nothing;
    QTest::newRow("Shift+Tab goes back to Schliessen")
        << edit << key(Qt::Key_Backtab, Qt::ShiftModifier) << schliessen << Effect::Nothing;
    QTest::newRow("Tab skips the result panel")
        << schliessen << key(Qt::Key_Tab) << edit << Effect::Nothing;
    // The arrows walk a longer ring than Tab: it takes in the result panel and the heading, which
    // Tab passes over. The next rows follow it round from the result panel to the heading and on
    // to the guess box.
    QTest::newRow("Right from Schliessen reaches the result panel")
        << schliessen << key(Qt::Key_Right) << ergebnis << Effect::Nothing;
    QTest::newRow("Right wraps from the result panel to the heading")
        << ergebnis << key(Qt::Key_Right) << ueberschrift << Effect::Nothing;
    QTest::newRow("Right goes from the heading to the guess box")
        << ueberschrift << key(Qt::Key_Right) << edit << Effect::Nothing;
    QTest::newRow("Down goes to the next control")
        << raten << key(Qt::Key_Down) << neu << Effect::Nothing;
    QTest::newRow("Left goes back to the guess box")
        << raten << key(Qt::Key_Left) << edit << Effect::Nothing;
    QTest::newRow("Up wraps from the heading to the result panel")
        << ueberschrift << key(Qt::Key_Up) << ergebnis << Effect::Nothing;
    QTest::newRow("Tab from a panel goes to the next tab stop")
        << ueberschrift << key(Qt::Key_Tab) << edit << Effect::Nothing;
    QTest::newRow("Shift+Tab from the result panel goes to Schliessen")
        << ergebnis << key(Qt::Key_Backtab, Qt::ShiftModifier) << schliessen << Effect::Nothing;
    // After typing, the caret is at the end of "50", so the first Right has nowhere to go; even
    // then the focus must not move on.
    QTest::newRow("arrows move the caret and stay in the guess box")
        << edit << keySequence({{Qt::Key_Right, {}}, {Qt::Key_Left, {}}, {Qt::Key_Down, {}}})
        << edit << Effect::Nothing;

    // Enter and Space.
    QTest::newRow("Enter in the guess box judges")
        << edit << key(Qt::Key_Return) << edit << Effect::Judged;
    QTest::newRow("keypad Enter judges")
        << edit << key(Qt::Key_Enter, Qt::KeypadModifier) << edit << Effect::Judged;
    // A panel has no click of its own, so Enter falls to the default button, Raten, and the focus
    // stays on the panel.
    QTest::newRow("Enter on the result panel clicks the default button")
        << ergebnis << key(Qt::Key_Return) << ergebnis << Effect::Judged;
    // A focused button comes before the default one: Enter here starts a round instead of judging
    // the "50".
    QTest::newRow("Enter clicks the focused button")
        << neu << key(Qt::Key_Return) << neu << Effect::NewRound;
    QTest::newRow("Shift+Enter clicks nothing")
        << edit << key(Qt::Key_Return, Qt::ShiftModifier) << edit << Effect::Nothing;
    QTest::newRow("Ctrl+Enter clicks nothing")
        << edit << key(Qt::Key_Return, Qt::ControlModifier) << edit << Effect::Nothing;
    QTest::newRow("Alt+Enter clicks nothing")
        << edit << key(Qt::Key_Return, Qt::AltModifier) << edit << Effect::Nothing;
    // Repeated on a button because Enter takes another way there, clicking the focused button and
    // not the default one.
    QTest::newRow("Shift+Enter on a button clicks nothing")
        << neu << key(Qt::Key_Return, Qt::ShiftModifier) << neu << Effect::Nothing;
    QTest::newRow("Space clicks the focused button")
        << raten << key(Qt::Key_Space) << raten << Effect::Judged;
    QTest::newRow("Space on Schliessen closes")
        << schliessen << key(Qt::Key_Space) << schliessen << Effect::Closed;

    // Access keys.
    QTest::newRow("Alt+R judges from the guess box")
        << edit << key(Qt::Key_R, Qt::AltModifier) << edit << Effect::Judged;
    QTest::newRow("Alt+Shift+R counts as Alt+R")
        << edit << key(Qt::Key_R, Qt::AltModifier | Qt::ShiftModifier) << edit << Effect::Judged;
    QTest::newRow("Alt+N starts a round")
        << edit << key(Qt::Key_N, Qt::AltModifier) << edit << Effect::NewRound;
    QTest::newRow("Alt+S closes") << edit << key(Qt::Key_S, Qt::AltModifier) << edit
                                  << Effect::Closed;
    QTest::newRow("bare R on a button judges") << neu << key(Qt::Key_R) << neu << Effect::Judged;
    // Shift only makes the letter upper case and must not keep it from working as an access key;
    // Ctrl does, as the Ctrl+R row shows.
    QTest::newRow("bare upper-case N on a button starts a round")
        << raten << key(Qt::Key_N, Qt::ShiftModifier) << raten << Effect::NewRound;
    QTest::newRow("bare S on a panel closes")
        << ergebnis << key(Qt::Key_S) << ergebnis << Effect::Closed;
    // The guess box needs letters for itself, so without Alt the key must not reach the button:
    // the result panel has to stay empty.
    QTest::newRow("bare R in the guess box is typed, not clicked")
        << edit << key(Qt::Key_R) << edit << Effect::Nothing;
    QTest::newRow("Ctrl+R clicks nothing")
        << raten << key(Qt::Key_R, Qt::ControlModifier) << raten << Effect::Nothing;

    // Keys without a meaning here.
    QTest::newRow("Escape does nothing") << edit << key(Qt::Key_Escape) << edit << Effect::Nothing;
    QTest::newRow("Escape on a button does nothing")
        << raten << key(Qt::Key_Escape) << raten << Effect::Nothing;
    QTest::newRow("F1 does nothing") << edit << key(Qt::Key_F1) << edit << Effect::Nothing;
}

// Plays one row on a fresh window and reads the effect from outside: visibility for Closed, the
// count of round starts for NewRound, the result panel's text for Judged.
void MainWindowKeysTest::keys() {
    QFETCH(QString, startFocus);
    QFETCH(QTestEventList, events);
    QFETCH(QString, endFocus);
    QFETCH(Effect, effect);

    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    // Taken after the window is shown, because showing and activating it have already counted
    // round starts.
    const int roundStartsBefore = fixture.roundStarts;
    QTest::keyClicks(fixture.guessBox(), "50");
    QWidget* start = fixture.control(startFocus.toLatin1().constData());
    QVERIFY(start != nullptr);
    start->setFocus(Qt::OtherFocusReason);
    // Makes sure the start is as the row says; a control that refused the focus would otherwise
    // make the row test something else.
    QCOMPARE(QApplication::focusWidget(), start);

    events.simulate(start);
    // Qt's own access keys click late (animateClick): a button held down would still click.
    for (const toolkit::GlyphButton* button : fixture.form->buttons()) {
        QVERIFY2(!button->isDown(), qPrintable(button->objectName()));
    }
    // Lets anything the keys have queued take effect before the state is read.
    QCoreApplication::processEvents();

    const bool closed = !fixture.form->isVisible();
    QCOMPARE(closed, effect == Effect::Closed);
    // Nothing more can be checked on a closed window; it no longer holds the focus, and the next
    // line would follow a null focus widget.
    if (closed) {
        return;
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), endFocus);
    // An exact count, so it fails on a round started by mistake as well as on one key starting
    // two.
    QCOMPARE(fixture.roundStarts, roundStartsBefore + (effect == Effect::NewRound ? 1 : 0));
    const QString result = fixture.resultPanel()->text();
    if (effect == Effect::Judged) {
        QVERIFY(!result.isEmpty());
        // Judging leaves the guess in the box, while a new round empties it, as checked below.
        QCOMPARE(fixture.guessBox()->text().left(2), QStringLiteral("50"));
    } else {
        // A new round counts here too: its result panel must be as empty as after a key without
        // effect.
        QVERIFY2(result.isEmpty(), qPrintable(result));
    }
    if (effect == Effect::NewRound) {
        QCOMPARE(fixture.guessBox()->text(), QString());
    }
}

// A click on Raten judges the "5" and keeps the focus, so the "7" typed next goes to the button.
// The box must still read "5" and not "57".
void MainWindowKeysTest::mouseClickFocusesTheButtonAndKeepsTypingOutOfTheBox() {
    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    QTest::keyClicks(fixture.guessBox(), "5");
    QTest::mouseClick(fixture.button("BtnRaten"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), fixture.button("BtnRaten"));
    QVERIFY(!fixture.resultPanel()->text().isEmpty());

    QTest::keyClicks(QApplication::focusWidget(), "7");
    QCOMPARE(fixture.guessBox()->text(), QStringLiteral("5"));
}

QUOBBEL_GUI_TEST_MAIN(MainWindowKeysTest)
#include "MainWindowKeysTest.moc"
