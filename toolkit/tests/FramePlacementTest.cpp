// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Runs on a real X server with a window manager (see CMakeLists.txt): only there is a window
// framed after it maps.
#include "Application.h"
#include "Form.h"
#include "FrameExtents.h"
#include "GuiTestMain.h"
#include "MessageDialog.h"
#include "ModalDialogs.h"
#include "Placement.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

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
std::optional<QMargins> awaitFrameExtents(toolkit::FrameExtentsProbe& probe) {
    std::optional<QMargins> answer;
    static_cast<void>(QTest::qWaitFor([&answer, &probe] {
        answer = probe.answer();
        return answer.has_value();
    }));
    return answer;
}

// A second connection to the X server that watches the windows made on the root window, and the
// properties of one of them.
class WindowWatch {
public:
    WindowWatch()
        : connection_(xcb_connect(nullptr, nullptr), &xcb_disconnect) {
        if (xcb_connection_has_error(connection_.get()) != 0) {
            return;
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_.get(), root_, XCB_CW_EVENT_MASK, &mask);
        static constexpr char name[] = "_NET_FRAME_EXTENTS";
        const auto atom = std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)>(
            xcb_intern_atom_reply(connection_.get(),
                                  xcb_intern_atom(connection_.get(), 0,
                                                  static_cast<std::uint16_t>(std::strlen(name)),
                                                  name),
                                  nullptr),
            &std::free);
        extentsAtom_ = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
        // Whatever happened before the watch began is not its business.
        while (auto* event = xcb_poll_for_event(connection_.get())) {
            std::free(event);
        }
    }

    bool ready() const {
        return xcb_connection_has_error(connection_.get()) == 0 && extentsAtom_ != XCB_ATOM_NONE;
    }

    // Reads what has happened meanwhile: the first window made on the root window from now on is
    // the one watched.
    void update() {
        xcb_flush(connection_.get());
        while (auto* event = xcb_poll_for_event(connection_.get())) {
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (window_ == XCB_WINDOW_NONE && created->parent == root_) {
                    watch(created->window);
                }
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event);
                if (changed->window == window_ && changed->atom == extentsAtom_ &&
                    changed->state == XCB_PROPERTY_NEW_VALUE) {
                    extentsSet = true;
                }
                break;
            }
            case XCB_DESTROY_NOTIFY:
                if (reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == window_) {
                    destroyed = true;
                }
                break;
            default:
                break;
            }
            std::free(event);
        }
    }

    bool extentsSet = false;
    bool destroyed = false;

private:
    void watch(xcb_window_t window) {
        window_ = window;
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_.get(), window, XCB_CW_EVENT_MASK, &mask);
        // The answer may have come before the watch on the window began.
        const auto reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>(
            xcb_get_property_reply(connection_.get(),
                                   xcb_get_property(connection_.get(), 0, window, extentsAtom_,
                                                    XCB_ATOM_CARDINAL, 0, 4),
                                   nullptr),
            &std::free);
        if (reply && reply->type == XCB_ATOM_CARDINAL) {
            extentsSet = true;
        }
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t extentsAtom_ = XCB_ATOM_NONE;
    xcb_window_t window_ = XCB_WINDOW_NONE;
};

} // namespace

class FramePlacementTest : public QObject {
    Q_OBJECT

    // The test's own question to the window manager, handed to the placement in the place of the
    // application's, so that the answer the test waits for is the one the forms are placed by.
    std::unique_ptr<toolkit::FrameExtentsProbe> frameExtents;

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QSKIP("needs an X server with a window manager");
        }
        frameExtents = std::make_unique<toolkit::FrameExtentsProbe>();
        toolkit::useFrameExtents(frameExtents.get());
    }
    void cleanupTestCase() {
        toolkit::useFrameExtents(nullptr);
        frameExtents.reset();
    }

    // The window manager tells the frame before the first window is shown, and the form maps
    // centred with it: it is in the middle of the screen the moment it is framed, and is not
    // moved again.
    void aFormMapsCentredInItsFrame() {
        const std::optional<QMargins> expected = awaitFrameExtents(*frameExtents);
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
        const std::optional<QMargins> told = awaitFrameExtents(*frameExtents);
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

    // A program may be busy for longer than the probe's patience before it first asks (a slow
    // start-up): an answer that came meanwhile is kept, though the probe's window has gone.
    void anAnswerThatCameMeanwhileIsKeptThoughAskedForLate() {
        const std::optional<QMargins> told = awaitFrameExtents(*frameExtents);
        QVERIFY(told.has_value());

        WindowWatch watch;
        QVERIFY2(watch.ready(), "no second connection to the X server");
        toolkit::FrameExtentsProbe probe;
        QVERIFY2(QTest::qWaitFor([&watch] {
                     watch.update();
                     return watch.extentsSet || watch.destroyed;
                 }),
                 "the probe's window was neither answered nor given up");
        QVERIFY2(watch.extentsSet, "the window manager did not answer within the probe's patience");
        QVERIFY(QTest::qWaitFor([&watch] {
            watch.update();
            return watch.destroyed;
        }));

        const std::optional<QMargins> late = probe.answer();
        QVERIFY2(late.has_value(), "the answer was dropped as the probe gave up");
        QCOMPARE(*late, *told);
    }
};

QUOBBEL_GUI_TEST_MAIN(FramePlacementTest)
#include "FramePlacementTest.moc"
