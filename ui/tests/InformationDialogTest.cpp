// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuiTestMain.h"
#include "KeyEvents.h"
#include "MainWindowFixture.h"
#include "ModalDialogs.h"
#include "Runde.h"

#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTestEventList>
#include <QWindow>

namespace {

// Drives the information dialog through the main window's own shortcut and button, inspects it
// while it is open, closes it in different ways and checks that focus, text, selection and the
// running round are as they were. Opening the dialog blocks until it is closed, so a test
// registers its handler first, then sends the key or click, and makes its assertions afterwards on
// what the handler stored in local variables. look() collects those values, close() ends the
// dialog and open() starts it. The expected lines below serve both the text test and the
// table-driven one.
const QStringList informationLines = {
    "Quobbel (V1.0)",
    "Kleines Quobbel-Programm gegen den Computer.",
    "",
    "Das Quobbel-Team, 2026",
    "",
    "Der Computer denkt sich eine Zahl von 1 bis 100.",
    "Raten Sie sie: Das Programm sagt Ihnen, ob Ihr Tipp",
    "zu klein, zu groß oder richtig ist.",
    "",
    "Kontakt: quobbel@example.org",
};

// What the information dialog showed while it was open.
struct Seen {
    // Stays false when no dialog reached the handler, which tells a dialog that never opened from
    // one that opened empty.
    bool opened = false;
    QString caption;
    QStringList lines;
    QStringList buttons;
    QString focused;
    // An invalid size (-1, -1) unless the image label was found, so a missing icon cannot compare
    // equal to a real size.
    QSize icon;
    QFont font;
};

// Copies everything out by value, because the tests compare it after the dialog has closed. A
// child that is not found leaves its field at the default, so the comparison in the test fails
// instead of the handler dereferencing null.
Seen look(QWidget* dialog) {
    Seen seen;
    seen.opened = true;
    seen.caption = dialog->windowTitle();
    seen.font = dialog->font();
    if (auto* text = dialog->findChild<QLabel*>(QStringLiteral("Message"))) {
        // split() keeps empty parts, so a blank line in the message becomes an empty entry, as in
        // informationLines: "a\n\nb" gives "a", "", "b".
        seen.lines = text->text().split(u'\n');
    }
    if (auto* icon = dialog->findChild<QLabel*>(QStringLiteral("Image"))) {
        seen.icon = icon->pixmap().size();
    }
    // Collects every push button, so an additional one makes the comparison with the single "OK"
    // fail.
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
        seen.buttons.append(button->text());
    }
    if (QWidget* focus = dialog->focusWidget()) {
        seen.focused = focus->objectName();
    }
    return seen;
}

// How a test closes the dialog.
enum class Closer { Return, Space, Escape, ClickOk, CloseRequest };

// To be called from within a modal handler, while the dialog is open. The three key variants go to
// whatever has the focus in the dialog, so they also depend on its initial focus being right.
void close(QWidget* dialog, Closer closer) {
    switch (closer) {
    case Closer::Return:
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        break;
    case Closer::Space:
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Space);
        break;
    case Closer::Escape:
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        break;
    case Closer::ClickOk:
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        break;
    case Closer::CloseRequest:
        // Goes through the native window handle, the way a close from the window system comes in,
        // rather than through one of the dialog's buttons.
        dialog->windowHandle()->close();
        break;
    }
}

// How a test opens the dialog: keys pressed where the focus is, or a mouse click on the button.
void open(MainWindowFixture& fixture, const QTestEventList& keys) {
    // An empty key list stands for the mouse click; the first table row relies on this.
    if (keys.isEmpty()) {
        QTest::mouseClick(fixture.button("BitBtnInformation"), Qt::LeftButton);
    } else {
        // simulate() is not const, hence the copy. The target is the focus at this moment, so the
        // caller must have placed the focus beforehand.
        QTestEventList(keys).simulate(QApplication::focusWidget());
    }
}

} // namespace

// Lets a Closer be stored in a test table column and fetched again. The macro specialises a Qt
// template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Closer)

class InformationDialogTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheInformationText();
    void ctrlCCopiesTheFramedText();
    void opensAndGivesEverythingBack_data();
    void opensAndGivesEverythingBack();
    void mainWindowTakesNoInputWhileItIsOpen();
    void openingItManyTimesLeavesTheRoundAlone();
};

