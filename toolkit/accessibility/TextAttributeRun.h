// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace toolkit {

// The text attributes of a control's plain text, as its accessible text interface reports them:
// none of its own, in one run over the whole text. A screen reader reads the text run by run (Orca
// splits it by language), so a run must cover characters: Qt's line edit answers with a run of no
// characters at each offset, and Orca then reads "abc" as "ab".
inline QString plainTextAttributes(int characterCount, int* startOffset, int* endOffset) {
    *startOffset = 0;
    *endOffset = characterCount;
    return {};
}

} // namespace toolkit
