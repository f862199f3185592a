// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibilityBus.h"

#include <QDBusConnection>
#include <QMetaObject>
#include <QObject>
#include <QtGlobal>

// Qt's platform layer: no public API reaches the bridge. It is the only way to start it here.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace toolkit {

void startAccessibilityOnNamedBus() {
    if (qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS")) {
        return;
    }
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    // Made on first use; making it connects to the named bus, as "a11y".
    QPlatformAccessibility* accessibility =
        integration != nullptr ? integration->accessibility() : nullptr;
    auto* bridge = dynamic_cast<QObject*>(accessibility);
    if (bridge == nullptr || accessibility->isActive() ||
        !QDBusConnection(QStringLiteral("a11y")).isConnected()) {
        return;
    }
    // The bridge's own answer to "the bus is there and accessibility is on": it registers the
    // program with the bus's registry. A Qt whose bridge lacks the slot is left as it is.
    QMetaObject::invokeMethod(bridge, "enabledChanged", Qt::DirectConnection, Q_ARG(bool, true));
}

} // namespace toolkit
