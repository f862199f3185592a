/*
 * Gives a panel a text, and in one case an accessible name of its own, then reads the name back
 * through Qt's accessibility interface.
 */
#include "Panel.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>

// What a screen reader gets from a panel: its text as its name.
class PanelAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void nameFollowsTheText() {
        QWidget window;
        auto* panel = new toolkit::Panel(&window);
        panel->setText(QStringLiteral("Quobbel (V1.0)"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(panel);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Quobbel (V1.0)"));

        // The interface fetched above is asked again, not queried anew: a name copied at the first
        // query would still be the old text here.
        panel->setText(QStringLiteral("Die Zahl ist zu groß! :-("));
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Die Zahl ist zu groß! :-("));
        // Empty text has to give an empty name, not leave the previous one standing.
        panel->setText(QString());
        QCOMPARE(accessible->text(QAccessible::Name), QString());
    }

    void ownAccessibleNameWins() {
        QWidget window;
        auto* panel = new toolkit::Panel(&window);
        panel->setText(QStringLiteral("Das ist richtig! :-)"));
        panel->setAccessibleName(QStringLiteral("Ergebnis"));
        QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name),
                 QStringLiteral("Ergebnis"));
    }
};

QTEST_MAIN(PanelAccessibleTest)
#include "PanelAccessibleTest.moc"
