// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

// Names the font engine the platform plugin is to use, where its default one cannot be trusted
// with the program's texts. Qt reads the platform's name and options once, as the QApplication
// starts: call this before. A platform named with -platform still wins, as Qt's arguments do.
void choosePlatformFontEngine();

// Makes the family the forms are drawn in the application's default family, where the platform's
// font database looks at every font the system has for a font of any other family. Call it once
// the QApplication exists and before the first form.
void preferFormFontFamily();

} // namespace toolkit
