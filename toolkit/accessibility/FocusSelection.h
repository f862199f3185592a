// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {

// The selection an edit box takes as the focus comes into it from the keyboard (Qt's line edit
// selects its whole text for Tab, Shift+Tab and an access key) is told to a screen reader after
// the focus instead of before it. Qt tells of it first, and Orca speaks both: the text and
// "selected" on their own, then the box with its selected text. Told after the focus, it is what
// Orca has just read with the box, and it says nothing more.
// Called once, as the accessible interfaces are installed.
void tellFocusSelectionAfterTheFocus();

} // namespace toolkit
