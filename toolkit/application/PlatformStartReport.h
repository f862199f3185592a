// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace toolkit {

// What the start of the window system had to go on, and what Qt said when it failed.
struct WindowSystemFacts {
    // QT_QPA_PLATFORM or -platform, if named.
    std::string platform;
    // -display or DISPLAY, and WAYLAND_DISPLAY.
    std::string x11Display;
    std::string waylandDisplay;
    bool waylandPluginMissing = false;
    // The first line of Qt's last word.
    std::string fatal;
};

// The one line the program says about a window system it cannot reach: what is missing and what
// to do.
std::string missingWindowSystem(const WindowSystemFacts& facts);

// The one line the program says about an X display Qt cannot draw on.
std::string undrawableDisplay(const std::string& x11Display, int depth);

// Speaks for the program while Qt starts its window system. Where no window system can be
// reached (no display, an X server that does not answer, a Wayland session without Qt's Wayland
// plugin), Qt prints many lines and aborts, leaving a core file; instead the program says in one
// line on stderr what is missing and what to do, and ends with exit code 1. Qt's messages are held
// back meanwhile, and go on as usual once it has started.
class PlatformStartReport {
public:
    // Keeps the arguments that name a display or a platform (-display, -platform).
    PlatformStartReport(int argc, char** argv, const char* programName);
    // Qt has started: the messages held back go to the handler that was in place before.
    ~PlatformStartReport();
    // Qt has started, but on an X display of fewer than 15 bits per pixel (8-bit colour, as some
    // VNC servers run) its backing store has no image format to draw into: every paint fails, and
    // the guess box's paint crashes. There the program says so in one line on stderr and ends
    // with exit code 1, as where no window system can be reached.
    void endOnAnUndrawableDisplay() const;
    PlatformStartReport(const PlatformStartReport&) = delete;
    PlatformStartReport& operator=(const PlatformStartReport&) = delete;
};

} // namespace toolkit
