// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The parts below the application object are handed what they need: a form, a message window and
// the placement work in a plain QApplication, with no toolkit::Application ever made.
#include "Form.h"
#include "GlyphButton.h"
#include "MessageForm.h"
#include "ModalDialogs.h"

#include <stdexcept>

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

class HandFormed : public toolkit::Form {
    Q_OBJECT

public:
    HandFormed() {
        resize(200, 100);
        setProperty("onCreate", QStringLiteral("created"));
        button = new toolkit::GlyphButton(this);
        button->setObjectName(QStringLiteral("BtnOk"));
        button->setText(QStringLiteral("&Ok"));
        button->setGeometry(8, 8, 80, 28);
        button->setProperty("onClick", QStringLiteral("failing"));
        loaded();
    }

    toolkit::GlyphButton* button = nullptr;
    int creations = 0;

private slots:
    void created() { ++creations; }
    void failing() { throw std::runtime_error("kaputt"); }
};

// Where a window of `size` stands in the middle of `area`, reckoned here.
QPoint middleOf(const QRect& area, const QSize& size) {
    return {area.x() + (area.width() - size.width()) / 2,
            area.y() + (area.height() - size.height()) / 2};
}

} // namespace

class WithoutApplicationTest : public QObject {
    Q_OBJECT

private slots:
    // No frame is known ahead without a probe handed to the placement: the window alone is
    // centred on the screen the message window is handed.
    void aMessageWindowStandsInTheMiddleOfTheScreenItIsHanded() {
        QScreen* screen = QGuiApplication::screens().back();
        const toolkit::MessageForm form(QStringLiteral("Eine Nachricht"), QStringLiteral("Titel"),
                                        toolkit::MsgDlgType::Information, toolkit::MsgDlgBtn::Ok,
                                        toolkit::TitleIcon::None, nullptr, screen);
        QVERIFY(!form.size().isEmpty());
        QCOMPARE(form.pos(), middleOf(screen->geometry(), form.size()));
    }

    // The handlers run through the error report, which shows an escaping error in the error box,
    // and the form says when it has closed.
    void aFormRunsItsHandlersAndSaysWhenItCloses() {
        HandFormed form;
        QCOMPARE(form.creations, 1);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        const NextMessage box;
        form.button->click();
        QCOMPARE(box.errorBoxText(), QStringLiteral("kaputt."));

        QSignalSpy closed(&form, &toolkit::Form::closed);
        QVERIFY(form.close());
        QCOMPARE(closed.count(), 1);
    }
};

QTEST_MAIN(WithoutApplicationTest)
#include "WithoutApplicationTest.moc"
