// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutScaling.h"

#include "GlyphButton.h"
#include "LegibleColour.h"
#include "PaletteGroups.h"

#include <utility>

#include <QFont>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace toolkit {
namespace {

constexpr int designDpi = 96;
constexpr int designLineHeight = 16;

QRect scaledRect(const QRect& rect, double scale) {
    return {qRound(rect.x() * scale), qRound(rect.y() * scale), qRound(rect.width() * scale),
            qRound(rect.height() * scale)};
}

} // namespace

double layoutScaleFor(const QWidget* form) {
    return layoutScaleForDpi(form->logicalDpiY());
}

double layoutScaleForDpi(int dpi) {
    const int measuredLine = qRound(designLineHeight * dpi / double(designDpi));
    return static_cast<double>(measuredLine) / designLineHeight;
}

void applyStoredFont(QWidget* widget, double scale) {
    const QVariant height = widget->property("fontHeight");
    if (height.isValid()) {
        QFont font = widget->font();
        font.setPixelSize(qRound(height.toInt() * scale));
        // At the layout's own size, full hinting gives the whole-pixel advances that its text
        // widths were made with. At any other size it rounds every glyph's advance anew, and the
        // errors add up along a line (at 19 pixels the prompt grows 5 % beyond its font's own
        // width, past the guess box); hinted only vertically, the advances keep the font's
        // widths, and a text grows with its font size and no more.
        font.setHintingPreference(scale == 1.0 ? QFont::PreferFullHinting
                                               : QFont::PreferVerticalHinting);
        widget->setFont(font);
    }
    const QVariant colour = widget->property("fontColor");
    if (colour.isValid()) {
        // The named colour stands on the system's background, which a dark or high-contrast
        // theme makes dark: where the two do not reach the contrast WCAG asks for text, the
        // system's own text colour for that background serves instead
        // (docs/accessibility-colours.md).
        const QColor named = colour.value<QColor>();
        QPalette palette = widget->palette();
        for (const QPalette::ColorGroup group : paletteGroups) {
            for (const auto& [text, background] :
                 {std::pair{QPalette::WindowText, QPalette::Window},
                  std::pair{QPalette::ButtonText, QPalette::Button},
                  std::pair{QPalette::Text, QPalette::Base}}) {
                palette.setColor(group, text,
                                 legibleTextColour(named, palette.color(group, background),
                                                   palette.color(group, text)));
            }
        }
        widget->setPalette(palette);
    }
}

StoredLayout storedLayoutOf(const QWidget* form, QSize clientSize) {
    StoredLayout layout{clientSize, {}};
    for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        layout.controls.append({control, control->geometry()});
    }
    return layout;
}

QSize scaleLayout(QWidget* form, const StoredLayout& layout, double scale) {
    applyStoredFont(form, scale);
    for (const StoredLayout::Control& stored : layout.controls) {
        QWidget* control = stored.widget;
        if (control == nullptr) {
            continue;
        }
        applyStoredFont(control, scale);
        control->setGeometry(scaledRect(stored.geometry, scale));
        if (auto* button = qobject_cast<GlyphButton*>(control)) {
            button->setLayoutScale(scale);
        }
    }
    return {qRound(layout.clientSize.width() * scale), qRound(layout.clientSize.height() * scale)};
}

} // namespace toolkit
