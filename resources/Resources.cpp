/*
 * Reports whether the main icon's path exists; glyph paths go unchecked.
 */
#include "Resources.h"

#include <QFile>

namespace resources {

bool available() {
    return QFile::exists(QString::fromLatin1(mainIcon));
}

} // namespace resources
