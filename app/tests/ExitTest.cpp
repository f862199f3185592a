// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Runs the program's own start-up with the main window, ends it the way the first argument says
// and exits with what the application returns: CTest expects 0 for every way of closing. With
// "shown-as-<state>" the window must first have been shown in that state, as the start-up show
// command asked for (QUOBBEL_SHOW_COMMAND, or on Windows the start-up information).
#include "Application.h"
#include "GlyphButton.h"
#include "uQuobbel1.h"

#include <cstdlib>

#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int notClosed = 3;
constexpr int endedUnasked = 4;
constexpr int shownOtherwise = 5;

Qt::WindowStates expectedState(const QString& shownAs) {
    if (shownAs == QLatin1String("maximized")) {
        return Qt::WindowMaximized;
    }
    if (shownAs == QLatin1String("minimized")) {
        return Qt::WindowMinimized;
    }
    return Qt::WindowNoState;
}

void closeThe(TForm1* form, const QString& how) {
    auto* schliessen = form->findChild<toolkit::GlyphButton*>(QStringLiteral("BtnSchliessen"));
    if (how == QLatin1String("schliessen")) {
        QTest::mouseClick(schliessen, Qt::LeftButton);
    } else if (how == QLatin1String("alt-s")) {
        QTest::keyClick(form->focusWidget(), Qt::Key_S, Qt::AltModifier);
    } else if (how == QLatin1String("close-request")) {
        // What the close box, Alt+F4 and the taskbar's close entry ask of the window.
        form->windowHandle()->close();
    } else if (how.startsWith(QLatin1String("shown-as-"))) {
        // Not shown, it waits for the application window, whose state shown() has checked.
        const bool waitsForTheApplicationWindow = !form->isVisible();
        if (!waitsForTheApplicationWindow && form->windowState() != expectedState(how.mid(9))) {
            std::_Exit(shownOtherwise);
        }
        form->close();
    } else if (how == QLatin1String("neue-zahl")) {
        // "Neue Zahl" starts a round and must leave the program running: closing would have
        // hidden the window at once, and asked the event loop to end after the events waiting.
        auto* neueZahl = form->findChild<toolkit::GlyphButton*>(QStringLiteral("BtnNeueZahl"));
        QTest::mouseClick(neueZahl, Qt::LeftButton);
        QMetaObject::invokeMethod(
            form,
            [form, schliessen] {
                if (!form->isVisible()) {
                    std::_Exit(endedUnasked);
                }
                QTest::mouseClick(schliessen, Qt::LeftButton);
            },
            Qt::QueuedConnection);
    }
}

#ifdef Q_OS_WIN
// The application's own window, which on Windows carries the taskbar button: the visible
// top-level window with the application title as its text.
const QWindow* applicationWindow() {
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->title() == QCoreApplication::applicationName()) {
            return window;
        }
    }
    return nullptr;
}
#endif

// The window is on the screen as the show command asked: exposed, or minimised. On Qt's windows
// platform a program started minimised is its application window minimised, and the main window
// waits, not shown, until that is restored; the offscreen platform has no application window.
bool shown(const TForm1* form, const QString& how) {
#ifdef Q_OS_WIN
    if (how == QLatin1String("shown-as-minimized") &&
        QGuiApplication::platformName() == QLatin1String("windows")) {
        const QWindow* application = applicationWindow();
        return !form->isVisible() && application != nullptr &&
               application->windowState() == Qt::WindowMinimized;
    }
#else
    static_cast<void>(how);
#endif
    const QWindow* window = form->windowHandle();
    return window != nullptr && window->isVisible() &&
           (window->isExposed() || form->windowState().testFlag(Qt::WindowMinimized));
}

} // namespace

int main(int argc, char** argv) {
    toolkit::Application application(argc, argv);
    auto* form = application.createForm<TForm1>();
    const QString how = QString::fromLocal8Bit(argc > 1 ? argv[1] : "");
    // Once the event loop runs, the test waits for the window to be shown, then acts.
    QTimer::singleShot(0, form, [form, how] {
        if (!QTest::qWaitFor([form, how] { return shown(form, how); })) {
            std::_Exit(shownOtherwise);
        }
        closeThe(form, how);
    });
    // However the test went, it ends: a program still running now was not closed.
    QTimer::singleShot(30'000, [] { std::_Exit(notClosed); });
    return application.run();
}
