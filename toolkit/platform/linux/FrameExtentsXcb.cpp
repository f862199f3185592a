// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FrameExtents.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTimer>

namespace toolkit {
namespace {

using namespace std::chrono_literals;

// How long the probe waits for the window manager's answer.
constexpr auto patience = 1s;

template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPointer<Reply> owned(Reply* reply) {
    return {reply, &std::free};
}

xcb_connection_t* qtConnection() {
#if QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        return x11->connection();
    }
#endif
    return nullptr;
}

// The root window of the screen that DISPLAY names, the one Qt connected to.
xcb_window_t defaultRoot(xcb_connection_t* connection) {
    int screenNumber = 0;
    char* host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screenNumber) != 0) {
        std::free(host);
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    xcb_window_t root = XCB_WINDOW_NONE;
    if (screens.rem > 0) {
        root = screens.data->root;
    }
    for (int index = 0; screens.rem > 0; ++index, xcb_screen_next(&screens)) {
        if (index == screenNumber) {
            return screens.data->root;
        }
    }
    return root;
}

} // namespace

// The request sent for a window of the probe's own, until the window manager has answered it or
// the probe's patience is over. Its window is destroyed then even if nobody asks any more, after a
// last look for the answer: a program busy with its start-up for longer than the patience may ask
// for the first time only then, and an answer that came meanwhile is as good as one asked for in
// time. That look is one round trip, once; the patience still bounds how long the probe asks.
class FrameExtentsProbe::Request {
public:
    // Null where there is no X11 connection to ask on.
    static std::unique_ptr<Request> send();
    ~Request();
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    bool expired() const { return window_ == XCB_WINDOW_NONE || deadline_.hasExpired(); }
    std::optional<QMargins> answer();
    // The last look's answer, taken now unless the window went already.
    std::optional<QMargins> giveUp();

private:
    Request(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extentsAtom);
    void discardWindow();

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_atom_t extentsAtom_;
    QDeadlineTimer deadline_{patience};
    QTimer giveUp_;
    std::optional<QMargins> lastLook_;
};

FrameExtentsProbe::Request::Request(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t extentsAtom)
    : connection_(connection)
    , window_(window)
    , extentsAtom_(extentsAtom) {
    giveUp_.setSingleShot(true);
    QObject::connect(&giveUp_, &QTimer::timeout, &giveUp_, [this] { giveUp(); });
    giveUp_.start(patience);
}

std::unique_ptr<FrameExtentsProbe::Request> FrameExtentsProbe::Request::send() {
    xcb_connection_t* connection = qtConnection();
    if (connection == nullptr) {
        return nullptr;
    }
    const xcb_window_t root = defaultRoot(connection);
    if (root == XCB_WINDOW_NONE) {
        return nullptr;
    }
    static constexpr std::array<const char*, 4> names = {
        "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_WM_WINDOW_TYPE",
        "_NET_WM_WINDOW_TYPE_NORMAL"};
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        cookies[i] = xcb_intern_atom(connection, 0,
                                     static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    }
    std::array<xcb_atom_t, names.size()> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto reply = owned(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        if (!reply) {
            return nullptr;
        }
        atoms[i] = reply->atom;
    }
    const auto [requestAtom, extentsAtom, typeAtom, normalAtom] = atoms;

    // A window like the forms: a normal one, decorated as the window manager decorates any.
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, typeAtom, XCB_ATOM_ATOM, 32, 1,
                        &normalAtom);

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = requestAtom;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    return std::unique_ptr<Request>(new Request(connection, window, extentsAtom));
}

FrameExtentsProbe::Request::~Request() {
    discardWindow();
}

void FrameExtentsProbe::Request::discardWindow() {
    if (window_ != XCB_WINDOW_NONE) {
        xcb_destroy_window(connection_, window_);
        xcb_flush(connection_);
        window_ = XCB_WINDOW_NONE;
    }
}

std::optional<QMargins> FrameExtentsProbe::Request::giveUp() {
    if (window_ != XCB_WINDOW_NONE) {
        lastLook_ = answer();
        discardWindow();
    }
    return lastLook_;
}

std::optional<QMargins> FrameExtentsProbe::Request::answer() {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection_, 0, window_, extentsAtom_, XCB_ATOM_CARDINAL, 0, 4);
    const auto reply = owned(xcb_get_property_reply(connection_, cookie, nullptr));
    if (reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32 &&
        xcb_get_property_value_length(reply.get()) == 4 * sizeof(std::uint32_t)) {
        // left, right, top, bottom
        const auto* extents =
            static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                        static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    }
    return std::nullopt;
}

FrameExtentsProbe::FrameExtentsProbe()
    : request_(Request::send()) {}

FrameExtentsProbe::~FrameExtentsProbe() = default;

// Once answered, the answer is kept and the probe's window goes; so it does, with the last look's
// answer, once the probe's patience is over.
std::optional<QMargins> FrameExtentsProbe::answer() {
    if (request_ == nullptr) {
        return answer_;
    }
    if (request_->expired()) {
        answer_ = request_->giveUp();
        request_.reset();
        return answer_;
    }
    answer_ = request_->answer();
    if (answer_) {
        request_.reset();
    }
    return answer_;
}

} // namespace toolkit
