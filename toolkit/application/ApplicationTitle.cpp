// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ApplicationTitle.h"

namespace toolkit {

// Cuts the title out of the path as text alone, without touching the file system.
QString titleFromFileName(QStringView path) {
    // Without a slash, lastIndexOf gives -1 and the cut starts at 0.
    QStringView name = path.mid(path.lastIndexOf(u'/') + 1);
    if (const auto dot = name.indexOf(u'.'); dot >= 0) {
        name = name.left(dot);
    }
    if (name.isEmpty()) {
        return {};
    }
    return name.left(1).toString() + name.mid(1).toString().toLower();
}

} // namespace toolkit
