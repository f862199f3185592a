// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemBeep.h"

#include <QApplication>

namespace toolkit {

void systemBeep() {
    QApplication::beep();
}

} // namespace toolkit
