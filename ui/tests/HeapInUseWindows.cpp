// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HeapInUse.h"

#include <malloc.h>

// The C runtime's heap, walked block by block: the blocks in use, free ones left out.
std::size_t heapInUse() {
    std::size_t inUse = 0;
    _HEAPINFO entry{};
    entry._pentry = nullptr;
    while (_heapwalk(&entry) == _HEAPOK) {
        if (entry._useflag == _USEDENTRY) {
            inUse += entry._size;
        }
    }
    return inUse;
}
