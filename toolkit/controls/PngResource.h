// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>

namespace toolkit {

// Reads a PNG image compiled into the program (a path from Resources.h).
QPixmap readPngResource(const char* path);

} // namespace toolkit
