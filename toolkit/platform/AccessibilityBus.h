// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

// Where AT_SPI_BUS_ADDRESS names the accessibility bus, Qt 6.4's AT-SPI bridge connects to it
// while the bridge is being made and says so before anyone listens, so the bridge stays off and
// the window never reaches the bus. Called once Qt has started, this makes the bridge and starts
// it on that bus, as it would have started itself. It does nothing where the variable is empty,
// where the bridge is already on, and on platforms without AT-SPI.
void startAccessibilityOnNamedBus();

} // namespace toolkit
