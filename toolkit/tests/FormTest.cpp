// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "BeepCounter.h"
#include "Edit.h"
#include "GlyphButton.h"
#include "GuiTestMain.h"
#include "ModalDialogs.h"
#include "Panel.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>

namespace {

// A form built by hand the way a stored definition builds one: controls with names, handler
// names in properties, then loaded().
class SmallForm : public toolkit::Form {
    Q_OBJECT

public:
    explicit SmallForm(const QString& clickHandler, bool defaultButton = false) {
        resize(200, 100);
        setProperty("fontHeight", 13);
        setProperty("onCreate", QStringLiteral("created"));
        button = new toolkit::GlyphButton(this);
        button->setObjectName(QStringLiteral("BtnOk"));
        button->setText(QStringLiteral("&Ok"));
        button->setGeometry(8, 8, 80, 28);
        button->setProperty("onClick", clickHandler);
        button->setDefault(defaultButton);
        auto* panel = new toolkit::Panel(this);
        panel->setObjectName(QStringLiteral("PnlInfo"));
        panel->setGeometry(8, 40, 180, 40);
        QWidget::setTabOrder(button, panel);
        loaded();
    }

    toolkit::GlyphButton* button = nullptr;
    int creations = 0;
    int clicks = 0;

private slots:
    void created() { ++creations; }
    void clicked() { ++clicks; }
    void failing() { throw std::runtime_error("kaputt"); }
};

// A form with an access key and a box to type into, as the main window has.
class TypingForm : public toolkit::Form {
    Q_OBJECT

public:
    TypingForm() {
        resize(200, 60);
        setProperty("fontHeight", 13);
        box = new toolkit::Edit(this);
        box->setObjectName(QStringLiteral("EdtBox"));
        box->setGeometry(8, 8, 60, 24);
        button = new toolkit::GlyphButton(this);
        button->setObjectName(QStringLiteral("BtnOk"));
        button->setText(QStringLiteral("&Ok"));
        button->setGeometry(80, 8, 80, 28);
        button->setProperty("onClick", QStringLiteral("clicked"));
        loaded();
    }

    toolkit::Edit* box = nullptr;
    toolkit::GlyphButton* button = nullptr;
    int clicks = 0;

private slots:
    void clicked() { ++clicks; }
};

} // namespace

class FormTest : public QObject {
    Q_OBJECT

private slots:
    void bindsTheNamedHandlers() {
        SmallForm form(QStringLiteral("clicked"));
        QCOMPARE(form.creations, 1);
        form.button->click();
        QCOMPARE(form.clicks, 1);
    }

