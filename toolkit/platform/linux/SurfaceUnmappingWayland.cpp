// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SurfaceUnmapping.h"

#include <wayland-client.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace toolkit {

// Qt 6.4's Wayland plugin destroys a hidden window's surface as it is, with its last buffer; it
// has no call to unmap it first, so the request goes on Qt's own connection here, before Qt's
// own requests that destroy the surface.
void unmapBeforeHiding(QWidget& window) {
    QWindow* handle = window.windowHandle();
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (handle == nullptr || handle->handle() == nullptr || native == nullptr ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    auto* surface = static_cast<wl_surface*>(
        native->nativeResourceForWindow(QByteArrayLiteral("surface"), handle));
    if (surface == nullptr) {
        return;
    }
    wl_surface_attach(surface, nullptr, 0, 0);
    wl_surface_commit(surface);
}

} // namespace toolkit
