// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuiTestMain.h"
#include "MainWindowFixture.h"
#include "ModalDialogs.h"

#include <QClipboard>

// Plays the guessing game through its window with key presses, mouse clicks, pastes and changes of
// focus, and checks what the player would see. Each test builds its own fixture, so no window or
// round count carries over from one to the next. The usual path is to activate the window, read
// the secret from the count of round starts, type a guess with Enter, and read the answer from the
// result panel. Activation has to come first, because it starts a second round and so changes the
// secret.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithEmptyBoxesAndTheFocusInTheGuessBox();
    void activationStartsTheRoundOnlyOnce();
    void answersEveryGuessAgainstTheSameSecret();
    void findsTheSecretByHalving();
    void neueZahlStartsANewRoundAndKeepsRunning();
    void guessBoxHoldsAtMostThreeCharacters_data();
    void guessBoxHoldsAtMostThreeCharacters();
    void keyboardFocusSelectsTheGuessMouseFocusDoesNot();
    void unreadableGuessIsReportedAndChangesNothing();
    void closingTheWindow_data();
    void closingTheWindow();
};

void MainWindowTest::startsWithEmptyBoxesAndTheFocusInTheGuessBox() {
    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    QCOMPARE(fixture.form->windowTitle(), QStringLiteral("Quobbel (V1.0)"));
    QCOMPARE(fixture.guessBox()->text(), QString());
    QCOMPARE(fixture.resultPanel()->text(), QString());
    QCOMPARE(QApplication::focusWidget(), fixture.guessBox());
}

// Creation and the first activation each start a round; later activations (after another window
// had the focus, after minimising) leave the round alone.
void MainWindowTest::activationStartsTheRoundOnlyOnce() {
    MainWindowFixture fixture;
    // The constructor has already drawn once, with seed 7001. The first activation draws again
    // with seed 7002, and that is the secret the player guesses.
    QCOMPARE(fixture.roundStarts, 1);
    QVERIFY(fixture.showAndActivate());
    QCOMPARE(fixture.roundStarts, 2);
    // The answer left in the panel serves as a marker: starting a new round empties the panel, so
    // the text would be gone if a later activation began one.
    fixture.guess(QString::number(fixture.currentSecret()));
    QCOMPARE(fixture.resultPanel()->text(), QStringLiteral("Das ist richtig! :-)"));

    QWidget other;
    other.show();
    other.activateWindow();
    // Without this wait the form might never lose the activation, and the steps below would not
    // test a return to it.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    fixture.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture.form.get()));
    fixture.form->showMinimized();
    fixture.form->showNormal();
    fixture.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture.form.get()));

    QCOMPARE(fixture.roundStarts, 2);
    QCOMPARE(fixture.resultPanel()->text(), QStringLiteral("Das ist richtig! :-)"));
}

void MainWindowTest::answersEveryGuessAgainstTheSameSecret() {
    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    // Read after the activation, when roundStarts is 2; read earlier, it would be the secret of
    // the round that activation replaces.
    const std::int32_t secret = fixture.currentSecret();
    struct Guess {
        std::int32_t value;
        const char* answer;
    };
    // The right number comes first, twice, and last, which shows that a hit does not end the round
    // or change the secret. The values 0, -99 and 999 lie outside 1 to 100 and still get an
    // ordinary answer; -99 and 999 are also the extremes that three characters can hold. If the
    // secret is 1, secret - 1 is simply 0 again.
    const Guess guesses[] = {
        {secret, "Das ist richtig! :-)"},           {secret, "Das ist richtig! :-)"},
        {secret - 1, "Die Zahl ist zu klein! :-("}, {0, "Die Zahl ist zu klein! :-("},
        {-99, "Die Zahl ist zu klein! :-("},        {secret + 1, "Die Zahl ist zu groß! :-("},
        {999, "Die Zahl ist zu groß! :-("},         {secret, "Das ist richtig! :-)"},
    };
    for (const Guess& g : guesses) {
        fixture.guess(QString::number(g.value));
        // The guess stays in the box as typed.
        QCOMPARE(fixture.guessBox()->text(), QString::number(g.value));
        QCOMPARE(fixture.resultPanel()->text(), QString::fromUtf8(g.answer));
    }
    // None of the guesses started a round: the count is still the constructor's and the
    // activation's.
    QCOMPARE(fixture.roundStarts, 2);
}

