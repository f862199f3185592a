// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformStartReport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>

namespace toolkit {
namespace {

// Takes over Qt's message handler while the window system starts. The constructor keeps the
// arguments and installs holdOrEnd, which stores ordinary messages and turns a fatal one into a
// single line on stderr before ending the process. Once Qt is up, endOnAnUndrawableDisplay checks
// the screen, and the destructor puts the earlier handler back and replays what was stored. They
// all work on the one Start object behind `start`, which exists only while a report does, so there
// can be one report at a time.
struct HeldMessage {
    QtMsgType type;
    // The places a message context names are string literals of the code that logged it.
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

struct Start {
    std::string programName;
    std::string displayArgument;
    std::string platformArgument;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

// A global because Qt's message handler is a plain function, with no object passed to it.
Start* start = nullptr;

// Unset and empty variables both give an empty string; building a std::string from getenv's null
// would be undefined.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Sees only messages stored before the fatal one, which is never stored itself.
bool qtSaid(const char* words) {
    for (const HeldMessage& message : start->held) {
        if (message.text.contains(QLatin1String(words))) {
            return true;
        }
    }
    return false;
}

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // An argument wins over its variable: with "-display :1" and DISPLAY=:0 the line names
        // ":1".
        const WindowSystemFacts facts{
            !start->platformArgument.empty() ? start->platformArgument
                                             : environment("QT_QPA_PLATFORM"),
            !start->displayArgument.empty() ? start->displayArgument : environment("DISPLAY"),
            environment("WAYLAND_DISPLAY"),
            qtSaid("Could not find the Qt platform plugin \"wayland\""),
            text.section(u'\n', 0, 0).toStdString()};
        std::fprintf(stderr, "%s: %s\n", start->programName.c_str(),
                     missingWindowSystem(facts).c_str());
        std::fflush(stderr);
        // Returning from here would let Qt abort. _Exit runs no destructors and need not flush
        // streams, hence the fflush before it.
        std::_Exit(EXIT_FAILURE);
    }
    // QMessageLogContext cannot be copied, so its fields are kept one by one and the destructor
    // builds a new context from them.
    start->held.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

// The value of a Qt argument such as "-display :1" (or "--display :1").
std::string argumentValue(int argc, char** argv, const char* name) {
    // The last argument is not tried as a name, since no value can follow it.
    for (int i = 1; i + 1 < argc; ++i) {
        const char* argument = argv[i];
        if (argument != nullptr && argument[0] == '-' && argument[1] == '-') {
            ++argument;
        }
        if (argument != nullptr && std::strcmp(argument, name) == 0 && argv[i + 1] != nullptr) {
            return argv[i + 1];
        }
    }
    return {};
}

} // namespace

std::string missingWindowSystem(const WindowSystemFacts& facts) {
    const std::string& platform = facts.platform;
    // rfind from position 0 is a prefix test, so "wayland-egl" counts as Wayland. An unnamed
    // platform goes on to the display checks.
    if (!platform.empty() && platform.rfind("xcb", 0) != 0 && platform.rfind("wayland", 0) != 0) {
        return "the window system \"" + platform + "\" named by QT_QPA_PLATFORM or -platform " +
               "could not be started (" + facts.fatal + ")";
    }
    if (facts.x11Display.empty() && facts.waylandDisplay.empty()) {
        return "there is no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is "
               "set (start the game in a desktop session)";
    }
    std::string missing;
    // With only WAYLAND_DISPLAY set to "wayland-0" and the plugin present, the result is: cannot
    // connect to the Wayland display "wayland-0", and DISPLAY is not set.
    if (!facts.waylandDisplay.empty()) {
        missing = facts.waylandPluginMissing
                      ? "Qt's Wayland plugin is not installed (Debian package qt6-wayland)"
                      : "cannot connect to the Wayland display \"" + facts.waylandDisplay + "\"";
        missing += ", and ";
    }
    if (facts.x11Display.empty()) {
        return missing + "DISPLAY is not set";
    }
    return missing + "cannot connect to the X display \"" + facts.x11Display +
           "\" (is the X server running, and may this user connect to it?)";
}

std::string undrawableDisplay(const std::string& x11Display, int depth) {
    return "the X display \"" + x11Display + "\" has " + std::to_string(depth) +
           "-bit colour, too few to draw the window on (Qt needs at least 15 bits per pixel; "
           "start the X server with 24-bit colour, e.g. Xvfb -screen 0 1280x1024x24)";
}

void PlatformStartReport::endOnAnUndrawableDisplay() const {
    // Measured with Xvfb: at 8 bits per pixel Qt draws nothing, in grey scale as in colour; at 15
    // and more it draws.
    constexpr int fewestBits = 15;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The null test must stay ahead of the call to depth().
    if (QGuiApplication::platformName() != QLatin1String("xcb") || screen == nullptr ||
        screen->depth() >= fewestBits) {
        return;
    }
    const std::string display =
        !start->displayArgument.empty() ? start->displayArgument : environment("DISPLAY");
    std::fprintf(stderr, "%s: %s\n", start->programName.c_str(),
                 undrawableDisplay(display, screen->depth()).c_str());
    std::fflush(stderr);
    // The destructor does not run on this path, so the stored messages are never printed.
    std::_Exit(EXIT_FAILURE);
}

PlatformStartReport::PlatformStartReport(int argc, char** argv, const char* programName) {
    Q_ASSERT(start == nullptr);
    start = new Start{programName,
                      argumentValue(argc, argv, "-display"),
                      argumentValue(argc, argv, "-platform"),
                      nullptr,
                      {}};
    // Installed last, because holdOrEnd uses `start` from its first call.
    start->previous = qInstallMessageHandler(holdOrEnd);
}

PlatformStartReport::~PlatformStartReport() {
    // Restored before the replay, so that nothing logged meanwhile is added to the list being
    // walked.
    qInstallMessageHandler(start->previous);
    for (const HeldMessage& message : start->held) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        start->previous(message.type, context, message.text);
    }
    delete start;
    start = nullptr;
}

} // namespace toolkit
