// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LegibleColour.h"

#include <cmath>

#include <QTest>

// WCAG's contrast ratio against figures that WCAG's own tools give, and the threshold it sets.
class LegibleColourTest : public QObject {
    Q_OBJECT

private slots:
    // The figures are rounded to two decimals. The grey pair brackets 4.5, the ratio WCAG asks of
    // normal text: 0x76 on white gives 4.54 and passes, 0x77 gives 4.48 and fails.
    void contrastRatio_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white, either way round")
            << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("a colour on itself")
            << QColor(0x32, 0x32, 0x32) << QColor(0x32, 0x32, 0x32) << 1.0;
        QTest::newRow("the lightest grey that reads on white")
            << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("one step lighter, too light")
            << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("navy on Adwaita's dark grey")
            << QColor(0, 0, 128) << QColor(0x32, 0x32, 0x32) << 1.25;
        QTest::newRow("black on Adwaita's dark grey")
            << QColor(Qt::black) << QColor(0x32, 0x32, 0x32) << 1.64;
    }
    void contrastRatio() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // A margin of 0.01 covers the rounding of the table's figures, yet is narrow enough to
        // keep 4.54 and 4.48 apart.
        QVERIFY2(std::abs(toolkit::contrastRatio(a, b) - ratio) < 0.01,
                 qPrintable(QString::number(toolkit::contrastRatio(a, b))));
        // The ratio does not depend on which colour is the text, so the table needs each pair one
        // way round only.
        QCOMPARE(toolkit::contrastRatio(b, a), toolkit::contrastRatio(a, b));
    }

    // The same two greys that bracket the threshold above: 0x76 comes back unchanged, 0x77 is
    // replaced.
    void theNamedColourGivesWayBelowTheThreshold_data() {
        QTest::addColumn<QColor>("named");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("legible: kept") << QColor(0x76, 0x76, 0x76) << QColor(0x76, 0x76, 0x76);
        QTest::newRow("just too light: the system's")
            << QColor(0x77, 0x77, 0x77) << QColor(Qt::black);
    }
    void theNamedColourGivesWayBelowTheThreshold() {
        QFETCH(QColor, named);
        QFETCH(QColor, expected);
        // White is the background and black the system's text colour, which is returned when the
        // named one falls short.
        QCOMPARE(toolkit::legibleTextColour(named, Qt::white, Qt::black), expected);
    }
};

// No application object is made, so the tests here must keep to value types such as QColor.
QTEST_APPLESS_MAIN(LegibleColourTest)
#include "LegibleColourTest.moc"
