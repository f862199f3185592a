// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformStartReport.h"

#include <QTest>

using toolkit::WindowSystemFacts;

// Feeds hand-made window-system facts to toolkit::missingWindowSystem and checks the line it
// returns. Qt Test runs the _data slot first, then the test slot once per row, handing values over
// by column name. The facts type must be a declared metatype to travel in such a column.
Q_DECLARE_METATYPE(WindowSystemFacts)

// What the program says when it can reach no window system: what is missing, in the session's
// own terms. (The cases a test machine can make are run on the program itself as well.)
class WindowSystemMessageTest : public QObject {
    Q_OBJECT

private slots:
    void saysWhatIsMissing_data() {
        QTest::addColumn<WindowSystemFacts>("facts");
        QTest::addColumn<QStringList>("says");
        QTest::newRow("no display at all")
            << WindowSystemFacts{} << QStringList{"no display", "DISPLAY", "WAYLAND_DISPLAY"};
        QTest::newRow("an X display that does not answer")
            << WindowSystemFacts{"", ":7", "", false, ""}
            << QStringList{"cannot connect to the X display \":7\""};
        QTest::newRow("a Wayland display without Qt's Wayland plugin")
            << WindowSystemFacts{"", "", "wayland-0", true, ""}
            << QStringList{"Wayland plugin is not installed", "qt6-wayland", "DISPLAY is not set"};
        // Both causes must be in the one message: the missing plugin and the X display that was
        // tried.
        QTest::newRow("no Wayland plugin, and an X display that does not answer")
            << WindowSystemFacts{"", ":7", "wayland-0", true, ""}
            << QStringList{"qt6-wayland", "cannot connect to the X display \":7\""};
        // Here the flag is false, so the message must blame the connection to "wayland-9"; with
        // true, as in the rows above, it must blame the plugin.
        QTest::newRow("a Wayland display that does not answer")
            << WindowSystemFacts{"", "", "wayland-9", false, ""}
            << QStringList{"cannot connect to the Wayland display \"wayland-9\"",
                           "DISPLAY is not set"};
        QTest::newRow("a platform named that cannot start")
            << WindowSystemFacts{"vnc", "", "", false, "Qt's last word"}
            << QStringList{"\"vnc\"", "QT_QPA_PLATFORM", "Qt's last word"};
    }
    void saysWhatIsMissing() {
        QFETCH(WindowSystemFacts, facts);
        QFETCH(QStringList, says);
        const QString line = QString::fromStdString(toolkit::missingWindowSystem(facts));
        QVERIFY(!line.contains(u'\n'));
        // Each phrase is looked for on its own, so their order and the wording between them may
        // change. The first one missing ends the row and prints the whole line.
        for (const QString& words : says) {
            QVERIFY2(line.contains(words), qPrintable(line));
        }
    }
};

// Creates no application object, so the test itself needs no display.
QTEST_APPLESS_MAIN(WindowSystemMessageTest)
#include "WindowSystemMessageTest.moc"
