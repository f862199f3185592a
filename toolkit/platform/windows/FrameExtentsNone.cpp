// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FrameExtents.h"

// Where no X11 window manager frames the windows, nothing is known of the frame ahead.
namespace toolkit {

class FrameExtentsProbe::Request {};

FrameExtentsProbe::FrameExtentsProbe() = default;

FrameExtentsProbe::~FrameExtentsProbe() = default;

std::optional<QMargins> FrameExtentsProbe::answer() {
    return answer_;
}

} // namespace toolkit
