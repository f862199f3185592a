// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

class QEventLoop;
class QLineEdit;
class QWidget;

namespace bench {

// Measures, inside the program, the time from posting a key press of Enter to the guess box until
// the result control has painted itself: an event filter on the control lets it handle its Paint
// event, then reads the clock that started just before the key was posted. Between samples the
// box gets the next of `guesses`, whose answers differ, so that every Enter changes the text.
class ResponseProbe : public QObject {
public:
    ResponseProbe(QLineEdit* guessBox, QWidget* result, QStringList guesses);

    // Takes `warmUp` samples that are thrown away, then `count` samples; each is in microseconds,
    // or negative when no paint came within a second.
    std::vector<double> measure(int warmUp, int count);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double sample(const QString& guess);

    QLineEdit* guessBox_;
    QWidget* result_;
    QStringList guesses_;
    QElapsedTimer clock_;
    QEventLoop* waiting_ = nullptr;
    bool armed_ = false;
    qint64 paintedAfterNs_ = -1;
};

// Waits (up to five seconds) until `window` is shown on the screen, active, and the focus is in
// `guessBox`, where a player's Enter would arrive.
bool waitUntilReady(QWidget* window, QLineEdit* guessBox);

// Prints "response_us median M p99 P max X samples N", after one "sample_us S" line per sample
// when `raw` is set, and returns the exit code: 1 when a sample timed out.
int report(const std::vector<double>& samples, bool raw);

} // namespace bench
