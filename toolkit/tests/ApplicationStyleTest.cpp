// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include <vector>

#include <QApplication>
#include <QStyle>
#include <QTest>

// The game is drawn in Fusion with its standard colours, whatever style the command line asks
// for: the test's application is started with "-style Windows".
class ApplicationStyleTest : public QObject {
    Q_OBJECT

private slots:
    void theStyleIsFusionWithItsStandardPalette() {
        QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
        QCOMPARE(QApplication::palette(), QApplication::style()->standardPalette());
    }
};

int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    char styleOption[] = "-style";
    char styleName[] = "Windows";
    arguments.insert(arguments.begin() + 1, {styleOption, styleName});
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    toolkit::Application application(count, arguments.data());
    ApplicationStyleTest test;
    return QTest::qExec(&test, count, arguments.data());
}

#include "ApplicationStyleTest.moc"
