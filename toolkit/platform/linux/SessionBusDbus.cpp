// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SessionBus.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QtGlobal>

namespace toolkit {
namespace {

// The user's bus of a session started by systemd or dbus-user-session, which libdbus finds
// without an address.
bool userBusExists() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    return !runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &bus) == 0 &&
           S_ISSOCK(bus.st_mode);
}

} // namespace

void keepFromLaunchingASessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || userBusExists()) {
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/no-session-bus");
}

} // namespace toolkit
