// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontConfigPreload.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace toolkit {

FontConfigPreload::FontConfigPreload() {
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: Qt reads the configuration when it first needs it.
    }
}

FontConfigPreload::~FontConfigPreload() {
    wait();
}

void FontConfigPreload::wait() {
    if (reader_.joinable()) {
        reader_.join();
    }
}

} // namespace toolkit