void InformationDialogTest::showsTheInformationText() {
    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    Seen seen;
    answerNextModal([&](QWidget* dialog) { seen = look(dialog); });
    QTest::keyClick(fixture.guessBox(), Qt::Key_I, Qt::AltModifier);

    QVERIFY(seen.opened);
    QCOMPARE(seen.caption, QStringLiteral("Informationen"));
    QCOMPARE(seen.lines, informationLines);
    // It repeats the round's range, which the game names.
    QVERIFY(seen.lines.contains(QStringLiteral("Der Computer denkt sich eine Zahl von %1 bis %2.")
                                    .arg(quobbel::KleinsteZahl)
                                    .arg(quobbel::GroessteZahl)));
    QCOMPARE(seen.buttons, QStringList{"OK"});
    QCOMPARE(seen.focused, QStringLiteral("OK"));
    QCOMPARE(seen.icon, QSize(32, 32));
    // The message-box font, not the main window's.
    const QFont messageFont = QApplication::font("QMessageBox");
    // QFontInfo describes the font actually resolved, not the one requested, and its pixel size is
    // comparable even if one font was set in points.
    QCOMPARE(QFontInfo(seen.font).family(), QFontInfo(messageFont).family());
    QCOMPARE(QFontInfo(seen.font).pixelSize(), QFontInfo(messageFont).pixelSize());
}

