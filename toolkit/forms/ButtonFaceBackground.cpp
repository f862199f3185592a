// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ButtonFaceBackground.h"

#include "PaletteGroups.h"

#include <algorithm>

#include <QPalette>
#include <QWidget>

namespace toolkit {

void useButtonFaceBackground(QWidget* form) {
    form->setAutoFillBackground(true);
    // Most styles' palettes have the button face as the window colour already (Fusion does), and
    // a palette of the form's own would only be handed down to every control.
    const QPalette palette = form->palette();
    const QColor face = palette.color(QPalette::Button);
    const bool faceAlready = std::ranges::all_of(paletteGroups, [&](QPalette::ColorGroup group) {
        return palette.color(group, QPalette::Window) == face;
    });
    if (!faceAlready) {
        QPalette background = palette;
        background.setColor(QPalette::Window, face);
        form->setPalette(background);
    }
}

} // namespace toolkit
