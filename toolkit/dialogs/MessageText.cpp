// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageText.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QGlyphRun>
#include <QPainter>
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
        // quotation being one isolated run or text of the line's own direction, in the whole
        // pixels within them, so that it shares no pixel with the words beside it.
        qreal left = line.cursorToX(from);
        qreal right = left;
        for (int at = from + 1; at <= to; ++at) {
            left = std::min(left, line.cursorToX(at));
            right = std::max(right, line.cursorToX(at));
        }
        painter.save();
        painter.setClipRect(
            QRectF(std::ceil(left), line.y(), std::floor(right) - std::ceil(left), line.height()),
            Qt::IntersectClip);
        drawGlyphs(painter, line, from, to);
        painter.restore();
    }
}

} // namespace toolkit
