// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QString>

namespace toolkit {

// The piece of a read-only text at, before or after an offset, as a screen reader reviews it: a
// character, a word from its start to the next word's start, a sentence, or a line with its line
// end; any other boundary gives the whole text. Offsets outside the text give no piece and -1
// for both ends. Qt's own pieces for a text interface (QAccessibleTextInterface's) do not come
// back for some texts: Qt 6.4 steps past the end of "'abc' ist kein gültiger Integerwert."
// looking for the next word and never stops.
QString textPieceAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                    int* startOffset, int* endOffset);
QString textPieceBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                        int* startOffset, int* endOffset);
QString textPieceAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                       int* startOffset, int* endOffset);

} // namespace toolkit
