#pragma once

#include <QPixmap>

namespace toolkit {

// Reads a PNG image compiled into the program (a path from Resources.h).
QPixmap readPngResource(const char* path);

} // namespace toolkit
