// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFlags>

namespace toolkit {

// The kind of a message; it gives the dialog its caption and its icon:
// Warning "Warnung", Error "Fehler", Information "Informationen", Confirmation "Bestätigen".
enum class MsgDlgType { Warning, Error, Information, Confirmation };

// The buttons a message dialog can offer; they stand in this order, with the texts "&Ja",
// "&Nein", "OK" and "Abbrechen".
enum class MsgDlgBtn { Yes = 0x1, No = 0x2, Ok = 0x4, Cancel = 0x8 };
Q_DECLARE_FLAGS(MsgDlgButtons, MsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(MsgDlgButtons)

} // namespace toolkit
