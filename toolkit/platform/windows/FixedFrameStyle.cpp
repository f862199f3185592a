// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedFrame.h"

#include <windows.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace toolkit {
namespace {

// The window's handle on Qt's windows platform; none elsewhere (the offscreen platform of the
// widget tests), where a window's id is no handle and a call on it would reach some other
// program's window.
HWND handleOf(const QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
        return nullptr;
    }
    return reinterpret_cast<HWND>(window.internalWinId());
}

// The client area in screen coordinates.
RECT clientRectOnScreen(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

// Qt gives a window whose maximum size is open WS_THICKFRAME, and a fixed-size dialog frame
// (Qt::MSWindowsFixedSizeDialogHint) only without WS_MAXIMIZEBOX: the style is set here.
void useFixedFrameStyle(HWND window) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR wanted = (style & ~LONG_PTR{WS_THICKFRAME}) | WS_MAXIMIZEBOX;
    if (style == wanted) {
        return;
    }
    const RECT client = clientRectOnScreen(window);
    SetWindowLongPtrW(window, GWL_STYLE, wanted);
    constexpr UINT keep = SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE;
    SetWindowPos(window, nullptr, 0, 0, 0, 0, keep | SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
    if (IsZoomed(window) || IsIconic(window)) {
        return;
    }
    // The thinner frame around the same client area, which keeps its place and size.
    RECT outer{};
    GetWindowRect(window, &outer);
    const RECT inner = clientRectOnScreen(window);
    const int left = client.left - (inner.left - outer.left);
    const int top = client.top - (inner.top - outer.top);
    const int right = client.right + (outer.right - inner.right);
    const int bottom = client.bottom + (outer.bottom - inner.bottom);
    SetWindowPos(window, nullptr, left, top, right - left, bottom - top, keep);
}

class FixedFrameStyle final : public QObject {
public:
    explicit FixedFrameStyle(QWidget& window)
        : QObject(&window)
        , window_(window) {
        window.installEventFilter(this);
        if (window.testAttribute(Qt::WA_WState_Created)) {
            nativeWindowMade();
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WinIdChange) {
            nativeWindowMade();
        }
        return false;
    }

private:
    void nativeWindowMade() {
        if (const HWND native = handleOf(window_)) {
            useFixedFrameStyle(native);
        }
    }

    QWidget& window_;
};

} // namespace

void keepFrameFixed(QWidget& window) {
    new FixedFrameStyle(window);
}

bool showsNormal(const QWidget& window) {
    if ((window.windowState() &
         (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) != Qt::WindowNoState) {
        return false;
    }
    const HWND native = handleOf(window);
    return native == nullptr || (!IsZoomed(native) && !IsIconic(native));
}

} // namespace toolkit
