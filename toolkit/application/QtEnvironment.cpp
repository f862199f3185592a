// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtEnvironment.h"

#include "PlatformFontEngine.h"
#include "SessionBus.h"

#include <QByteArray>
#include <QtGlobal>

namespace toolkit {

void setQtEnvironment() {
    // Forms scale their layout to the display's dots per inch themselves, so Qt's own scaling of
    // whole windows is switched off.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The Fusion style, named before Qt starts: set afterwards, Qt would first look through its
    // style plugins for the desktop's style and make that, only to throw it away again.
    qputenv("QT_STYLE_OVERRIDE", "Fusion");
    choosePlatformFontEngine();
    // Qt's AT-SPI bridge (Linux) asks once, as the accessibility bus appears, whether a screen
    // reader runs, and never again: a screen reader started after the game would find nothing
    // of it. With this the bridge puts the window on the bus always, as GTK programs do, and a
    // screen reader finds it whenever it starts. A value the user gave is left as it is.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
    keepFromLaunchingASessionBus();
}

} // namespace toolkit
