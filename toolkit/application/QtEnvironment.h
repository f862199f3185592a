// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

// Everything the program tells Qt through its own environment, set before Qt starts and reads
// it; set later, Qt would have decided without it.
void setQtEnvironment();

} // namespace toolkit
