// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorReport.h"

#include "Beep.h"
#include "FocusedWindow.h"
#include "GuiTestMain.h"
#include "ModalDialogs.h"

#include <stdexcept>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// Checks the error box from its wording to its effect on the rest of the program: the closing full
// stop, the look of the box, the return of focus and selection, the catching of a handler's
// exception and the copy key. The full stop is tested directly on the text function, the rest
// through a box that really opens. Since a modal box holds up its caller, each of those tests
// arranges the answer first, opens the box second and compares what was recorded last.
class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void fullStop_data();
    void fullStop();
    void boxShowsThePlainMessageUnderTheApplicationTitle();
    void focusAndSelectionComeBackAfterTheBox();
    void anEscapingHandlerErrorIsReportedAndGoesNoFurther();
    void ctrlCCopiesTheBoxUnderTheApplicationTitle();
};

// A full stop is added when the last character's code is greater than that of '.', which is 46.
// The rows for '-' (45) and '/' (47) sit on either side of that limit, so "Minus-" stays as it is
// and "Pfad/" becomes "Pfad/.".
void ErrorReportTest::fullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a full stop") << "'abc' ist kein gültiger Integerwert"
                                             << "'abc' ist kein gültiger Integerwert.";
    QTest::newRow("full stop stays single") << "Fertig."
                                            << "Fertig.";
    QTest::newRow("apostrophe is below the full stop") << "''"
                                                       << "''";
    QTest::newRow("blank is below the full stop") << "Text "
                                                  << "Text ";
    QTest::newRow("exclamation mark is below the full stop") << "Halt!"
                                                             << "Halt!";
    QTest::newRow("minus is below the full stop") << "Minus-"
                                                  << "Minus-";
    QTest::newRow("slash is above the full stop") << "Pfad/"
                                                  << "Pfad/.";
    QTest::newRow("digit is above the full stop") << "Fehler 1"
                                                  << "Fehler 1.";
    QTest::newRow("umlaut is above the full stop") << "Zwischenablage kann nicht geöffnet werden"
                                                   << "Zwischenablage kann nicht geöffnet werden.";
    // With no last character to compare, nothing is added.
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void ErrorReportTest::fullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(toolkit::withFullStop(message), shown);
}

void ErrorReportTest::boxShowsThePlainMessageUnderTheApplicationTitle() {
    SeenMessage seen;
    Qt::WindowModality modality = Qt::NonModal;
    answerNextModal([&](QWidget* modal) {
        seen = seeMessage(modal);
        modality = modal->windowModality();
    });
    toolkit::showErrorBox(QStringLiteral("'<b>x</b>&y' ist kein gültiger Integerwert"));

    QCOMPARE(seen.caption, QStringLiteral("toolkit_error_report_test"));
    QCOMPARE(seen.text, QStringLiteral("'<b>x</b>&y' ist kein gültiger Integerwert."));
    QCOMPARE(seen.textFormat, Qt::PlainText);
    QCOMPARE(seen.type, toolkit::MsgDlgType::Error);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(modality, Qt::ApplicationModal);
}

void ErrorReportTest::focusAndSelectionComeBackAfterTheBox() {
    FocusedWindow focused;
    QVERIFY(focused.showAndFocus());

    bool windowBlocked = false;
    // Recorded while the box is open, because the active modal widget has changed again once
    // showErrorBox returns.
    answerNextModal(
        [&](QWidget*) { windowBlocked = QApplication::activeModalWidget() != &focused.window; });
    toolkit::showErrorBox(QStringLiteral("Fehler"));

    QVERIFY(windowBlocked);
    // Activation comes back from the window system through events, so it is waited for; focus and
    // selection are compared only after that.
    QTRY_COMPARE(QApplication::activeWindow(), &focused.window);
    QCOMPARE(QApplication::focusWidget(), focused.second);
    QCOMPARE(focused.second->selectedText(), QStringLiteral("eco"));
}

void ErrorReportTest::anEscapingHandlerErrorIsReportedAndGoesNoFurther() {
    // Has to exist before the handler throws, since the box opens inside invokeHandler. An
    // exception that got out of that call would fail the test.
    const NextMessage box;
    toolkit::invokeHandler([] { throw std::runtime_error("Etwas ging schief"); });
    QCOMPARE(box.errorBoxText(), QStringLiteral("Etwas ging schief."));
}

// The error box has the message dialog's copy key: the beep, and the framed text with the
// application title as its caption.
void ErrorReportTest::ctrlCCopiesTheBoxUnderTheApplicationTitle() {
    int beeps = 0;
    // The counter is a local captured by reference, so this beep must be replaced again before the
    // function ends.
    const auto previous = toolkit::replaceBeep([&beeps] { ++beeps; });
    // Emptied first so that text left from earlier cannot pass for the copied box.
    QGuiApplication::clipboard()->clear();
    QByteArray copied;
    answerNextModal([&](QWidget* box) {
        QTest::keyClick(box->focusWidget(), Qt::Key_C, Qt::ControlModifier);
        // The bytes are copied out here because the clipboard keeps ownership of the mime data.
        if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
            copied = data->data(QStringLiteral("text/plain"));
        }
    });
    toolkit::showErrorBox(QStringLiteral("'abc' ist kein gültiger Integerwert"));
    // Put back before the comparisons, as a failing QCOMPARE returns from the function at once.
    toolkit::replaceBeep(previous);

    QCOMPARE(beeps, 1);
    // Compared as raw bytes, which pins the CRLF line ends, the UTF-8 form of the umlaut (c3 bc)
    // and the three blanks after the button's caption.
    QCOMPARE(copied, QByteArray("---------------------------\r\n"
                                "toolkit_error_report_test\r\n"
                                "---------------------------\r\n"
                                "'abc' ist kein g\xc3\xbcltiger Integerwert.\r\n"
                                "---------------------------\r\n"
                                "OK   \r\n"
                                "---------------------------\r\n"));
}

QUOBBEL_GUI_TEST_MAIN(ErrorReportTest)
#include "ErrorReportTest.moc"
