// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace toolkit {

#ifdef Q_OS_WIN
// The value of QT_QPA_PLATFORM that names the font engine chosen here for the given one: the same
// platform with that engine among its options, or the value as it was (another platform, a fallback
// list of platforms, or a font engine the caller chose). Only Windows' platform plugin has more
// than one engine to choose from.
QByteArray platformWithFontEngine(const QByteArray& platform);
#endif

// Names the font engine the platform plugin is to use, where its default one cannot be trusted
// with the program's texts. Qt reads the platform's name and options once, as the QApplication
// starts: call this before. A platform named with -platform still wins, as Qt's arguments do.
void choosePlatformFontEngine();

// Makes the family the forms are drawn in the application's default family, where the platform's
// font database looks at every font the system has for a font of any other family. Call it once
// the QApplication exists and before the first form.
void preferFormFontFamily();

// Has the platform's font engine draw the program's text in greyscale on every machine, where it
// would draw it in colour (subpixel anti-aliasing) on some, from a setting that the system's own
// text does not follow. Call it once the QApplication exists and before the first form.
void drawTextInGreyscale();

} // namespace toolkit
