// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GlyphButton.h"

#include "PngResource.h"
#include "Resources.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace toolkit {
namespace {

constexpr int glyphSize = 18;
constexpr int glyphTextSpacing = 4;
constexpr int focusInset = 4;

const char* glyphResource(GlyphButton::Kind kind) {
    switch (kind) {
    case GlyphButton::Kind::Ok:
        return resources::glyphOk;
    case GlyphButton::Kind::Help:
        return resources::glyphHelp;
    case GlyphButton::Kind::Retry:
        return resources::glyphRetry;
    case GlyphButton::Kind::Close:
        return resources::glyphClose;
    case GlyphButton::Kind::Custom:
        break;
    }
    return nullptr;
}

int scaled(int length, double scale) {
    return qRound(length * scale);
}

} // namespace

GlyphButton::GlyphButton(QWidget* parent)
    : QPushButton(parent) {
    setAutoDefault(false);
}

// The glyph is made when the button is first painted with a new kind, scale or device: a form
// sets the kind while it is built and the scale only afterwards, and making it for each would
// decode it twice at any scale but 1.
void GlyphButton::setKind(Kind kind) {
    kind_ = kind;
    glyph_ = QPixmap();
    update();
}

void GlyphButton::setLayoutScale(double scale) {
    if (qFuzzyCompare(scale, scale_)) {
        return;
    }
    scale_ = scale;
    glyph_ = QPixmap();
    update();
}

// The glyph in the device's own pixels. The stored picture is pixel art: at a whole multiple of
// its size each of its pixels becomes a square block, and the glyph stays crisp. Between
// multiples it is enlarged block by block to the next multiple above and then smoothed down,
// which keeps its edges far sharper than smoothing the small picture up would.
QPixmap GlyphButton::glyphFor(qreal deviceScale) {
    const int side = qRound(glyphSize * scale_ * deviceScale);
    if (!glyph_.isNull() && glyph_.width() == side) {
        return glyph_;
    }
    glyph_ = QPixmap();
    const char* resource = glyphResource(kind_);
    if (resource == nullptr || side <= 0) {
        return glyph_;
    }
    QImage image = readPngResource(resource).toImage();
    if (image.isNull()) {
        return glyph_;
    }
    const int multiple = (side + image.width() - 1) / image.width();
    if (multiple > 1) {
        image = image.scaled(image.size() * multiple, Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    if (image.width() != side) {
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    glyph_ = QPixmap::fromImage(image);
    return glyph_;
}

bool GlyphButton::isActive() const {
    if (hasFocus()) {
        return true;
    }
    const QWidget* focus = window()->focusWidget();
    return isDefault() && qobject_cast<const QPushButton*>(focus) == nullptr;
}

void GlyphButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The face comes from the style; the frame, focus mark, glyph and text are the button's own.
    option.text.clear();
    option.icon = QIcon();
    option.state &= ~QStyle::State_HasFocus;
    option.features &= ~QStyleOptionButton::DefaultButton;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const bool pressed = isDown();
    const int shift = pressed ? 1 : 0;
    // Painted into the window, the device transform scales by the window's device pixels per
    // logical one; rendered elsewhere, by the target's.
    QPixmap glyph = glyphFor(painter.deviceTransform().m11());
    const int glyphSide = glyph.isNull() ? 0 : scaled(glyphSize, scale_);
    const int spacing = glyph.isNull() ? 0 : scaled(glyphTextSpacing, scale_);
    const QFontMetrics metrics(font());
    const int textWidth = metrics.size(Qt::TextShowMnemonic | Qt::TextSingleLine, text()).width();
    const int pairWidth = glyphSide + spacing + textWidth;
    const int left = (width() - pairWidth) / 2 + shift;
    const int middle = height() / 2 + shift;

    if (!glyph.isNull()) {
        if (!isEnabled()) {
            QStyleOption disabled;
            disabled.initFrom(this);
            glyph = style()->generatedIconPixmap(QIcon::Disabled, glyph, &disabled);
        }
        painter.drawPixmap(QRect(left, middle - glyphSide / 2, glyphSide, glyphSide), glyph);
    }
    const QRect textRect(left + glyphSide + spacing, 0, textWidth + 1, height());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textRect.translated(0, shift),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
                     text());

    painter.setBrush(Qt::NoBrush);
    if (isActive()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        const int inset = scaled(focusInset, scale_);
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

} // namespace toolkit
