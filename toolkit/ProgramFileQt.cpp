/*
 * Qt can give this path only once the application object exists.
 */
#include "ProgramFile.h"

#include <QCoreApplication>

namespace toolkit {

QString programFilePath() {
    return QCoreApplication::applicationFilePath();
}

} // namespace toolkit
