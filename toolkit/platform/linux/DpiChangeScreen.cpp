// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DpiChange.h"

namespace toolkit {

std::optional<int> dpiChangeIn(const QByteArray& /*eventType*/, const void* /*message*/) {
    return std::nullopt;
}

bool windowFollowsScreenDpi() {
    return true;
}

} // namespace toolkit
