// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include <QPalette>

namespace toolkit {

// The colour groups a palette holds each colour in: a colour the toolkit sets or looks at, it
// sets or looks at in all three.
inline constexpr std::array paletteGroups{QPalette::Active, QPalette::Inactive, QPalette::Disabled};

} // namespace toolkit
