// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowIconName.h"

namespace toolkit {

void setWindowIconName(QWidget& /*window*/, const QString& /*name*/) {}

} // namespace toolkit
