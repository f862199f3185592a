// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformFontEngine.h"

#include <QByteArray>
#include <QtGlobal>

// Qt's windows platform draws text with GDI by default (QWindowsFontEngine), and with DirectWrite
// only for fonts hinted vertically or not at all. The GDI engine trusts GDI's answers: it reads
// GetOutlineTextMetrics without looking whether the call succeeded, and takes the full name at the
// offset it finds there, so a font that GDI cannot describe sends it reading wild memory; a
// fallback font loaded for a character the dialog's font lacks (the directional isolates of the
// error text) is such a case under Wine with a desktop's fonts. At 96 dpi its glyph images also
// lose the narrowest glyphs ("I", "!") and are drawn without anti-aliasing. Qt's FreeType engine
// for Windows finds the same fonts (GDI's list of families and the registry's font files) and
// reads and draws them itself, as on Linux; the system's fonts (the message-box font, the
// tooltip font) are the theme's as before.
namespace toolkit {
namespace {

constexpr char platformVariable[] = "QT_QPA_PLATFORM";
constexpr char freeTypeOption[] = "fontengine=freetype";

} // namespace

void choosePlatformFontEngine() {
    QByteArray platform = qgetenv(platformVariable);
    if (platform.isEmpty() || platform.compare("windows", Qt::CaseInsensitive) == 0) {
        platform = QByteArrayLiteral("windows:") + freeTypeOption;
    } else if (platform.startsWith("windows:") && !platform.contains("fontengine=")) {
        platform += QByteArrayLiteral(",") + freeTypeOption;
    } else {
        // Another platform (the tests' offscreen one), or a font engine chosen by the caller.
        return;
    }
    qputenv(platformVariable, platform);
}

} // namespace toolkit
