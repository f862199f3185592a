// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

namespace toolkit {

// The modifiers a dialog's keys are told apart by (Ctrl+C from C, Alt+R from R). The keypad's
// and the group switch's flags come with plain keys and are left out.
inline constexpr auto dialogModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace toolkit
