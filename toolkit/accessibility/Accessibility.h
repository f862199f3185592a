// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {

// Makes the layer's own controls readable by a screen reader: a form is a window; a panel is
// static text whose name and text are its caption, and it announces its captions; an edit box is
// editable text read in one piece; a tip window is a tooltip; an error box or a warning is an
// alert. Called once by the application object, before the first form is created.
void installAccessibleInterfaces();

} // namespace toolkit
