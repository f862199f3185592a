// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SurfaceUnmapping.h"

namespace toolkit {

void unmapBeforeHiding(QWidget& /*window*/) {}

} // namespace toolkit
