// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationWindow.h"

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <QWindow>

namespace toolkit {

// A window of Qt's own, so that Qt's windows plugin keeps it as the owner of the windows whose
// transient parent it is: the plugin sets a top-level window's owner (GWLP_HWNDPARENT) from its
// transient parent each time it shows it, and clears it for a transient parent that is a foreign
// window, so a window made with CreateWindowEx could not stay their owner.
class ApplicationWindowPrivate : public QWindow, public QAbstractNativeEventFilter {
public:
    explicit ApplicationWindowPrivate(const QString& title);
    ~ApplicationWindowPrivate() override;
    ApplicationWindowPrivate(const ApplicationWindowPrivate&) = delete;
    ApplicationWindowPrivate& operator=(const ApplicationWindowPrivate&) = delete;

    HWND hwnd() const { return reinterpret_cast<HWND>(winId()); }
    void showWithoutActivating();
    void showMinimizedUntilRestored(QWidget& form);
    void setMainForm(QWidget& form) { mainForm_ = &form; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool event(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void passActivationOn();

    QPointer<QWidget> mainForm_;
    // The main form while the program, started minimised, waits to be restored to show it.
    QPointer<QWidget> formToShow_;
};

namespace {

ApplicationWindowPrivate* theApplicationWindow = nullptr;

} // namespace

ApplicationWindowPrivate::ApplicationWindowPrivate(const QString& title) {
    // A caption with the system menu and a minimise box, and a frame that no drag can size: a
    // pop-up window (WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX) that Windows lets keep
    // its empty rectangle, as it sizes no window to a minimum that is neither overlapped nor of a
    // thick frame.
    setFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
             Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setTitle(title);
    create();
    // Given to the made window, so that Qt's windows plugin hands it to Windows (WM_SETICON) for
    // the taskbar button, which would otherwise show the window class's icon.
    setIcon(QGuiApplication::windowIcon());
    // Without area, in the middle of the primary screen, where the taskbar's animations of its
    // minimising and restoring start and end. Qt makes a window of no size its default size, so
    // the rectangle is set here, on the made window.
    const QPoint centre = QGuiApplication::primaryScreen() != nullptr
                              ? QGuiApplication::primaryScreen()->geometry().center()
                              : QPoint();
    SetWindowPos(hwnd(), nullptr, centre.x(), centre.y(), 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    QObject::connect(this, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state != Qt::WindowMinimized && formToShow_) {
            QWidget* form = formToShow_;
            formToShow_ = nullptr;
            form->show();
        }
    });
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ApplicationWindowPrivate::~ApplicationWindowPrivate() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

void ApplicationWindowPrivate::showWithoutActivating() {
    // The property that carries Qt::WA_ShowWithoutActivating to Qt's windows plugin, which then
    // shows the window with SW_SHOWNOACTIVATE; the form shown after it takes the activation.
    setProperty("_q_showWithoutActivating", true);
    setVisible(true);
}

void ApplicationWindowPrivate::showMinimizedUntilRestored(QWidget& form) {
    // Shown minimised for the first time, Qt's windows plugin uses SW_SHOWMINNOACTIVE, which leaves
    // the active window so. The form shows once the application window is restored.
    formToShow_ = &form;
    setWindowState(Qt::WindowMinimized);
    setVisible(true);
}

bool ApplicationWindowPrivate::event(QEvent* event) {
    // The close entry of the taskbar button's menu closes the main form, which ends the program.
    if (event->type() == QEvent::Close && mainForm_) {
        event->ignore();
        mainForm_->close();
        return true;
    }
    return QWindow::event(event);
}

bool ApplicationWindowPrivate::nativeEvent(const QByteArray& /*eventType*/, void* message,
                                           qintptr* /*result*/) {
    const MSG* msg = static_cast<const MSG*>(message);
    // Activated, as its taskbar button does, the application window hands the activation on
    // once Windows is done activating it.
    if (msg->message == WM_ACTIVATE && LOWORD(msg->wParam) != WA_INACTIVE &&
        HIWORD(msg->wParam) == 0) {
        QMetaObject::invokeMethod(this, &ApplicationWindowPrivate::passActivationOn,
                                  Qt::QueuedConnection);
    }
    return false;
}

// To the window of the program that was active last (GetLastActivePopup: the main form, or a box
// open above it), as long as the application window still has the activation.
void ApplicationWindowPrivate::passActivationOn() {
    const HWND own = hwnd();
    if (GetActiveWindow() != own || IsIconic(own)) {
        return;
    }
    HWND target = GetLastActivePopup(own);
    if (target == own && mainForm_ && mainForm_->isVisible()) {
        target = reinterpret_cast<HWND>(mainForm_->winId());
    }
    if (target != own && IsWindowVisible(target) && IsWindowEnabled(target)) {
        SetActiveWindow(target);
    }
}

// A window it owns that is asked to minimise (its minimise box, its system menu) minimises the
// application window instead, which hides the windows it owns with it; Windows' default handling
// of the application window's SC_MINIMIZE does that, as its SC_RESTORE shows them again.
// A posted message meets the filter twice, as the event dispatcher takes it (without a result)
// and in the window procedure; taken the first time, it goes no further.
bool ApplicationWindowPrivate::nativeEventFilter(const QByteArray& /*eventType*/, void* message,
                                                 qintptr* result) {
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_SYSCOMMAND || (msg->wParam & 0xFFF0) != SC_MINIMIZE) {
        return false;
    }
    const HWND own = hwnd();
    if (msg->hwnd == own || GetWindow(msg->hwnd, GW_OWNER) != own) {
        return false;
    }
    PostMessageW(own, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    if (result != nullptr) {
        *result = 0;
    }
    return true;
}

// Only on Qt's windows platform: elsewhere (the offscreen one the widget tests use) a window's id
// is no window handle, and the calls on it would reach some other program's window.
ApplicationWindow::ApplicationWindow(const QString& title) {
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        d = std::make_unique<ApplicationWindowPrivate>(title);
        theApplicationWindow = d.get();
    }
}

ApplicationWindow::~ApplicationWindow() {
    theApplicationWindow = nullptr;
}

void ApplicationWindow::showMainForm(QWidget& form, ShowCommand command) {
    if (d == nullptr) {
        switch (command) {
        case ShowCommand::Maximized:
            form.showMaximized();
            break;
        case ShowCommand::MinimizedNoActivate:
            form.showMinimized();
            break;
        case ShowCommand::Normal:
            form.show();
            break;
        }
        return;
    }
    d->setMainForm(form);
    switch (command) {
    case ShowCommand::Maximized:
        d->showWithoutActivating();
        form.showMaximized();
        break;
    case ShowCommand::MinimizedNoActivate:
        d->showMinimizedUntilRestored(form);
        break;
    case ShowCommand::Normal:
        d->showWithoutActivating();
        form.show();
        break;
    }
}

void ownByApplicationWindow(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (theApplicationWindow == nullptr || !window.isWindow() || handle == nullptr) {
        return;
    }
    handle->setTransientParent(theApplicationWindow);
}

} // namespace toolkit