    void aMisnamedHandlerFailsLoudlyWhileLoading() {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, SmallForm(QStringLiteral("clickd")));
    }

    void anErrorInAHandlerGoesToTheErrorReport() {
        SmallForm form(QStringLiteral("failing"));
        const NextMessage box;
        form.button->click();
        QCOMPARE(box.errorBoxText(), QStringLiteral("kaputt."));
    }

    // The error box belongs to the form; closing it destroys its focused button while the box is
    // half deleted, and the focus change that causes must leave the box's remains alone.
    void theErrorBoxClosesCleanlyAboveAFormWithADefaultButton() {
        SmallForm form(QStringLiteral("failing"), true);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ModalCatcher catcher;
        form.button->click();
        QCOMPARE(catcher.caught().size(), 1u);
        QVERIFY(catcher.caught().front().isErrorBox());
        QCOMPARE(catcher.caught().front().text, QStringLiteral("kaputt."));
        QVERIFY(form.button->isDefault());
    }

    // Destroyed with the focus in one of its controls, the focus change that the control's end
    // causes finds the form whole (it used to find it half destroyed).
    void aFormGoesCleanlyWithTheFocusInAControl() {
        auto form = std::make_unique<SmallForm>(QStringLiteral("clicked"), true);
        auto* edit = new toolkit::Edit(form.get());
        edit->setGeometry(100, 8, 60, 24);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        edit->setFocus();
        QCOMPARE(QApplication::focusWidget(), edit);
        const QPointer<toolkit::GlyphButton> button = form->button;
        form.reset();
        QVERIFY(button.isNull());
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }

    // A character with Alt that is no access key types nothing and beeps once, as a Windows
    // window does, wherever the focus is; the access key clicks without a beep, and AltGr types.
    void altWithACharacterThatIsNoAccessKeyBeeps_data() {
        QTest::addColumn<bool>("inTheBox");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("typed");
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        QTest::newRow("Alt+X in the box")
            << true << int{Qt::Key_X} << alt << QStringLiteral("x") << 1 << 0 << QString();
        QTest::newRow("Alt+5 in the box")
            << true << int{Qt::Key_5} << alt << QStringLiteral("5") << 1 << 0 << QString();
        QTest::newRow("Alt+Shift+Q in the box")
            << true << int{Qt::Key_Q} << (alt | Qt::ShiftModifier) << QStringLiteral("Q") << 1 << 0
            << QString();
        QTest::newRow("Alt+X on the button")
            << false << int{Qt::Key_X} << alt << QStringLiteral("x") << 1 << 0 << QString();
        QTest::newRow("Alt+O, the access key, in the box")
            << true << int{Qt::Key_O} << alt << QStringLiteral("o") << 0 << 1 << QString();
        QTest::newRow("Alt+Shift+O on the button")
            << false << int{Qt::Key_O} << (alt | Qt::ShiftModifier) << QStringLiteral("O") << 0 << 1
            << QString();
        QTest::newRow("Alt+Space, the window menu's key")
            << true << int{Qt::Key_Space} << alt << QStringLiteral(" ") << 0 << 0 << QString();
        QTest::newRow("AltGr+Q on Windows, as Ctrl+Alt")
            << true << int{Qt::Key_Q} << (alt | Qt::ControlModifier) << QStringLiteral("@") << 0
            << 0 << QStringLiteral("@");
        QTest::newRow("AltGr+Q on X11, its own level")
            << true << int{Qt::Key_At} << Qt::KeyboardModifiers{Qt::GroupSwitchModifier}
            << QStringLiteral("@") << 0 << 0 << QStringLiteral("@");
        QTest::newRow("Alt+0252 on the keypad, composed as Alt is let go")
            << true << 0 << alt << QStringLiteral("\u00fc") << 0 << 0 << QStringLiteral("\u00fc");
    }
    void altWithACharacterThatIsNoAccessKeyBeeps() {
        QFETCH(bool, inTheBox);
        QFETCH(int, pressed);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        QFETCH(int, clicks);
        QFETCH(QString, typed);
        TypingForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* focus = inTheBox ? static_cast<QWidget*>(form.box) : form.button;
        focus->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), focus);

        const BeepCounter counter;
        QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(pressed), text, modifiers);
        QCoreApplication::processEvents();
        QCOMPARE(counter.beeps, beeps);
        QCOMPARE(form.clicks, clicks);
        QCOMPARE(form.box->text(), typed);
    }

    // Panels are no tab stops, yet they keep their place in the tab order for the arrow keys.
    void panelsKeepTheirPlaceInTheTabOrder() {
        SmallForm form(QStringLiteral("clicked"));
        const QList<QWidget*> order = form.tabOrder();
        QCOMPARE(order.size(), 2);
        QCOMPARE(order.at(0)->objectName(), QStringLiteral("BtnOk"));
        QCOMPARE(order.at(1)->objectName(), QStringLiteral("PnlInfo"));
        QCOMPARE(order.at(1)->focusPolicy(), Qt::NoFocus);
    }

    // A form's background is the button face in every state of the window, whatever the
    // application's palette gives windows.
    void theBackgroundIsTheButtonFace_data() {
        QTest::addColumn<QColor>("window");
        QTest::newRow("window colour already the face") << QColor(239, 239, 239);
        QTest::newRow("window colour other than the face") << QColor(255, 255, 255);
    }
    void theBackgroundIsTheButtonFace() {
        QFETCH(QColor, window);
        const QPalette original = QApplication::palette();
        QPalette palette = original;
        palette.setColor(QPalette::Button, QColor(239, 239, 239));
        palette.setColor(QPalette::Window, window);
        QApplication::setPalette(palette);
        const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
        SmallForm form(QStringLiteral("clicked"));

        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QCOMPARE(form.palette().color(group, QPalette::Window), QColor(239, 239, 239));
        }
        QVERIFY(form.autoFillBackground());
    }
};

QUOBBEL_GUI_TEST_MAIN(FormTest)
#include "FormTest.moc"
