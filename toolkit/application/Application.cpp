// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "Accessibility.h"
#include "AccessibilityBus.h"
#include "ApplicationId.h"
#include "ApplicationTitle.h"
#include "ApplicationWindow.h"
#include "FontConfigPreload.h"
#include "Form.h"
#include "FrameExtents.h"
#include "MessageForm.h"
#include "Placement.h"
#include "PlatformFontEngine.h"
#include "PlatformStartReport.h"
#include "PngResource.h"
#include "ProgramFile.h"
#include "QtEnvironment.h"
#include "QtTexts.h"
#include "Resources.h"
#include "RoleNames.h"
#include "RunningMark.h"
#include "ShowCommand.h"
#include "TerminationSignals.h"
#include "TooltipManager.h"
#include "WindowIconName.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

namespace toolkit {
namespace {

Application* theApplication = nullptr;
// The program file's name, for what the program says on stderr when it cannot go on; kept from
// the start, so that saying it needs nothing of Qt.
std::array<char, 64> programName{};

void keepProgramName(const char* argv0) {
    std::string_view name = programNameFromArgument(argv0 != nullptr ? argv0 : "");
    if (name.empty()) {
        name = "pQuobbel1";
    }
    std::snprintf(programName.data(), programName.size(), "%.*s", static_cast<int>(name.size()),
                  name.data());
}

// Every handler of the program runs through invokeHandler, which reports what escapes it. An
// error that still gets as far as Qt's event delivery has unwound through Qt's own frames, which
// are built without exception support, so nothing about the program's state can be trusted any
// more: it is told in plain text on stderr, and the program ends with a failure code, without any
// more work for the window system.
[[noreturn]] void abandon(const char* what) noexcept {
    std::fprintf(stderr, "%s: an error got past the event handlers, so the program ends: %s\n",
                 programName.data(), what);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

class GuardedQApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            abandon(error.what());
        } catch (...) {
            abandon("unknown error");
        }
    }
};

} // namespace

class ApplicationPrivate {
public:
    ApplicationPrivate(int& argc, char** argv)
        : qt(argc, argv) {}

    GuardedQApplication qt;
    // A session that ends the program by a signal has it closed as the player closes it.
    TerminationSignals terminationSignals{[] {
        if (Form* form = Application::instance().mainForm()) {
            form->close();
        } else {
            QCoreApplication::quit();
        }
    }};
    QTranslator qtTexts;
    RoleNameTranslator roleNames;
    // Asked as soon as there is a connection, so that the answer is there when a form shows.
    FrameExtentsProbe frameExtents;
    // A child of Qt's application object, where a test finds it; gone before that object is.
    std::unique_ptr<TooltipManager> tooltips;
    std::vector<std::unique_ptr<Form>> forms;
    // Made once the title and the icon are set; gone after the forms, before Qt.
    std::unique_ptr<ApplicationWindow> applicationWindow;
};

Application::Application(int& argc, char** argv) {
    Q_ASSERT(theApplication == nullptr);
    theApplication = this;
    keepProgramName(argc > 0 ? argv[0] : nullptr);
    markProgramRunning();
    setQtEnvironment();
    {
        const PlatformStartReport report(argc, argv, programName.data());
        d = std::make_unique<ApplicationPrivate>(argc, argv);
        report.endOnAnUndrawableDisplay();
    }
    useFrameExtents(&d->frameExtents);
    // Qt has started, and so has done with the process's locale and environment: the font
    // configuration is read on a thread of its own while the rest of the set-up goes on, and is
    // done when the application object is, before anything else can run beside it.
    FontConfigPreload fontConfig;
    installAccessibleInterfaces();
    installQtGermanTexts(d->qtTexts);
    QCoreApplication::installTranslator(&d->roleNames);

    // A -style argument still wins over the variable; the game is drawn in Fusion all the same.
    if (QApplication::style()->name().compare(QLatin1String("Fusion"), Qt::CaseInsensitive) != 0) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    // On Windows the window takes the system's colours (GetSysColor, which Qt's Windows theme
    // reads into the application's palette), so that a high-contrast scheme reaches it: Fusion's
    // standard palette is fixed light there, as Qt 6.4's Windows theme reports no dark appearance
    // under a high-contrast scheme. Elsewhere the game keeps Fusion's palette, which follows the
    // desktop's light or dark appearance (docs/accessibility-colours.md). Either is set as the
    // application's own: a theme changed while the game runs would otherwise change the
    // backgrounds under the named colours, which were measured against the old ones.
    QApplication::setPalette(QGuiApplication::platformName() == QLatin1String("windows")
                                 ? QApplication::palette()
                                 : QApplication::style()->standardPalette());
    preferFormFontFamily();
    drawTextInGreyscale();

    QCoreApplication::setApplicationName(titleFromFileName(programFilePath()));
    QApplication::setWindowIcon(QIcon(readPngResource(resources::mainIcon)));
    // Lets the desktop match the windows to the installed menu entry and its icon; Wayland
    // knows a window's icon only this way.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(resources::applicationId));
    d->applicationWindow = std::make_unique<ApplicationWindow>(QCoreApplication::applicationName());

    d->tooltips = std::make_unique<TooltipManager>(TooltipTiming{}, &d->qt);
    d->qt.installEventFilter(d->tooltips.get());
    fontConfig.wait();
    // After the font thread is done: this may connect to the accessibility bus.
    startAccessibilityOnNamedBus();
}

Application::~Application() {
    d->forms.clear();
    showMessagesOnScreenOf(nullptr);
    useFrameExtents(nullptr);
    d.reset();
    theApplication = nullptr;
}

Application& Application::instance() {
    Q_ASSERT(theApplication != nullptr);
    return *theApplication;
}

Form* Application::mainForm() const {
    return d->forms.empty() ? nullptr : d->forms.front().get();
}

void Application::adoptForm(std::unique_ptr<Form> form) {
    if (d->forms.empty()) {
        // The main form: messages show on its screen, and the event loop ends once it has
        // closed, after the events already waiting.
        showMessagesOnScreenOf(form.get());
        QObject::connect(form.get(), &Form::closed, &d->qt, &QCoreApplication::quit,
                         Qt::QueuedConnection);
    }
    d->forms.push_back(std::move(form));
}

int Application::run() {
    Form* form = mainForm();
    if (form == nullptr) {
        return 0;
    }
    d->applicationWindow->showMainForm(*form, startupShowCommand());
    // A task list or an icon that shows a window's icon name shows the application title; the
    // caption stays the form's. Named once the window is made as it shows: made earlier, it
    // would be placed before the window manager's frame is known.
    setWindowIconName(*form, QCoreApplication::applicationName());
    QApplication::exec();
    return 0;
}

} // namespace toolkit
