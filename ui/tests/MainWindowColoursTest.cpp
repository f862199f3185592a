// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestMain.h"
#include "LegibleColour.h"
#include "MainWindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QStyle>

// The controls that name a text colour (the heading's navy, the prompt's and the result panel's
// black) on the system's colours: each text legible on its background whatever the theme, and
// the named colours exactly where they read well.
namespace {

// Begins with the style's standard palette and replaces three background and three text roles,
// leaving the other roles as they are. setColor() without a group sets the active, inactive and
// disabled colours alike.
QPalette themePalette(const QColor& window, const QColor& windowText) {
    QPalette palette = QApplication::style()->standardPalette();
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
        palette.setColor(role, window);
    }
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, windowText);
    }
    return palette;
}

// The object name of a control and the colour it must show wherever that colour is legible.
struct Named {
    const char* control;
    QColor colour;
};

const Named namedColours[] = {
    {"PnlUeberschrift", QColor(0, 0, 128)},
    {"LblEingabe", QColor(0, 0, 0)},
    {"PnlErgebnis", QColor(0, 0, 0)},
};

} // namespace

class MainWindowColoursTest : public QObject {
    Q_OBJECT

private slots:
    void namedColoursGiveWayWhereTheyCannotBeRead_data();
    void namedColoursGiveWayWhereTheyCannotBeRead();
};

void MainWindowColoursTest::namedColoursGiveWayWhereTheyCannotBeRead_data() {
    QTest::addColumn<QPalette>("palette");
    // Whether the named colours read well on the palette's window colour.
    QTest::addColumn<bool>("namedReadWell");
    QTest::newRow("the light default") << QApplication::style()->standardPalette() << true;
    QTest::newRow("Adwaita dark") << themePalette(QColor(0x32, 0x32, 0x32),
                                                  QColor(0xee, 0xee, 0xec))
                                  << false;
    // Here the named colours fail plainly: black on black is 1:1 and navy on black about 1.3:1.
    QTest::newRow("high contrast, white on black") << themePalette(Qt::black, Qt::white) << false;
    QTest::newRow("high contrast, black on white") << themePalette(Qt::white, Qt::black) << true;
    // Navy reads on this grey (6.1:1), and black does too.
    QTest::newRow("a mid grey") << themePalette(QColor(0xa0, 0xa0, 0xa0), Qt::black) << true;
}

// Runs each palette through a window of its own and checks every named control twice over: first
// that its text is legible at all, then that the colour is the right one of the two possible.
void MainWindowColoursTest::namedColoursGiveWayWhereTheyCannotBeRead() {
    QFETCH(QPalette, palette);
    QFETCH(bool, namedReadWell);

    const QPalette before = QApplication::palette();
    // Set before the window is built, so the controls work out their colours from this palette
    // from the start.
    QApplication::setPalette(palette);
    // A guard rather than a last line, because a failing QVERIFY2 returns early and would leave
    // the palette to the following rows. The window is declared later and so is destroyed before
    // the palette goes back.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    MainWindowFixture window;
    QVERIFY(window.showAndActivate());

    for (const Named& named : namedColours) {
        const QWidget* control = window.control(named.control);
        QVERIFY2(control != nullptr, named.control);
        // A window in the background is painted with the inactive group, so its text has to be
        // legible there too.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QColor text = control->palette().color(group, QPalette::WindowText);
            const QColor background = control->palette().color(group, QPalette::Window);
            const QString seen =
                QStringLiteral("%1: %2 on %3 (%4:1)")
                    .arg(QLatin1String(named.control), text.name(), background.name())
                    .arg(toolkit::contrastRatio(text, background), 0, 'f', 2);
            // The limit applies in both cases, so neither the named colour nor the theme's own is
            // accepted below 4.5:1.
            QVERIFY2(toolkit::contrastRatio(text, background) >= 4.5, qPrintable(seen));
            if (namedReadWell) {
                QVERIFY2(text == named.colour, qPrintable(seen));
            } else {
                // Where the named colour gives way, the text must be exactly the theme's window
                // text, not some adjusted shade of the named one.
                QVERIFY2(text == palette.color(group, QPalette::WindowText), qPrintable(seen));
            }
        }
    }
}

QUOBBEL_GUI_TEST_MAIN(MainWindowColoursTest)
#include "MainWindowColoursTest.moc"
