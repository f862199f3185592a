// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageDialog.h"

#include "MessageForm.h"

namespace toolkit {
namespace {

// Gives a message the German caption of its type and hands it to showMessage(), which runs the
// window and returns the button.
QString captionOf(MsgDlgType type) {
    switch (type) {
    case MsgDlgType::Warning:
        return QStringLiteral("Warnung");
    case MsgDlgType::Error:
        return QStringLiteral("Fehler");
    case MsgDlgType::Information:
        return QStringLiteral("Informationen");
    case MsgDlgType::Confirmation:
        return QStringLiteral("Bestätigen");
    }
    // A value without a case above gets an empty caption.
    return {};
}

} // namespace

MsgDlgBtn MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                     [[maybe_unused]] int helpContext) {
    // An empty button set goes on unchanged; showMessage() replaces it with OK.
    return showMessage(text, captionOf(type), type, buttons, TitleIcon::None);
}

} // namespace toolkit
