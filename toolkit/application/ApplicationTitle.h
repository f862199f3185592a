// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

namespace toolkit {

// The application title from the program file's path: the file name without its directory, cut
// at its first ".", with every character after the first in lower case ("SPIEL.EXE" -> "Spiel").
QString titleFromFileName(QStringView path);

} // namespace toolkit
