// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedFrame.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>

namespace toolkit {
namespace {

// The Motif window manager hints as Qt writes them: flags, functions, decorations, input mode,
// status (Xm/MwmUtil.h).
constexpr std::uint32_t mwmHintsFunctions = 1U << 0;
constexpr std::uint32_t mwmFunctionAll = 1U << 0;
constexpr std::uint32_t mwmFunctionResize = 1U << 1;
constexpr std::uint32_t mwmHintsLength = 5;

template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t internedAtom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

XcbReply<xcb_get_property_reply_t> propertyOf(xcb_connection_t* connection, xcb_window_t window,
                                              xcb_atom_t property, xcb_atom_t type) {
    const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, 1024);
    return {xcb_get_property_reply(connection, cookie, nullptr), &std::free};
}

// Asks the window manager for no resizing once it has framed and placed the window and watches
// what it then allows the window: where that takes the maximise action away, resizing is asked for
// again. Asked earlier, the frame could change under the window as it is centred: Qt reads the
// window manager's frame as it first needs it, which may be after the window manager has already
// answered the request (openbox draws a window that may not be resized without a handle).
class FixedFrameHints final : public QObject, public QAbstractNativeEventFilter {
public:
    FixedFrameHints(QWidget& window, xcb_connection_t* connection)
        : QObject(&window)
        , window_(window)
        , connection_(connection)
        , motifHints_(internedAtom(connection, "_MOTIF_WM_HINTS"))
        , allowedActions_(internedAtom(connection, "_NET_WM_ALLOWED_ACTIONS"))
        , maximizeHorizontally_(internedAtom(connection, "_NET_WM_ACTION_MAXIMIZE_HORZ"))
        , maximizeVertically_(internedAtom(connection, "_NET_WM_ACTION_MAXIMIZE_VERT")) {
        if (window.testAttribute(Qt::WA_WState_Created)) {
            native_ = static_cast<xcb_window_t>(window.internalWinId());
        }
        window.installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~FixedFrameHints() override {
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::instance()->removeNativeEventFilter(this);
        }
    }

    FixedFrameHints(const FixedFrameHints&) = delete;
    FixedFrameHints& operator=(const FixedFrameHints&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) {
            return false;
        }
        switch (event->type()) {
        case QEvent::WinIdChange:
            // Made anew, with Qt's hints.
            native_ = static_cast<xcb_window_t>(window_.internalWinId());
            stage_ = Stage::Unasked;
            placed_ = false;
            break;
        case QEvent::WindowActivate:
            // The window manager has framed, placed and activated the window, and Qt has
            // delivered what it said of it before: asked after the window's own handling of it.
            if (!placed_) {
                placed_ = true;
                QMetaObject::invokeMethod(
                    this, [this] { askOnceFramed(allowedMaximising()); }, Qt::QueuedConnection);
            }
            break;
        case QEvent::WindowStateChange:
            askOnceFramed(allowedMaximising());
            break;
        default:
            break;
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        if (stage_ == Stage::Done || native_ == XCB_WINDOW_NONE ||
            eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->window != native_ || notify->atom != allowedActions_) {
            return false;
        }
        const std::optional<bool> maximisable = allowedMaximising();
        if (stage_ == Stage::Unasked) {
            askOnceFramed(maximisable);
        } else if (maximisable == false) {
            // The window manager's answer to the hints without resizing; one that still held
            // them with resizing allowed maximising, and the answer is still to come.
            setResizable(true);
            stage_ = Stage::Done;
        }
        return false;
    }

private:
    enum class Stage { Unasked, Asked, Done };

    // Once the window manager has framed and placed the window (it says what it allows a window
    // it manages), and while the window is not maximised: a window manager that ties maximising to
    // resizing would restore a maximised window as it takes the action away.
    void askOnceFramed(std::optional<bool> maximisable) {
        if (stage_ != Stage::Unasked || !placed_ || !maximisable.has_value() ||
            (window_.windowState() & Qt::WindowMaximized)) {
            return;
        }
        stage_ = setResizable(false) ? Stage::Asked : Stage::Done;
    }

    // Whether the window manager allows the window to be maximised; empty until it says what it
    // allows.
    std::optional<bool> allowedMaximising() const {
        const auto reply = propertyOf(connection_, native_, allowedActions_, XCB_ATOM_ATOM);
        if (!reply || reply->format != 32 || reply->value_len == 0) {
            return std::nullopt;
        }
        const auto* actions = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const auto* end = actions + reply->value_len;
        return std::find(actions, end, maximizeHorizontally_) != end ||
               std::find(actions, end, maximizeVertically_) != end;
    }

    // Rewrites the resize function of the window's Motif hints; false where there are none to
    // change (no hints, or hints that name the functions a window lacks).
    bool setResizable(bool resizable) {
        const auto reply = propertyOf(connection_, native_, motifHints_, motifHints_);
        if (!reply || reply->format != 32 || reply->value_len < mwmHintsLength) {
            return false;
        }
        std::array<std::uint32_t, mwmHintsLength> hints{};
        std::memcpy(hints.data(), xcb_get_property_value(reply.get()), sizeof hints);
        if (!(hints[0] & mwmHintsFunctions) || (hints[1] & mwmFunctionAll)) {
            return false;
        }
        hints[1] = resizable ? hints[1] | mwmFunctionResize : hints[1] & ~mwmFunctionResize;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, native_, motifHints_, motifHints_,
                            32, mwmHintsLength, hints.data());
        xcb_flush(connection_);
        return true;
    }

    QWidget& window_;
    xcb_connection_t* connection_;
    xcb_atom_t motifHints_;
    xcb_atom_t allowedActions_;
    xcb_atom_t maximizeHorizontally_;
    xcb_atom_t maximizeVertically_;
    xcb_window_t native_ = XCB_WINDOW_NONE;
    Stage stage_ = Stage::Unasked;
    bool placed_ = false;
};

} // namespace

void keepFrameFixed(QWidget& window) {
    // Qt's offscreen platform answers for X11 too, without a connection of its own.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    new FixedFrameHints(window, connection);
}

bool showsNormal(const QWidget& window) {
    return (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen |
                                    Qt::WindowMinimized)) == Qt::WindowNoState;
}

} // namespace toolkit