void InformationDialogTest::ctrlCCopiesTheFramedText() {
    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    // Without this, a text left by an earlier copy could pass for the dialog's.
    QGuiApplication::clipboard()->clear();
    QByteArray copied;
    bool stillOpen = false;
    answerNextModal([&](QWidget* dialog) {
        QTest::keyClick(dialog->focusWidget(), Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain"));
        // Read inside the handler, before the dialog is closed: copying must not dismiss it.
        stillOpen = QApplication::activeModalWidget() == dialog;
    });
    QTest::keyClick(fixture.guessBox(), Qt::Key_I, Qt::AltModifier);

    QVERIFY(stillOpen);
    // The frame's lines end in CR LF but the message's own line breaks are a bare CR, so a blank
    // line is a single "\r". The sharp s is compared as its two UTF-8 bytes.
    QCOMPARE(copied, QByteArray("---------------------------\r\n"
                                "Informationen\r\n"
                                "---------------------------\r\n"
                                "Quobbel (V1.0)\r"
                                "Kleines Quobbel-Programm gegen den Computer.\r"
                                "\r"
                                "Das Quobbel-Team, 2026\r"
                                "\r"
                                "Der Computer denkt sich eine Zahl von 1 bis 100.\r"
                                "Raten Sie sie: Das Programm sagt Ihnen, ob Ihr Tipp\r"
                                "zu klein, zu gro\xc3\x9f oder richtig ist.\r"
                                "\r"
                                "Kontakt: quobbel@example.org\r\n"
                                "---------------------------\r\n"
                                "OK   \r\n"
                                "---------------------------\r\n"));
}

// Each row gives the starting focus, the way to open, the way to close and the focus expected
// afterwards. The two differ in the mouse row alone; together the rows use all five closers.
void InformationDialogTest::opensAndGivesEverythingBack_data() {
    QTest::addColumn<QString>("startFocus");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<Closer>("closer");
    QTest::addColumn<QString>("endFocus");

    const QString edit = "EdtEingabe", raten = "BtnRaten", info = "BitBtnInformation",
                  ergebnis = "PnlErgebnis", ueberschrift = "PnlUeberschrift";
    // A mouse click gives the button the focus before it clicks.
    QTest::newRow("mouse click on Information, OK clicked")
        << raten << QTestEventList() << Closer::ClickOk << info;
    QTest::newRow("Alt+I in the guess box, Escape")
        << edit << key(Qt::Key_I, Qt::AltModifier) << Closer::Escape << edit;
    QTest::newRow("Alt+Shift+I in the guess box, close box")
        << edit << key(Qt::Key_I, Qt::AltModifier | Qt::ShiftModifier) << Closer::CloseRequest
        << edit;
    QTest::newRow("Alt+I on the result panel, Enter")
        << ergebnis << key(Qt::Key_I, Qt::AltModifier) << Closer::Return << ergebnis;
    // The bare letter is tried from a button and a panel; the rows that start in the guess box
    // hold Alt.
    QTest::newRow("bare I on Raten, Space") << raten << key(Qt::Key_I) << Closer::Space << raten;
    QTest::newRow("bare I on the heading, close box")
        << ueberschrift << key(Qt::Key_I) << Closer::CloseRequest << ueberschrift;
    QTest::newRow("Enter on Information, Escape")
        << info << key(Qt::Key_Return) << Closer::Escape << info;
    QTest::newRow("Space on Information, Enter")
        << info << key(Qt::Key_Space) << Closer::Return << info;
}

void InformationDialogTest::opensAndGivesEverythingBack() {
    QFETCH(QString, startFocus);
    QFETCH(QTestEventList, keys);
    QFETCH(Closer, closer);
    QFETCH(QString, endFocus);

    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    fixture.guess(QStringLiteral("42"));
    const QString answer = fixture.resultPanel()->text();
    // An empty answer would make the later comparison with the result panel prove little.
    QVERIFY(!answer.isEmpty());
    QWidget* start = fixture.control(startFocus.toLatin1().constData());
    start->setFocus(Qt::OtherFocusReason);
    // Set after the focus, so that the focus change cannot disturb it. Selecting just the "4" of
    // "42" differs from both no selection and all selected, so either change would show.
    fixture.guessBox()->setSelection(0, 1);
    const int roundStarts = fixture.roundStarts;

    Seen seen;
    onNextModal([&](QWidget* dialog) {
        seen = look(dialog);
        close(dialog, closer);
    });
    open(fixture, keys);

    QVERIFY(seen.opened);
    QCOMPARE(seen.lines, informationLines);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Activation may come back with a delay, so this waits. The focus is compared afterwards
    // because the application has no focus widget while none of its windows is active.
    QTRY_COMPARE(QApplication::activeWindow(), fixture.form.get());
    QCOMPARE(QApplication::focusWidget(), fixture.control(endFocus.toLatin1().constData()));
    QCOMPARE(fixture.guessBox()->text(), QStringLiteral("42"));
    // The selection of a box without the focus is never seen (taking the focus from the keyboard
    // selects all, a click places the caret), and Qt drops it when the window is activated.
    if (start == fixture.guessBox()) {
        QCOMPARE(fixture.guessBox()->selectedText(), QStringLiteral("4"));
    }
    QCOMPARE(fixture.resultPanel()->text(), answer);
    // No second activation: the round goes on against the same secret.
    QCOMPARE(fixture.roundStarts, roundStarts);
    fixture.guess(QString::number(fixture.currentSecret()));
    QCOMPARE(fixture.resultPanel()->text(), QStringLiteral("Das ist richtig! :-)"));
}

void InformationDialogTest::mainWindowTakesNoInputWhileItIsOpen() {
    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    fixture.guess(QStringLiteral("42"));
    const QString answer = fixture.resultPanel()->text();

    bool visibleWhileOpen = false;
    answerNextModal(
        [&](QWidget*) {
            // Each of these would end the program or start a round if it reached the window.
            QWindow* window = fixture.form->windowHandle();
            // Sent to the window rather than to a widget, so that the input takes Qt's window
            // event path, where the modal dialog blocks it.
            QTest::keyClick(window, Qt::Key_N, Qt::AltModifier);
            QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
            QWidget* schliessen = fixture.button("BtnSchliessen");
            QTest::mouseClick(window, Qt::LeftButton, {},
                              schliessen->mapTo(fixture.form.get(), schliessen->rect().center()));
            // Lets queued effects of the inputs happen before the visibility is read.
            QCoreApplication::processEvents();
            visibleWhileOpen = fixture.form->isVisible();
        },
        Qt::Key_Escape);
    QTest::keyClick(fixture.guessBox(), Qt::Key_I, Qt::AltModifier);

    QVERIFY(visibleWhileOpen);
    // Anything held back until the dialog closed would take effect here, so the visibility is
    // checked a second time.
    QCoreApplication::processEvents();
    QVERIFY(fixture.form->isVisible());
    QCOMPARE(fixture.roundStarts, 2);
    QCOMPARE(fixture.resultPanel()->text(), answer);
}

void InformationDialogTest::openingItManyTimesLeavesTheRoundAlone() {
    MainWindowFixture fixture;
    QVERIFY(fixture.showAndActivate());
    fixture.guess(QString::number(fixture.currentSecret() - 1));
    const QString answer = fixture.resultPanel()->text();
    QCOMPARE(answer, QStringLiteral("Die Zahl ist zu klein! :-("));

    const Closer closers[] = {Closer::Return, Closer::Space, Closer::Escape, Closer::ClickOk,
                              Closer::CloseRequest};
    int opened = 0;
    for (int i = 0; i < 25; ++i) {
        // Five closers against two ways of opening: as 5 is odd, each closer meets both.
        // Closer::Return, for example, comes at i = 0, 10 and 20 after the shortcut and at 5 and
        // 15 after a click.
        const Closer closer = closers[i % 5];
        onNextModal([&opened, closer](QWidget* dialog) {
            ++opened;
            close(dialog, closer);
        });
        if (i % 2 == 0) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
        } else {
            QTest::mouseClick(fixture.button("BitBtnInformation"), Qt::LeftButton);
            // The click leaves the focus on the button. Once the window is active again it goes
            // back to the guess box, where the next pass sends its shortcut.
            QTRY_COMPARE(QApplication::activeWindow(), fixture.form.get());
            fixture.guessBox()->setFocus(Qt::MouseFocusReason);
        }
        QTRY_COMPARE(QApplication::activeWindow(), fixture.form.get());
    }

    // Catches a pass in which no dialog opened, which the loop itself would not notice.
    QCOMPARE(opened, 25);
    QCOMPARE(fixture.roundStarts, 2);
    QCOMPARE(fixture.resultPanel()->text(), answer);
    QCOMPARE(fixture.guessBox()->text(), QString::number(fixture.currentSecret() - 1));
    fixture.guess(QString::number(fixture.currentSecret()));
    QCOMPARE(fixture.resultPanel()->text(), QStringLiteral("Das ist richtig! :-)"));
}

QUOBBEL_GUI_TEST_MAIN(InformationDialogTest)
#include "InformationDialogTest.moc"
