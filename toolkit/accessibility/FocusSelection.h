// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {

// The selection an edit box takes as the focus comes into it from the keyboard (Qt's line edit
// selects its whole text for Tab, Shift+Tab and an access key) is told to a screen reader with the
// focus alone. Qt tells of that selection before it tells of the focus, and Orca speaks both: the
// text and "selected" on their own, then the box with its selected text. Called once, as the
// accessible interfaces are installed.
void tellFocusSelectionWithTheFocus();

} // namespace toolkit
