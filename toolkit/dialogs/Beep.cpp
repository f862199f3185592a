// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Beep.h"

#include "Replaceable.h"

#include <utility>

#include <QApplication>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace toolkit {
namespace {

// The system's own beep: the default sound on Windows, whatever the platform plugin (also when Qt
// draws offscreen); the windowing system's bell through Qt elsewhere.
void systemBeep() {
#ifdef Q_OS_WIN
    MessageBeep(MB_OK);
#else
    QApplication::beep();
#endif
}

Replaceable<void>& sound() {
    static Replaceable<void> replaceable(&systemBeep);
    return replaceable;
}

} // namespace

void beep() {
    sound()();
}

void criticalStopSound() {
#ifdef Q_OS_WIN
    MessageBeep(MB_ICONHAND);
#endif
}

std::function<void()> replaceBeep(std::function<void()> replacement) {
    return sound().replace(std::move(replacement));
}

} // namespace toolkit
