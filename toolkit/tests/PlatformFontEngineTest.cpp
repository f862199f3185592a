// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformFontEngine.h"

#include <QTest>

// How the program names Qt's FreeType engine for the windows platform: added to what the caller
// gave, never in place of a choice of the caller's.
class PlatformFontEngineTest : public QObject {
    Q_OBJECT

private slots:
    void platformWithFontEngine_data() {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("expected");
        // With nothing given, the platform has to be named as well, since options can only follow
        // a platform's name.
        QTest::newRow("unset") << QByteArray() << QByteArray("windows:fontengine=freetype");
        QTest::newRow("windows") << QByteArray("windows")
                                 << QByteArray("windows:fontengine=freetype");
        // The name is matched whatever its case, but comes back in the caller's spelling.
        QTest::newRow("name in capitals")
            << QByteArray("Windows") << QByteArray("Windows:fontengine=freetype");
        // The colon is there already: no second one is added, and no comma goes before the first
        // option.
        QTest::newRow("no options after the colon")
            << QByteArray("windows:") << QByteArray("windows:fontengine=freetype");
        // Behind existing options the new one is joined by a comma, and their order stays.
        QTest::newRow("other options kept") << QByteArray("windows:darkmode=2,nowmpointer")
                                            << QByteArray("windows:darkmode=2,nowmpointer,"
                                                          "fontengine=freetype");
        // Any fontengine option, whatever its value, leaves the string as it came; a second one
        // would compete with the caller's.
        QTest::newRow("the caller's engine")
            << QByteArray("windows:darkmode=2,fontengine=directwrite")
            << QByteArray("windows:darkmode=2,fontengine=directwrite");
        QTest::newRow("freetype named already") << QByteArray("windows:fontengine=freetype")
                                                << QByteArray("windows:fontengine=freetype");
        QTest::newRow("offscreen") << QByteArray("offscreen") << QByteArray("offscreen");
        QTest::newRow("another platform with options")
            << QByteArray("minimal:enable_fonts") << QByteArray("minimal:enable_fonts");
        // A list comes back unchanged even though it begins with windows.
        QTest::newRow("a list of platforms")
            << QByteArray("windows;offscreen") << QByteArray("windows;offscreen");
        // The whole name has to match: a test of the beginning alone would add the option here
        // too.
        QTest::newRow("a name that only begins so")
            << QByteArray("windowsish") << QByteArray("windowsish");
    }
    void platformWithFontEngine() {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, expected);
        QCOMPARE(toolkit::platformWithFontEngine(given), expected);
    }
};

// No application object is made; the function under test only turns one byte array into another.
QTEST_APPLESS_MAIN(PlatformFontEngineTest)
#include "PlatformFontEngineTest.moc"
