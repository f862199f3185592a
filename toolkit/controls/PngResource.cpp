// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PngResource.h"

#include <QImageReader>

namespace toolkit {

QPixmap readPngResource(const char* path) {
    // The resources have no suffix. Left to detect the format, Qt would load every image format
    // plugin and ask each one before its own PNG reader (and QIcon would consult the MIME
    // database); with the format fixed and detection off it goes straight to that reader.
    QImageReader reader(QString::fromLatin1(path), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace toolkit
