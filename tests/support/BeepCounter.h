// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Beep.h"

#include <functional>
#include <utility>

// Counts the beeps while it lives.
class BeepCounter {
public:
    BeepCounter()
        : previous_(toolkit::replaceBeep([this] { ++beeps; })) {}
    ~BeepCounter() { toolkit::replaceBeep(std::move(previous_)); }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;

    int beeps = 0;

private:
    std::function<void()> previous_;
};
