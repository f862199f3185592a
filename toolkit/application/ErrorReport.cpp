// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorReport.h"

#include "MessageForm.h"

#include <QCoreApplication>

namespace toolkit {

// Completes an error's message with a full stop and shows it in a message box.
QString withFullStop(const QString& message) {
    // back() needs at least one character, so emptiness is tested first.
    if (message.isEmpty() || message.back().unicode() <= u'.') {
        return message;
    }
    return message + u'.';
}

void showErrorBox(const QString& message) {
    showMessage(withFullStop(message), QCoreApplication::applicationName(), MsgDlgType::Error,
                MsgDlgBtn::Ok, TitleIcon::Application);
}

} // namespace toolkit
