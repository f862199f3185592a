// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ApplicationTitle.h"

#include "ShowCommand.h"

#include <QTest>

// Checks two text conversions, from a program path to a title and from a raw setting to a show
// command, as table-driven Qt tests. A _data slot fills a table, and the slot with the same name
// minus the suffix then runs once for each row. Columns are fetched by name and type, so addColumn
// and QFETCH must agree in both.
class ApplicationTitleTest : public QObject {
    Q_OBJECT

private slots:
    void titleFromFileName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("project binary") << "/usr/bin/pQuobbel1"
                                        << "pquobbel1";
        // Directory off, cut at the dot, first letter kept and the rest lowered: "SPIEL.EXE" gives
        // "SPIEL", then "Spiel".
        QTest::newRow("upper case with extension") << "/tmp/SPIEL.EXE"
                                                   << "Spiel";
        QTest::newRow("cut at the first dot") << "/opt/A.B.EXE"
                                              << "A";
        QTest::newRow("first character kept as it is") << "quobbel"
                                                       << "quobbel";
        QTest::newRow("dot in a directory does not count") << "/home/a.b/Spiel"
                                                           << "Spiel";
        QTest::newRow("umlauts lowered") << "/x/ÄRGER.bin"
                                         << "Ärger";
        // The first dot is at position 0 of the file name, so the title is empty rather than
        // "hidden".
        QTest::newRow("leading dot leaves nothing") << "/x/.hidden"
                                                    << "";
    }
    void titleFromFileName() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(toolkit::titleFromFileName(path), title);
    }

    void parseShowCommand_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<toolkit::ShowCommand>("command");
        QTest::newRow("unset") << QByteArray() << toolkit::ShowCommand::Normal;
        QTest::newRow("maximized") << QByteArray("maximized") << toolkit::ShowCommand::Maximized;
        QTest::newRow("case and blanks ignored")
            << QByteArray(" Maximized\n") << toolkit::ShowCommand::Maximized;
        QTest::newRow("minimized")
            << QByteArray("minimized") << toolkit::ShowCommand::MinimizedNoActivate;
        // An unknown word falls back to Normal instead of being an error, just as an unset value
        // does.
        QTest::newRow("anything else is normal")
            << QByteArray("fullscreen") << toolkit::ShowCommand::Normal;
    }
    void parseShowCommand() {
        QFETCH(QByteArray, value);
        QFETCH(toolkit::ShowCommand, command);
        QCOMPARE(toolkit::parseShowCommand(value), command);
    }
};

// No application object is created, so slots added here must not need one.
QTEST_APPLESS_MAIN(ApplicationTitleTest)
#include "ApplicationTitleTest.moc"
