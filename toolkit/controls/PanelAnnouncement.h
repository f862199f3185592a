// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

class Panel;

// How a panel has a screen reader say its caption once, as a notification: all that the panel
// itself knows of its accessible. The accessibility part, which stands above the controls, hands
// its way here as it installs the toolkit's accessible interfaces (PanelAccessible.h); until then,
// and with nullptr, a panel announces nothing.
using CaptionAnnouncer = void (*)(Panel& panel);
void setCaptionAnnouncer(CaptionAnnouncer announcer);

} // namespace toolkit
