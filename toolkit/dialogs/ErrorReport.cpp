// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorReport.h"

#include "Beep.h"
#include "MessageForm.h"

#include <exception>
#include <stdexcept>

#include <QCoreApplication>

namespace toolkit {
namespace {

// Errors escaping an event handler end in a modal box: invokeHandler catches them, and
// showErrorBox completes the text and shows it. Failures while reporting are swallowed here,
// because an exception leaving a noexcept function would terminate the program.
void showException(const std::exception& error) noexcept {
    try {
        showErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        // Nothing is left to report an error of the report itself to.
    }
}

} // namespace

QString withFullStop(const QString& message) {
    // Compared by character code: "!" (0x21) or a trailing line feed suppresses the stop, while
    // "?" (0x3F) still gets one.
    if (message.isEmpty() || message.back().unicode() <= u'.') {
        return message;
    }
    return message + u'.';
}

void showErrorBox(const QString& message) {
    // Played first, since showMessage returns only once the box is closed.
    criticalStopSound();
    showMessage(withFullStop(message), QCoreApplication::applicationName(), MsgDlgType::Error,
                MsgDlgBtn::Ok, TitleIcon::Application);
}

void invokeHandler(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        showException(error);
    } catch (...) {
        showException(std::runtime_error("Unbekannter Fehler"));
    }
}

} // namespace toolkit
