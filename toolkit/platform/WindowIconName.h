// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace toolkit {

// Gives a top-level window the name it offers for its icon and its task entry, apart from its
// caption: on X11 the properties _NET_WM_ICON_NAME (UTF-8) and WM_ICON_NAME (Latin-1 where the
// name allows), which Qt 6.4 sets only through a deprecated call and otherwise leaves unset.
// Called once the window shows: it makes the window's native window if there is none yet, and a
// window made before it shows would be placed before the window manager's frame is known.
// Elsewhere (Wayland, Windows) a window has no such name, and it does nothing.
void setWindowIconName(QWidget& window, const QString& name);

} // namespace toolkit
