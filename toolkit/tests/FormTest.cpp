// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "Edit.h"
#include "GlyphButton.h"
#include "GuiTestMain.h"
#include "ModalDialogs.h"
#include "Panel.h"

#include <stdexcept>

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
