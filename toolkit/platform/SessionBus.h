// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {

// Qt reaches a screen reader through the session bus. Where the session announces none, libdbus
// would start one through dbus-launch the first time Qt's accessibility asks for it, and the
// window would wait seconds for that. Called before Qt starts, this names an address that fails
// at once instead: the program then runs without a screen reader, as it would have to anyway
// where dbus-launch cannot start a bus. Where the platform has no such bus, it does nothing.
void keepFromLaunchingASessionBus();

} // namespace toolkit
