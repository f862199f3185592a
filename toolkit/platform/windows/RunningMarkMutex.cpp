// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunningMark.h"

#include <windows.h>

namespace toolkit {

// The handle is never closed: Windows lets go of the mutex as the process ends, however it ends.
void markProgramRunning() {
    static const HANDLE mark = CreateMutexW(nullptr, FALSE, QUOBBEL_RUNNING_MUTEX);
    static_cast<void>(mark);
}

} // namespace toolkit