void MainWindowTest::findsTheSecretByHalving() {
    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    // The secret stays between low and high, both included, as long as the answers are true; each
    // wrong guess also removes the middle itself.
    int low = 1;
    int high = 100;
    int guesses = 0;
    QString answer;
    // Seven guesses are enough for 100 numbers, since 2 to the power of 7 is 128. The longest way
    // up, for a secret of 100, is 50, 75, 88, 94, 97, 99, 100. The limit also ends the loop if the
    // answers are wrong or not recognised, and the check below then fails.
    while (answer != QStringLiteral("Das ist richtig! :-)") && guesses < 7) {
        const int middle = (low + high) / 2;
        fixture.guess(QString::number(middle));
        ++guesses;
        answer = fixture.resultPanel()->text();
        if (answer == QStringLiteral("Die Zahl ist zu klein! :-(")) {
            low = middle + 1;
        } else if (answer == QStringLiteral("Die Zahl ist zu groß! :-(")) {
            high = middle - 1;
        }
    }
    QCOMPARE(answer, QStringLiteral("Das ist richtig! :-)"));
}

void MainWindowTest::neueZahlStartsANewRoundAndKeepsRunning() {
    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    fixture.guess(QStringLiteral("50"));
    // Makes sure there is an answer to clear, so the empty panel after the click means something.
    QVERIFY(!fixture.resultPanel()->text().isEmpty());

    QTest::mouseClick(fixture.button("BtnNeueZahl"), Qt::LeftButton);
    // Closing would have hidden the window at once and asked the event loop to end.
    QCoreApplication::processEvents();
    QVERIFY(fixture.form->isVisible());
    // Three starts: the constructor, the activation and this click.
    QCOMPARE(fixture.roundStarts, 3);
    QCOMPARE(fixture.guessBox()->text(), QString());
    QCOMPARE(fixture.resultPanel()->text(), QString());
    // The new round is judged against the new secret.
    fixture.guess(QString::number(fixture.currentSecret()));
    QCOMPARE(fixture.resultPanel()->text(), QStringLiteral("Das ist richtig! :-)"));
}

// In each row, "typed" is entered by key presses, then "pasted" comes from the clipboard, and
// "after" is what the box must hold.
void MainWindowTest::guessBoxHoldsAtMostThreeCharacters_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::newRow("a fourth typed character is refused") << ""
                                                         << "1234"
                                                         << ""
                                                         << "123";
    QTest::newRow("a long paste is cut") << ""
                                         << ""
                                         << "98765"
                                         << "987";
    // One typed character leaves room for two, so "2345" is cut to "23".
    QTest::newRow("a paste fills the room left") << ""
                                                 << "1"
                                                 << "2345"
                                                 << "123";
    QTest::newRow("a full box takes no paste") << ""
                                               << "123"
                                               << "4"
                                               << "123";
    QTest::newRow("a pasted line break is dropped") << ""
                                                    << ""
                                                    << "4\n2"
                                                    << "42";
    QTest::newRow("a pasted carriage return is dropped") << ""
                                                         << ""
                                                         << "7\r\n"
                                                         << "7";
    QTest::newRow("umlauts count as one character each") << ""
                                                         << ""
                                                         << "äöüß"
                                                         << "äöü";
    // The emoji takes two UTF-16 units, so the expected text has a QString length of 4 but only
    // three characters. A limit that counted units would refuse it or split it.
    QTest::newRow("a character beyond the plane is one character")
        << ""
        << "12" << QString::fromUtf8("😀😀") << QString::fromUtf8("12😀");
    // A flag is a pair of regional letters of two UTF-16 units each, four in all. "1" and two
    // flags are three characters in nine units, and the third flag no longer fits.
    QTest::newRow("a flag is one character, kept whole")
        << ""
        << "1" << QString::fromUtf8("🇩🇪🇩🇪🇩🇪") << QString::fromUtf8("1🇩🇪🇩🇪");
    // The letter and its combining accent count as one character, so x and y still fit and z is
    // dropped.
    QTest::newRow("a letter keeps its combining mark")
        << ""
        << "" << QStringLiteral("e\u0301xyz") << QStringLiteral("e\u0301xy");
    QTest::newRow("a whole astral character fits") << ""
                                                   << "1" << QString::fromUtf8("😀") << "1😀";
}

void MainWindowTest::guessBoxHoldsAtMostThreeCharacters() {
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, after);

    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    toolkit::Edit* box = fixture.guessBox();
    QTest::keyClicks(box, typed);
    // Rows without a paste leave the clipboard alone, so text put there by an earlier row cannot
    // slip in.
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        // Sends the platform's own key combination for pasting, so the text takes the same way as
        // a user's paste.
        QTest::keySequence(box, QKeySequence::Paste);
    }
    QCOMPARE(box->text(), after);
}

