// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextPieces.h"

#include <QTextBoundaryFinder>

namespace toolkit {
namespace {

// Whether a piece of the kind starts at the position, which lies inside the text.
bool startsPiece(const QString& text, int position, QAccessible::TextBoundaryType boundary) {
    // The start of the text counts as a start for every boundary kind, which is what stops the
    // backward walk in textPieceAt.
    if (position == 0) {
        return true;
    }
    switch (boundary) {
    case QAccessible::CharBoundary: {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        finder.setPosition(position);
        return finder.isAtBoundary();
    }
    case QAccessible::WordBoundary: {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
        finder.setPosition(position);
        // A word's end is a boundary too, so StartOfItem is needed to keep the space with the word
        // before it: "ab cd" gives "ab " and "cd", with no piece for the space alone.
        return finder.isAtBoundary() &&
               finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
    }
    case QAccessible::SentenceBoundary: {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
        finder.setPosition(position);
        return finder.isAtBoundary();
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        // The line feed belongs to the line it ends: in "a\nb" the second line starts at 2.
        return text[position - 1] == u'\n';
    case QAccessible::NoBoundary:
        break;
    }
    return false;
}

} // namespace

QString textPieceAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                    int* startOffset, int* endOffset) {
    const int length = static_cast<int>(text.size());
    if (offset < 0 || offset >= length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    int start = offset;
    while (!startsPiece(text, start, boundary)) {
        --start;
    }
    // Starting one past the offset gives the piece at least one character.
    int end = offset + 1;
    while (end < length && !startsPiece(text, end, boundary)) {
        ++end;
    }
    *startOffset = start;
    *endOffset = end;
    return text.mid(start, end - start);
}

QString textPieceBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                        int* startOffset, int* endOffset) {
    int start = -1;
    int end = -1;
    textPieceAt(text, offset, boundary, &start, &end);
    // The end of the text lies in no piece, yet has one before it: for "ab cd" at 5, start becomes
    // 5 and the lookup at 4 gives "cd".
    if (offset == text.size()) {
        start = offset;
    }
    // Zero means the first piece or an empty text, -1 an offset outside the text.
    if (start <= 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textPieceAt(text, start - 1, boundary, startOffset, endOffset);
}

QString textPieceAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                       int* startOffset, int* endOffset) {
    int start = -1;
    int end = -1;
    textPieceAt(text, offset, boundary, &start, &end);
    if (end < 0 || end >= text.size()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // The end of one piece is the start of the next: "ab cd" at 1 has end 3, which gives "cd".
    return textPieceAt(text, end, boundary, startOffset, endOffset);
}

} // namespace toolkit
