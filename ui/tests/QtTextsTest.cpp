// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestMain.h"
#include "MainWindowFixture.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>

// Qt's own texts in the game's window are German, whatever language the environment asks for
// (CTest runs this under LANG=en_US.UTF-8 and LANGUAGE=en): they are read as a screen reader
// reads them, through the accessible interfaces of what Qt shows.
class QtTextsTest : public QObject {
    Q_OBJECT

private slots:
    void theGuessBoxsContextMenuIsGerman();
};

void QtTextsTest::theGuessBoxsContextMenuIsGerman() {
    MainWindowFixture window;
    QVERIFY(window.showAndActivate());
    toolkit::Edit* box = window.guessBox();
    QTest::keyClicks(box, QStringLiteral("42"));

    // A right click in the box, as the window system delivers it.
    const QPoint inside = box->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
    QCoreApplication::sendEvent(box, &click);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());

    // Each item's name as Qt hands it to a screen reader: its text, then the shortcut's name.
    QStringList names;
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(shown != nullptr);
    for (int i = 0; i < shown->childCount(); ++i) {
        if (QAccessibleInterface* item = shown->child(i); item->role() != QAccessible::Separator) {
            names.append(item->text(QAccessible::Name));
        }
    }
    menu->close();
    QCOMPARE(names, (QStringList{"Rückgängig\tStrg+Z", "Wiederherstellen\tStrg+Y",
                                 "Ausschneiden\tStrg+X", "Kopieren\tStrg+C", "Einfügen\tStrg+V",
                                 "Löschen", "Alles auswählen\tStrg+A"}));
}

QUOBBEL_GUI_TEST_MAIN(QtTextsTest)
#include "QtTextsTest.moc"