void MainWindowTest::keyboardFocusSelectsTheGuessMouseFocusDoesNot() {
    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    fixture.guess(QStringLiteral("42"));

    // Tab round to the box: the whole guess is selected, so a new number replaces it.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), fixture.guessBox());
    QCOMPARE(fixture.guessBox()->selectedText(), QStringLiteral("42"));
    QTest::keyClicks(fixture.guessBox(), "7");
    QCOMPARE(fixture.guessBox()->text(), QStringLiteral("7"));

    // Reached with an arrow key from the heading: selected too.
    fixture.control("PnlUeberschrift")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(fixture.guessBox()->selectedText(), QStringLiteral("7"));

    // A mouse click places the caret and selects nothing.
    fixture.button("BtnRaten")->setFocus();
    QTest::mouseClick(fixture.guessBox(), Qt::LeftButton, {}, QPoint(5, 12));
    QCOMPARE(QApplication::focusWidget(), fixture.guessBox());
    QCOMPARE(fixture.guessBox()->selectedText(), QString());
}

void MainWindowTest::unreadableGuessIsReportedAndChangesNothing() {
    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    // The smallest number is either right or too small. Which of the two does not matter, as the
    // test only needs some answer that must survive the error.
    fixture.guess(QStringLiteral("1"));
    const QString answerBefore = fixture.resultPanel()->text();
    QVERIFY(!answerBefore.isEmpty());

    fixture.guessBox()->clear();
    QTest::keyClicks(fixture.guessBox(), "abc");
    // Selects just the "b", a selection that neither typing nor keyboard focus would produce, so
    // finding it again shows that the box was left as it was.
    fixture.guessBox()->setSelection(1, 1);

    // Must exist before Enter is pressed, because the message comes up in answer to that key.
    const NextMessage box;
    QTest::keyClick(fixture.guessBox(), Qt::Key_Return);
    // Waits until the message is gone, so that the checks below see the window as the player gets
    // it back.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);

    // Checked before the fields are read, since there is nothing to read if no message appeared.
    QVERIFY(box.seen().has_value());
    QCOMPARE(box.seen()->text, QStringLiteral("'abc' ist kein gültiger Integerwert."));
    QCOMPARE(box.seen()->caption, QCoreApplication::applicationName());
    QVERIFY(box.seen()->caption != fixture.form->windowTitle());
    QCOMPARE(box.seen()->type, toolkit::MsgDlgType::Error);

    // Play goes on where it was: same texts, same selection, same focus, same round.
    QCOMPARE(fixture.resultPanel()->text(), answerBefore);
    QCOMPARE(fixture.guessBox()->text(), QStringLiteral("abc"));
    QCOMPARE(fixture.guessBox()->selectedText(), QStringLiteral("b"));
    // The focus may return to the box only once the window is active again, hence the repeated
    // check.
    QTRY_COMPARE(QApplication::focusWidget(), fixture.guessBox());
    QCOMPARE(fixture.roundStarts, 2);
    fixture.guess(QString::number(fixture.currentSecret()));
    QCOMPARE(fixture.resultPanel()->text(), QStringLiteral("Das ist richtig! :-)"));
}

void MainWindowTest::closingTheWindow_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Schliessen clicked") << "click";
    QTest::newRow("Alt+S") << "alt-s";
    QTest::newRow("close box or Alt+F4") << "close";
}

// Closing asks nothing and hides the window; the program's exit code is checked on the real
// program by the application's own tests.
void MainWindowTest::closingTheWindow() {
    QFETCH(QString, how);
    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    // Puts the window in the middle of a round with an answer showing, the state in which a
    // question before closing would be most likely.
    fixture.guess(QStringLiteral("50"));
    if (how == "click") {
        QTest::mouseClick(fixture.button("BtnSchliessen"), Qt::LeftButton);
    } else if (how == "alt-s") {
        // The S is the letter marked in "&Schließen"; the key goes to the guess box, so the
        // shortcut has to work while the player is typing.
        QTest::keyClick(fixture.guessBox(), Qt::Key_S, Qt::AltModifier);
    } else {
        // Closes the native window underneath the form, which stands for the window system's own
        // request. windowHandle() is null until that window has been created, so the form must be
        // shown first.
        fixture.form->windowHandle()->close();
    }
    QTRY_VERIFY(!fixture.form->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QUOBBEL_GUI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
