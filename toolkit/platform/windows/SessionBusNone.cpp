// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SessionBus.h"

namespace toolkit {

void keepFromLaunchingASessionBus() {}

} // namespace toolkit
