// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontConfigPreload.h"

// Without fontconfig there is nothing to read ahead: Qt's font database is the platform's own.
namespace toolkit {

FontConfigPreload::FontConfigPreload() = default;

FontConfigPreload::~FontConfigPreload() = default;

void FontConfigPreload::wait() {}

} // namespace toolkit
