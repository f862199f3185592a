// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace toolkit {

bool installQtGermanTexts(QTranslator& translator) {
    const QLocale german(QLocale::German, QLocale::Germany);
    // Beside the program first: a Windows Qt finds its own folder relative to its DLLs' bin
    // folder, which the packages do not have.
    for (const QString& folder :
         {QCoreApplication::applicationDirPath() + QLatin1String("/translations"),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (translator.load(german, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            return QCoreApplication::installTranslator(&translator);
        }
    }
    return false;
}

} // namespace toolkit
