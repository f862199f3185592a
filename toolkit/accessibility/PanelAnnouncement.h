// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

class Panel;

// Has a screen reader say the panel's caption once, as a notification (see PanelAccessible.h):
// all that the panel itself needs to know of its accessible.
void announceCaption(Panel& panel);

} // namespace toolkit
