// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FirstPaintPreparation.h"

#include "Label.h"

#include <QFontMetrics>
#include <QWidget>

namespace toolkit {

void prepareFirstPaint(QWidget* form) {
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (qobject_cast<Label*>(control) != nullptr) {
            // A label is sized to its text. The font's height is rounded to whole pixels, so at
            // a scale such as 1.5 the text can come out wider than the scaled box and be cut.
            control->adjustSize();
        } else {
            // Measuring a line loads the font, as painting the first text would.
            static_cast<void>(QFontMetrics(control->font()).height());
        }
    }
}

} // namespace toolkit
