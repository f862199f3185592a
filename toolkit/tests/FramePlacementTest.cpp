// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Runs on a real X server with a window manager (see CMakeLists.txt): only there is a window
// framed after it maps.
#include "Application.h"
#include "ApplicationServices.h"
#include "Form.h"
#include "GuiTestMain.h"
#include "MessageDialog.h"
#include "ModalDialogs.h"
#include "Placement.h"

#include <cstdlib>
#include <map>
#include <optional>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

class EmptyForm : public toolkit::Form {
public:
    EmptyForm() {
        resize(300, 200);
        setWindowTitle(QStringLiteral("Platz"));
        loaded();
    }
};

// The first place of each window that the window manager has framed, frame included, with the
// frame it got.
class FirstFramedPlaces : public QObject {
public:
    struct Place {
        QRect frame;
        QMargins margins;
    };

    FirstFramedPlaces() { qApp->installEventFilter(this); }

    std::map<const QWidget*, Place> places;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* window = qobject_cast<QWidget*>(watched);
        if (window != nullptr && window->isWindow() && event->type() == QEvent::Move &&
            window->frameGeometry().size() != window->size() && places.count(window) == 0) {
            places[window] = {window->frameGeometry(), window->windowHandle()->frameMargins()};
        }
        return false;
    }
};

QPoint centredOnScreen(const QSize& client, const QMargins& frame) {
    return toolkit::centredFramePosition(QGuiApplication::primaryScreen()->geometry(),
                                         client.grownBy(frame));
}

// The game builds its window meanwhile; here there is nothing to build, so the answer is waited
// for.
std::optional<QMargins> awaitFrameExtents() {
    std::optional<QMargins> answer;
    static_cast<void>(QTest::qWaitFor([&answer] {
        answer = toolkit::expectedFrameMargins();
        return answer.has_value();
    }));
    return answer;
}

} // namespace

class FramePlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QSKIP("needs an X server with a window manager");
        }
    }

    // The window manager tells the frame before the first window is shown, and the form maps
    // centred with it: it is in the middle of the screen the moment it is framed, and is not
    // moved again.
    void aFormMapsCentredInItsFrame() {
        const std::optional<QMargins> expected = awaitFrameExtents();
        QVERIFY2(expected.has_value(), "the window manager gave no frame extents");
        QVERIFY(expected->top() > 0);

        FirstFramedPlaces places;
        EmptyForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(places.places.count(&form) == 1);
        // A second move would have been asked for while the form heard of its framing, which the
        // form's place shows at once.
        QCoreApplication::processEvents();

        const FirstFramedPlaces::Place first = places.places.at(&form);
        QCOMPARE(first.margins, *expected);
        QCOMPARE(first.frame.topLeft(), centredOnScreen(form.size(), first.margins));
        QCOMPARE(form.frameGeometry().topLeft(), first.frame.topLeft());
    }

    // A message box with no window to stand over (none is active) is centred with the frame the
    // window manager told, as it maps. That is a normal window's frame; a box of fixed size may
    // get less of one (openbox leaves off the grip for resizing), and is then off the exact middle
    // by half the difference, where without the told frame it would be off by half a title bar.
    void aMessageBoxWithoutOwnerMapsCentredInItsFrame() {
        const std::optional<QMargins> told = awaitFrameExtents();
        QVERIFY(told.has_value());
        QVERIFY(QApplication::activeWindow() == nullptr);

        FirstFramedPlaces places;
        std::optional<FirstFramedPlaces::Place> first;
        QSize client;
        answerNextModal([&](QWidget* box) {
            if (QTest::qWaitFor([&] { return places.places.count(box) == 1; })) {
                first = places.places.at(box);
            }
            client = box->size();
        });
        toolkit::MessageDlg(QStringLiteral("Mitte"), toolkit::MsgDlgType::Information,
                            toolkit::MsgDlgBtn::Ok, 0);

        QVERIFY2(first.has_value(), "the message box was never framed");
        const QPoint off = first->frame.topLeft() - centredOnScreen(client, first->margins);
        const QMargins difference = *told - first->margins;
        QVERIFY2(std::abs(off.x()) <=
                         (std::abs(difference.left()) + std::abs(difference.right()) + 1) / 2 &&
                     std::abs(off.y()) <=
                         (std::abs(difference.top()) + std::abs(difference.bottom()) + 1) / 2,
                 qPrintable(QStringLiteral("off the middle by %1, %2").arg(off.x()).arg(off.y())));
    }
};

QUOBBEL_GUI_TEST_MAIN(FramePlacementTest)
#include "FramePlacementTest.moc"
