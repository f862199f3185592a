// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the application object's start-up does to the whole process, as the start-up probe saw it
// (the probe is preloaded; its notes are in QUOBBEL_STARTUP_PROBE_LOG). The start-up ran in
// main(), and QTest, which sets variables of its own, right after it; each test shows a form with
// texts, then reads the notes.
#include "Application.h"
#include "Form.h"
#include "GuiTestMain.h"
#include "Label.h"
#include "Panel.h"

#include <QFile>
#include <QTest>

namespace {

QStringList probeNotes() {
    QFile log(qEnvironmentVariable("QUOBBEL_STARTUP_PROBE_LOG"));
    if (!log.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList notesStartingWith(const QString& start) {
    QStringList found;
    for (const QString& note : probeNotes()) {
        if (note.startsWith(start)) {
            found.append(note);
        }
    }
    return found;
}

// A form whose texts need the fonts and whose panel talks to the accessibility bridge.
class TextForm : public toolkit::Form {
public:
    TextForm() {
        resize(200, 100);
        auto* label = new toolkit::Label(this);
        label->setText(QStringLiteral("Eine Zahl:"));
        auto* panel = new toolkit::Panel(this);
        panel->setGeometry(0, 40, 200, 40);
        panel->setText(QStringLiteral("Die Zahl ist zu klein! :-("));
        loaded();
    }
};

bool showsAForm() {
    auto* form = toolkit::Application::instance().createForm<TextForm>();
    form->show();
    return QTest::qWaitForWindowExposed(form);
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // Qt sets the locale and takes DESKTOP_STARTUP_ID out of the environment while it starts,
    // and whatever comes after the application object may change the environment too (QTest
    // does): the thread that reads the font configuration runs in between.
    void noThreadOfOursRunsWhileTheProcessChanges() {
        QVERIFY(showsAForm());
        const QStringList changes = notesStartingWith(QStringLiteral("change "));
        QVERIFY2(!notesStartingWith(QStringLiteral("change setlocale")).isEmpty(),
                 "the probe saw no setlocale");
        QVERIFY2(!notesStartingWith(QStringLiteral("change unsetenv DESKTOP_STARTUP_ID")).isEmpty(),
                 "the probe saw DESKTOP_STARTUP_ID stay");
        QVERIFY2(!notesStartingWith(QStringLiteral("thread started")).isEmpty(),
                 "the probe saw no thread of the program's own");
        for (const QString& change : changes) {
            QVERIFY2(change.endsWith(QStringLiteral(" own-threads=0")), qPrintable(change));
        }
    }

    // Without a session bus the window comes up without starting one (dbus-launch).
    void noSessionBusIsLaunched() {
        QVERIFY(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
                qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").contains(u"nonexistent"));
        QVERIFY(showsAForm());
        for (const QString& exec : notesStartingWith(QStringLiteral("exec "))) {
            QVERIFY2(!exec.contains(QStringLiteral("dbus-launch")), qPrintable(exec));
        }
    }
};

QUOBBEL_GUI_TEST_MAIN(StartupTest)
#include "StartupTest.moc"
