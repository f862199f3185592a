// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageText.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

namespace toolkit {
namespace {

// The quotation: the characters between the text's first and its last apostrophe; an empty
// range where there are not two.
std::pair<int, int> quotationIn(const QString& text) {
    const auto opening = static_cast<int>(text.indexOf(u'\''));
    const auto closing = static_cast<int>(text.lastIndexOf(u'\''));
    return opening >= 0 && closing > opening ? std::pair{opening + 1, closing} : std::pair{0, 0};
}

void drawGlyphs(QPainter& painter, const QTextLine& line, int from, int to) {
    if (to <= from) {
        return;
    }
    for (const QGlyphRun& run : line.glyphRuns(from, to - from)) {
        painter.drawGlyphRun(QPointF(), run);
    }
}

// Whether the glyphs' ink lies within the place. A glyph run's own bounding rectangle from
// QTextLine is its logical place, not its ink: each glyph's is the font engine's, which rounds
// it out to whole pixels from the glyph's origin, and so is held against the whole pixels the
// place touches.
bool inkWithin(const QList<QGlyphRun>& runs, const QRectF& place) {
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < std::min(glyphs.size(), positions.size()); ++i) {
            const QRectF ink = font.boundingRect(glyphs.at(i)).translated(positions.at(i));
            if (!ink.isEmpty() && !place.contains(ink)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

MessageText::MessageText(QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Lays the text out as QLabel draws a plain text with QPainter::drawText (Qt's qt_format_text:
// line feeds break lines, lines wrap at words within the width, each line on a whole pixel below
// the previous one and its leading, in the direction the text's first strong letter gives, then
// set to the left or, right to left, to the right), so that it wraps as the label measures it;
// QTextLayout is what that draws with, but drawText cannot draw part of a text clipped apart.
void MessageText::paintEvent(QPaintEvent* /*event*/) {
    QString shown = text();
    shown.replace(u'\n', QChar::LineSeparator);
    const QRect area = contentsRect();
    const bool rightToLeft = text().isRightToLeft();
    QTextLayout layout(shown, font(), this);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font(), this).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        height = std::ceil(height + leading);
        line.setPosition(QPointF(rightToLeft ? area.width() - line.naturalTextWidth() : 0, height));
        height += line.ascent() + line.descent();
    }
    layout.endLayout();

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    const auto [quoteFrom, quoteTo] = quotationIn(shown);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int lineFrom = line.textStart();
        const int lineTo = lineFrom + line.textLength();
        const int from = std::clamp(quoteFrom, lineFrom, lineTo);
        const int to = std::clamp(quoteTo, lineFrom, lineTo);
        drawGlyphs(painter, line, lineFrom, from);
        drawGlyphs(painter, line, to, lineTo);
        if (to <= from) {
            continue;
        }
        // The quotation's place on the line: between the outermost of its caret positions, the
        // quotation being one isolated run or text of the line's own direction. A quotation whose
        // ink stays in the pixels of its place draws as it is, as a label draws it; one whose ink
        // leaves them draws only in the whole pixels within its place, so that it shares no pixel
        // with the words beside it.
        qreal left = line.cursorToX(from);
        qreal right = left;
        for (int at = from + 1; at <= to; ++at) {
            left = std::min(left, line.cursorToX(at));
            right = std::max(right, line.cursorToX(at));
        }
        const QList<QGlyphRun> runs = line.glyphRuns(from, to - from);
        painter.save();
        const qreal outerLeft = std::floor(left);
        if (!inkWithin(runs,
                       QRectF(outerLeft, line.y(), std::ceil(right) - outerLeft, line.height()))) {
            painter.setClipRect(QRectF(std::ceil(left), line.y(),
                                       std::floor(right) - std::ceil(left), line.height()),
                                Qt::IntersectClip);
        }
        for (const QGlyphRun& run : runs) {
            painter.drawGlyphRun(QPointF(), run);
        }
        painter.restore();
    }
}

} // namespace toolkit
