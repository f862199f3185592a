// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunningMark.h"

namespace toolkit {

void markProgramRunning() {}

} // namespace toolkit
