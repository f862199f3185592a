// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Beep.h"

#include "SystemBeep.h"

#include <utility>

namespace toolkit {
namespace {

// Beeps go through one replaceable function, kept in this static and created on first use; while
// it is empty, beep() falls through to the system beep.
std::function<void()>& replacedBeep() {
    static std::function<void()> sound;
    return sound;
}

} // namespace

void beep() {
    if (const auto& sound = replacedBeep()) {
        sound();
    } else {
        systemBeep();
    }
}

std::function<void()> replaceBeep(std::function<void()> sound) {
    return std::exchange(replacedBeep(), std::move(sound));
}

} // namespace toolkit
