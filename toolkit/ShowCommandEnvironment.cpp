// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShowCommand.h"

#include <QByteArray>
#include <QtGlobal>

namespace toolkit {

ShowCommand startupShowCommand() {
    return parseShowCommand(qgetenv(showCommandVariable));
}

} // namespace toolkit
