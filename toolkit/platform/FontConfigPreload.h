// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

namespace toolkit {

// Reads the system's font configuration on a thread of its own. Fontconfig parses some eighty
// configuration files and loads its font caches the first time anyone asks it; left to Qt, that is
// the first control with a text, on the main thread. Read beforehand, the main thread finds it
// done. Fontconfig sets up its configuration safely from any thread, but whoever asks while it is
// still being read reads it once more for itself: so the main thread waits for the reader before
// it needs the fonts.
//
// The reader depends on the process's locale and environment (fontconfig reads both), which Qt
// changes while it starts (setlocale, and DESKTOP_STARTUP_ID taken out of the environment), and
// neither may change while another thread reads it: the application object starts it only once
// the QApplication exists, and waits for it before its constructor returns.
class FontConfigPreload {
public:
    // Starts reading; without a thread to spare, the configuration is read on first use instead.
    FontConfigPreload();
    // Waits for the reader.
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Waits until the configuration has been read: sooner than reading it again.
    void wait();

private:
    std::thread reader_;
};

} // namespace toolkit
