// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenNotification.h"

#include <QAccessible>
#include <QString>

namespace toolkit {

// Passes a text to assistive technology as the source's new value; a null source or empty text
// sends nothing.
void raiseSpokenNotification(QAccessibleInterface* source, const QString& text) {
    if (source == nullptr || text.isEmpty()) {
        return;
    }
    // On the stack, since updateAccessibility takes no ownership.
    QAccessibleValueChangeEvent spoken(source, text);
    QAccessible::updateAccessibility(&spoken);
}

} // namespace toolkit
