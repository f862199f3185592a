// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformFontEngine.h"

// Qt's platform plugins here have one font engine, FreeType through fontconfig: nothing to choose.
namespace toolkit {

void choosePlatformFontEngine() {}

} // namespace toolkit
