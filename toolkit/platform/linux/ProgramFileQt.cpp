// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFile.h"

#include <QCoreApplication>

namespace toolkit {

// The path comes from Qt, which needs its application object first; the name is cut from the
// argument alone: "/opt/game" gives "game".
QString programFilePath() {
    return QCoreApplication::applicationFilePath();
}

std::string_view programNameFromArgument(std::string_view argv0) {
    if (const auto slash = argv0.rfind('/'); slash != std::string_view::npos) {
        argv0.remove_prefix(slash + 1);
    }
    return argv0;
}

} // namespace toolkit
