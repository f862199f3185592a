// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResponseProbe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace bench {
namespace {

// Runs the event loop for a while, so that the repaints of the last change are done.
void settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Takes the nearest rank of an ascending vector: the fraction of the size, rounded up and counted
// from 1. Of five samples, 0.5 gives 2.5, so rank 3 and index 2; of fifty, 0.99 gives rank 50, the
// maximum. The vector must not be empty, because the clamp needs an upper bound of at least 1;
// report() returns before that.
double percentile(const std::vector<double>& sorted, double fraction) {
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

ResponseProbe::ResponseProbe(QLineEdit* guessBox, QWidget* result, QStringList guesses)
    : guessBox_(guessBox)
    , result_(result)
    , guesses_(std::move(guesses)) {
    result_->installEventFilter(this);
}

std::vector<double> ResponseProbe::measure(int warmUp, int count) {
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < warmUp + count; ++i) {
        // The index runs on through the warm-up: with three guesses and four warm-up rounds, the
        // first kept sample uses index 1. The list must not be empty, or the modulo divides by
        // zero.
        const double microseconds = sample(guesses_[i % guesses_.size()]);
        if (i >= warmUp) {
            samples.push_back(microseconds);
        }
    }
    return samples;
}

double ResponseProbe::sample(const QString& guess) {
    // Done before arming, so that a repaint caused by the new text is not taken for the answer's.
    guessBox_->setText(guess);
    settle(2);

    QEventLoop painted;
    // Ends the wait when no paint comes; paintedAfterNs_ is then still -1. The timer is bound to
    // the local loop and dies with it.
    QTimer::singleShot(1000, &painted, &QEventLoop::quit);
    armed_ = true;
    paintedAfterNs_ = -1;
    waiting_ = &painted;
    clock_.start();
    QCoreApplication::postEvent(guessBox_, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                         Qt::NoModifier, QStringLiteral("\r")));
    painted.exec();
    // The loop is a local, so the filter must not keep its address. Disarming matters after a
    // timeout, when a late paint could still write a time.
    waiting_ = nullptr;
    armed_ = false;
    QCoreApplication::postEvent(guessBox_, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return,
                                                         Qt::NoModifier, QStringLiteral("\r")));
    settle(1);
    return paintedAfterNs_ < 0 ? -1.0 : static_cast<double>(paintedAfterNs_) / 1000.0;
}

bool ResponseProbe::eventFilter(QObject* watched, QEvent* event) {
    if (armed_ && watched == result_ && event->type() == QEvent::Paint) {
        // The control paints now, inside its own Paint event, so the time includes its drawing.
        static_cast<QObject*>(result_)->event(event);
        paintedAfterNs_ = clock_.nsecsElapsed();
        // Only the first paint after the key counts; later ones pass through to the control
        // untimed.
        armed_ = false;
        if (waiting_ != nullptr) {
            waiting_->quit();
        }
        // Stops Qt from delivering a Paint event that the control has already handled above.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool waitUntilReady(QWidget* window, QLineEdit* guessBox) {
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const bool shown = window->windowHandle() != nullptr && window->windowHandle()->isExposed();
        if (shown && QApplication::activeWindow() != window) {
            window->activateWindow();
        }
        if (shown && QApplication::activeWindow() == window && guessBox->hasFocus()) {
            settle(50);
            return true;
        }
        // Focus is requested only once the window is active, and the next round checks whether it
        // arrived.
        if (shown && QApplication::activeWindow() == window) {
            guessBox->setFocus(Qt::OtherFocusReason);
        }
        QThread::msleep(5);
    }
    std::fprintf(stderr, "the window did not become ready for keys\n");
    return false;
}

int report(const std::vector<double>& samples, bool raw) {
    if (samples.empty()) {
        return 1;
    }
    if (raw) {
        for (const double sample : samples) {
            std::printf("sample_us %.1f\n", sample);
        }
    }
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    // In ascending order a timed-out sample, being negative, comes first, so one look covers them
    // all.
    if (sorted.front() < 0) {
        std::fprintf(stderr, "a repaint did not come within a second\n");
        return 1;
    }
    std::printf("response_us median %.1f p99 %.1f max %.1f samples %zu\n", percentile(sorted, 0.5),
                percentile(sorted, 0.99), sorted.back(), sorted.size());
    return 0;
}

} // namespace bench
