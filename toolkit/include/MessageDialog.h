// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MessageTypes.h"

#include <QString>

namespace toolkit {

// Shows `text` in a modal message dialog captioned by its type and returns the button that closed
// it. The dialog is made for this call and gone when it returns; while it is open no other window
// of the program takes input, and afterwards the window that was active and its focused control
// get the focus back (an edit box keeps its selection).
//
// The text is plain text; each carriage return (and each line feed, or the pair) starts a new
// line, and lines longer than half the screen's width wrap at word boundaries. The icon of the
// type, 32 x 32 pixels, stands at the top left, the text right of it, the buttons centred below.
// The dialog sits in the middle of the screen that shows the main form (else the primary one).
//
// The default button (OK, else Yes) has the focus, so Enter and Space click it. Escape, the
// close box and Alt+F4 count as the cancel button: Cancel, else No, else OK. An empty set of
// buttons is OK alone.
//
// Ctrl+C sounds the beep and puts the dialog's content on the clipboard as plain text: the
// caption, the text and the button texts (without "&", each followed by three blanks), each
// between lines of 27 "-", every line ended by CR LF; the text keeps its own line ends. If the
// clipboard cannot be opened, the error goes to the application's error report and the dialog
// stays open.
//
// The toolkit has no help viewer: `helpContext` names the message's help topic, and no topic is
// opened for it.
MsgDlgBtn MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int helpContext);

} // namespace toolkit
