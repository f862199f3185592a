// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformFontEngine.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

// Qt's windows platform draws text with GDI by default (QWindowsFontEngine), and with DirectWrite
// only for fonts hinted vertically or not at all. The GDI engine trusts GDI's answers: it counts a
// font with a cmap table as TrueType, reads GetOutlineTextMetrics into a buffer of the size the
// first call gave, without looking whether either call succeeded, and takes the full name at the
// offset it finds there. For a font that GDI cannot describe so (under Wine, Noto Color Emoji:
// colour bitmaps, no outlines) it reads that offset out of an empty allocation and the name from
// wild memory; such a font is loaded as a fallback for any character the dialog's font lacks,
// the directional isolates of the error text among them. At 96 dpi its glyph images also lose
// the narrowest glyphs ("I", "!") and are drawn without anti-aliasing. Qt's FreeType engine for
// Windows finds the same fonts (GDI's list of families and the registry's font files) and reads
// and draws them itself, as on Linux; the system's fonts (the message-box font, the tooltip font)
// are the theme's as before.
namespace toolkit {
namespace {

constexpr char platformVariable[] = "QT_QPA_PLATFORM";
constexpr char freeTypeOption[] = "fontengine=freetype";
// The family of every form of the first design.
constexpr char formFamily[] = "Arial";

} // namespace

QByteArray platformWithFontEngine(const QByteArray& platform) {
    if (platform.isEmpty()) {
        return QByteArrayLiteral("windows:") + freeTypeOption;
    }
    const qsizetype colon = platform.indexOf(':');
    const QByteArray name = colon < 0 ? platform : platform.left(colon);
    if (name.compare("windows", Qt::CaseInsensitive) != 0) {
        // Another platform (the tests' offscreen one), or a list of platforms to try.
        return platform;
    }
    if (colon < 0) {
        return platform + ':' + freeTypeOption;
    }
    const QByteArray options = platform.mid(colon + 1);
    for (const QByteArray& option : options.split(',')) {
        if (option.startsWith("fontengine=")) {
            return platform;
        }
    }
    return platform + (options.isEmpty() ? "" : ",") + freeTypeOption;
}

void choosePlatformFontEngine() {
    qputenv(platformVariable, platformWithFontEngine(qgetenv(platformVariable)));
}

// Qt tries the application's default family after a font's own families, and for a font whose
// list has more than one family it makes the whole list of fallback fonts at once, which on
// Windows means enumerating the styles of every family the system has (QPlatformFontDatabase::
// fallbacksForFamily); so does a font of a family the database does not list, such as Windows'
// default "MS Shell Dlg". With the forms' family as the default, the forms' fonts have one family
// and the fallback list waits for a character that the font lacks. Nothing of the program draws
// in the default font itself: the message boxes and the tooltips have the theme's fonts for their
// classes, which QGuiApplication::setFont keeps (QApplication::setFont would drop them).
void preferFormFontFamily() {
    const QString family = QString::fromLatin1(formFamily);
    if (!QFontDatabase::hasFamily(family)) {
        // Qt's offscreen platform (the tests') knows only the fonts of its folder: a default it
        // does not know would be looked for anew for every font.
        return;
    }
    QFont font = QGuiApplication::font();
    font.setFamilies({family});
    QGuiApplication::setFont(font);
}

// The FreeType engine takes subpixel anti-aliasing from one registry value alone, WPF's
// HKLM\SOFTWARE\Microsoft\Avalon.Graphics\DISPLAY1\PixelStructure (Qt's
// QWindowsScreen::subpixelAntialiasingTypeHint), whatever the system's ClearType switch says, and
// draws it without ClearType's gamma: the text would be coloured on the few machines that have
// the value and grey on the rest, for no reason a player can see. So it is greyscale everywhere,
// through the default font: the fonts of the forms and the theme's fonts of the widget classes
// name no strategy of their own and take the default's.
void drawTextInGreyscale() {
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoSubpixelAntialias));
    QGuiApplication::setFont(font);
}

} // namespace toolkit
