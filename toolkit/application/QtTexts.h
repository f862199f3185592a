// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>

namespace toolkit {

// Qt's own texts in German, as the whole window is whatever the desktop's language: the guess
// box's context menu, the names of shortcuts, whatever else Qt shows. Loads Qt's German
// translation (qtbase_de.qm) into `translator` and installs it, from the folder "translations"
// beside the program (the Windows packages) or else from Qt's own translations folder (on Debian
// /usr/share/qt6/translations, from qt6-translations-l10n). Returns false, and Qt's texts stay
// English, where neither has it.
bool installQtGermanTexts(QTranslator& translator);

} // namespace toolkit
