// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibilityBus.h"

namespace toolkit {

void startAccessibilityOnNamedBus() {}

} // namespace toolkit
