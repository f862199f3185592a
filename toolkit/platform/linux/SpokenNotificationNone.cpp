// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenNotification.h"

namespace toolkit {

void raiseSpokenNotification(QAccessibleInterface* /*source*/, const QString& /*text*/) {}

} // namespace toolkit
