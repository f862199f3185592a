// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

// Live heap bytes: what the program holds, not what the allocator keeps in reserve (under
// AddressSanitizer that reserve includes its quarantine of freed blocks). One source file per
// C runtime implements it.
std::size_t heapInUse();
