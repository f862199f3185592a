// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowIconName.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QWidget>

namespace toolkit {
namespace {

xcb_atom_t internedAtom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

void setWindowIconName(QWidget& window, const QString& name) {
    // Qt's offscreen platform answers for X11 too, without a connection of its own.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    const xcb_atom_t utf8String = internedAtom(connection, "UTF8_STRING");
    const xcb_atom_t netWmIconName = internedAtom(connection, "_NET_WM_ICON_NAME");
    if (utf8String == XCB_ATOM_NONE || netWmIconName == XCB_ATOM_NONE) {
        return;
    }
    const auto native = static_cast<xcb_window_t>(window.winId());
    const QByteArray utf8 = name.toUtf8();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, netWmIconName, utf8String, 8,
                        static_cast<std::uint32_t>(utf8.size()), utf8.constData());
    // The ICCCM's own property is Latin-1 text (STRING) where the name allows, as Qt writes
    // WM_NAME; beyond Latin-1 it is UTF-8, which window managers read there too.
    const QByteArray latin1 = name.toLatin1();
    const bool inLatin1 = QString::fromLatin1(latin1) == name;
    const QByteArray& text = inLatin1 ? latin1 : utf8;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, XCB_ATOM_WM_ICON_NAME,
                        inLatin1 ? xcb_atom_t{XCB_ATOM_STRING} : utf8String, 8,
                        static_cast<std::uint32_t>(text.size()), text.constData());
    xcb_flush(connection);
}

} // namespace toolkit
