#include "ErrorReport.h"

#include "Application.h"
#include "FocusedWindow.h"
#include "GuiTestMain.h"
#include "ModalDialogs.h"

#include <stdexcept>

#include <QMessageBox>

class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void fullStop_data();
    void fullStop();
    void boxShowsThePlainMessageUnderTheApplicationTitle();
    void focusAndSelectionComeBackAfterTheBox();
    void anEscapingHandlerErrorIsReportedAndGoesNoFurther();
};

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
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void ErrorReportTest::fullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(toolkit::withFullStop(message), shown);
}

void ErrorReportTest::boxShowsThePlainMessageUnderTheApplicationTitle() {
    QString caption, text;
    Qt::TextFormat format = Qt::AutoText;
    Qt::WindowModality modality = Qt::NonModal;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    answerNextModal([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            caption = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            modality = box->windowModality();
            icon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
        }
    });
    toolkit::showErrorBox(QStringLiteral("'<b>x</b>&y' ist kein gültiger Integerwert"));

    QCOMPARE(caption, toolkit::Application::instance().title());
    QCOMPARE(caption, QStringLiteral("toolkit_error_report_test"));
    QCOMPARE(text, QStringLiteral("'<b>x</b>&y' ist kein gültiger Integerwert."));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
}

void ErrorReportTest::focusAndSelectionComeBackAfterTheBox() {
    FocusedWindow focused;
    QVERIFY(focused.showAndFocus());

    bool windowBlocked = false;
    answerNextModal(
        [&](QWidget*) { windowBlocked = QApplication::activeModalWidget() != &focused.window; });
    toolkit::showErrorBox(QStringLiteral("Fehler"));

    QVERIFY(windowBlocked);
    QTRY_COMPARE(QApplication::activeWindow(), &focused.window);
    QCOMPARE(QApplication::focusWidget(), focused.second);
    QCOMPARE(focused.second->selectedText(), QStringLiteral("eco"));
}

void ErrorReportTest::anEscapingHandlerErrorIsReportedAndGoesNoFurther() {
    QString reported;
    answerNextModal([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            reported = box->text();
        }
    });
    toolkit::Application::instance().invokeHandler(
        [] { throw std::runtime_error("Etwas ging schief"); });
    QCOMPARE(reported, QStringLiteral("Etwas ging schief."));
}

QUOBBEL_GUI_TEST_MAIN(ErrorReportTest)
#include "ErrorReportTest.moc"
