// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DpiChange.h"

#include <windows.h>

#include <QByteArray>

namespace toolkit {

std::optional<int> dpiChangeIn(const QByteArray& eventType, const void* message) {
    if (eventType != "windows_generic_MSG" || message == nullptr) {
        return std::nullopt;
    }
    const auto* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_DPICHANGED) {
        return std::nullopt;
    }
    // Both words carry the dpi, across and down; Windows keeps them equal.
    const int dpi = HIWORD(msg->wParam);
    if (dpi <= 0) {
        return std::nullopt;
    }
    return dpi;
}

bool windowFollowsScreenDpi() {
    return false;
}

} // namespace toolkit
