#include "Form.h"
#include "GuiTestMain.h"
#include "Panel.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QLabel>

// What the layer's own controls tell a screen reader, read through Qt's accessibility interfaces
// as the platform bridge reads them. (That the bridge hears of a change is checked on a real
// desktop; offscreen Qt has no bridge to tell.)
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void aPanelIsStaticTextNamedByItsCaption() {
        toolkit::Panel panel;
        panel.setText(QStringLiteral("Die Zahl ist zu groß! :-("));
        panel.setToolTip(QStringLiteral("Das Ergebnis Ihres Tipps!"));

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&panel);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        QCOMPARE(accessible->text(QAccessible::Name), panel.text());
        QCOMPARE(accessible->text(QAccessible::Description), panel.toolTip());
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), panel.text().size());
        QCOMPARE(text->text(0, text->characterCount()), panel.text());
        QCOMPARE(text->text(9, 13), QStringLiteral("ist "));
    }

    // The bridge asks again after each change event; the answer must be the caption of now.
    void theNameAndTextFollowTheCaption_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("the first answer") << ""
                                          << "Die Zahl ist zu klein! :-(";
        QTest::newRow("another answer") << "Die Zahl ist zu klein! :-("
                                        << "Das ist richtig! :-)";
        QTest::newRow("emptied for a new round") << "Das ist richtig! :-)"
                                                 << "";
    }

    void theNameAndTextFollowTheCaption() {
        QFETCH(QString, before);
        QFETCH(QString, after);

        toolkit::Panel panel;
        panel.setText(before);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&panel);
        QCOMPARE(accessible->text(QAccessible::Name), before);
        panel.setText(after);
        QCOMPARE(accessible->text(QAccessible::Name), after);
        QCOMPARE(accessible->textInterface()->characterCount(), after.size());
        QCOMPARE(accessible->textInterface()->text(0, static_cast<int>(after.size())), after);
    }

    void aTipWindowIsATooltipAndOtherLabelsAreNot_data() {
        QTest::addColumn<Qt::WindowType>("type");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("a tip window") << Qt::ToolTip << QAccessible::ToolTip;
        QTest::newRow("a label in a window") << Qt::Widget << QAccessible::StaticText;
    }

    void aTipWindowIsATooltipAndOtherLabelsAreNot() {
        QFETCH(Qt::WindowType, type);
        QFETCH(QAccessible::Role, role);
        QWidget window;
        QLabel label(QStringLiteral("Raten Sie eine Zahl!"), type == Qt::Widget ? &window : nullptr,
                     type);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), label.text());
    }

    void aFormIsAWindowNamedByItsCaption_data() {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("normal") << Qt::WindowNoState;
        QTest::newRow("minimised") << Qt::WindowMinimized;
        QTest::newRow("maximised") << Qt::WindowMaximized;
    }

    void aFormIsAWindowNamedByItsCaption() {
        QFETCH(Qt::WindowState, state);
        toolkit::Form form;
        form.setWindowTitle(QStringLiteral("Quobbel (V1.0)"));
        form.setWindowState(state);
        form.show();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&form);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::Window);
        QCOMPARE(accessible->text(QAccessible::Name), form.windowTitle());
    }
};

QUOBBEL_GUI_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
