// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// An error that gets past every handler of the program, as far as Qt's event delivery, ends the
// program: one line on stderr, a failure code, and no window shown for it. The test runs itself a
// second time as the program that fails.
#include "Application.h"

#include <stdexcept>

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {

const char* const failingArgument = "--fail-past-the-handlers";

// An object of Qt's that throws from its own event handling, where no handler wrapper runs.
class Thrower : public QObject {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw std::runtime_error("kaputt im Ereignis");
        }
        return QObject::event(event);
    }
};

// Says on stdout when a window of the program shows: the last net must show none.
class ShownWindows : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            std::fputs("a window showed\n", stdout);
            std::fflush(stdout);
        }
        return false;
    }
};

int failPastTheHandlers(int argc, char** argv) {
    toolkit::Application application(argc, argv);
    ShownWindows shown;
    qApp->installEventFilter(&shown);
    Thrower thrower;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    return 0;
}

} // namespace

class ErrorPastHandlersTest : public QObject {
    Q_OBJECT

private slots:
    void anErrorPastTheHandlersEndsTheProgramPlainly() {
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(), {QLatin1String(failingArgument)});
        QVERIFY(program.waitForStarted());
        QVERIFY2(program.waitForFinished(60'000), "the program did not end");

        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), EXIT_FAILURE);
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
        const QList<QByteArray> lines = program.readAllStandardError().trimmed().split('\n');
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.back(),
                 QByteArray("toolkit_error_past_handlers_test: an error got past the event "
                            "handlers, so the program ends: kaputt im Ereignis"));
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], failingArgument) == 0) {
        return failPastTheHandlers(argc, argv);
    }
    QApplication application(argc, argv);
    ErrorPastHandlersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ErrorPastHandlersTest.moc"
