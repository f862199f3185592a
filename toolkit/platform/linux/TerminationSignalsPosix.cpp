// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminationSignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace toolkit {
namespace {

// SIGQUIT is left to its default, the core dump that the one who sends it asks for.
constexpr std::array<int, 3> endingSignals{SIGTERM, SIGHUP, SIGINT};

// The writing end of the socket pair, for the signal handler; -1 while none is installed.
volatile std::sig_atomic_t signalWriter = -1;

// A signal handler may do almost nothing: it writes one byte, which the event loop reads (the
// self-pipe way, as Qt's own documentation shows it for Unix signals).
void noteSignal(int /*signal*/) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full socket already holds a byte that will be read: nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(signalWriter, &byte, 1);
    errno = savedErrno;
}

} // namespace

struct TerminationSignals::State {
    std::array<int, 2> sockets{-1, -1};
    std::array<struct sigaction, endingSignals.size()> previous{};
    std::unique_ptr<QSocketNotifier> notifier;
};

TerminationSignals::TerminationSignals(std::function<void()> close)
    : state_(std::make_unique<State>()) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0,
                     state_->sockets.data()) != 0) {
        // Without the pair the signals keep ending the program at once, as they always did.
        state_->sockets = {-1, -1};
        return;
    }
    const int reader = state_->sockets[1];
    state_->notifier = std::make_unique<QSocketNotifier>(reader, QSocketNotifier::Read);
    QObject::connect(state_->notifier.get(), &QSocketNotifier::activated, state_->notifier.get(),
                     [reader, close = std::move(close)] {
                         std::array<char, 16> bytes{};
                         while (::read(reader, bytes.data(), bytes.size()) > 0) {
                         }
                         close();
                     });
    signalWriter = state_->sockets[0];

    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < endingSignals.size(); ++i) {
        ::sigaction(endingSignals[i], &action, &state_->previous[i]);
    }
}

TerminationSignals::~TerminationSignals() {
    if (state_->sockets[0] < 0) {
        return;
    }
    for (std::size_t i = 0; i < endingSignals.size(); ++i) {
        ::sigaction(endingSignals[i], &state_->previous[i], nullptr);
    }
    signalWriter = -1;
    state_->notifier.reset();
    ::close(state_->sockets[0]);
    ::close(state_->sockets[1]);
}

} // namespace toolkit
