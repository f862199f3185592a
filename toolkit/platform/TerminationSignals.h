// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

namespace toolkit {

// While it lives, the signals by which a session or a terminal ends a program (SIGTERM and SIGHUP,
// as a logout or a closed terminal sends them, and SIGINT, as Ctrl+C in the terminal that started
// it sends it) no longer end it at once: the event loop calls close, as though the player had
// closed the window, so that the program ends as it always does (the clipboard handed over to a
// clipboard manager, for one). Where the platform has no such signals, it does nothing.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> close);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace toolkit
