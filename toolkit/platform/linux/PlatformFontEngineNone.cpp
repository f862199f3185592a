// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformFontEngine.h"

// Qt's platform plugins here have one font engine, FreeType through fontconfig: nothing to choose.
// Fontconfig answers for fallback fonts itself, and the application's default font is the
// desktop's, which the message boxes use.
namespace toolkit {

void choosePlatformFontEngine() {}

void preferFormFontFamily() {}

// FreeType through fontconfig follows the desktop's own choice of anti-aliasing.
void drawTextInGreyscale() {}

} // namespace toolkit
