// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemBeep.h"

#include <windows.h>

namespace toolkit {

void systemBeep() {
    // The default sound, whatever the platform plugin: also when Qt draws offscreen.
    MessageBeep(MB_OK);
}

} // namespace toolkit
