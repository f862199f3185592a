// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DialogKeys.h"

#include "Beep.h"
#include "DialogModifiers.h"
#include "FormControls.h"
#include "GlyphButton.h"
#include "Panel.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace toolkit {
namespace {

bool takesArrowKeys(const QWidget* widget) {
    return qobject_cast<const QPushButton*>(widget) != nullptr ||
           qobject_cast<const Panel*>(widget) != nullptr;
}

// A character key pressed with Alt (and maybe Shift) alone. AltGr is none: Windows reports it as
// Ctrl+Alt, X11 as a level of its own without Alt. Nor is a character composed from Alt and the
// keypad's digits, which comes without a key of its own once Alt is let go, nor Alt+Space, the
// window menu's key.
bool isAltCharacter(const QKeyEvent& key) {
    const auto modifiers = key.modifiers() & dialogModifiers & ~Qt::ShiftModifier;
    const QString text = key.text();
    return modifiers == Qt::AltModifier && key.key() != 0 && key.key() != Qt::Key_unknown &&
           !text.isEmpty() && text.front().isPrint() && text != QLatin1String(" ");
}

} // namespace

DialogKeys::DialogKeys(QWidget& form, GlyphButton* defaultButton)
    : QObject(&form)
    , form_(form)
    , defaultButton_(defaultButton) {
    form.installEventFilter(this);
    // The search is recursive, so controls nested in panels are watched too.
    for (QWidget* control : form.findChildren<QWidget*>()) {
        control->installEventFilter(this);
    }
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Access keys are the form's: Qt's own button shortcuts must not click a second time.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (acceptsAccessKey(key) && buttonForAccessKey(key) != nullptr) {
            event->accept();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        return handleKey(static_cast<const QKeyEvent&>(*event));
    }
    return QObject::eventFilter(watched, event);
}

bool DialogKeys::acceptsAccessKey(const QKeyEvent& key) const {
    const auto modifiers = key.modifiers() & dialogModifiers;
    // Tested before Alt, so Ctrl+Alt+J is refused while Alt+Shift+J passes.
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) {
        return false;
    }
    if (modifiers & Qt::AltModifier) {
        return true;
    }
    const QWidget* focus = form_.focusWidget();
    return focus != nullptr && takesArrowKeys(focus);
}

GlyphButton* DialogKeys::buttonForAccessKey(const QKeyEvent& key) const {
    if (key.key() < Qt::Key_A || key.key() > Qt::Key_Z) {
        return nullptr;
    }
    for (GlyphButton* button : ownButtons(form_)) {
        // The mnemonic of "&Ja" is Alt+J; only its key is compared, so a bare J matches as well. A
        // disabled or hidden button is passed over and the search goes on.
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (!mnemonic.isEmpty() && mnemonic[0].key() == key.key() && button->isEnabled() &&
            button->isVisible()) {
            return button;
        }
    }
    return nullptr;
}

bool DialogKeys::handleKey(const QKeyEvent& key) {
    const auto modifiers = key.modifiers() & dialogModifiers;
    QWidget* focus = form_.focusWidget();

    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        if (modifiers == Qt::NoModifier) {
            auto* button = qobject_cast<GlyphButton*>(focus);
            if (button == nullptr) {
                button = defaultButton_;
            }
            if (button != nullptr && button->isEnabled()) {
                button->click();
            }
        }
        return true;
    }
    if (acceptsAccessKey(key)) {
        if (GlyphButton* button = buttonForAccessKey(key)) {
            button->click();
            return true;
        }
    }
    if (isAltCharacter(key)) {
        // As a Windows window does with a character that Alt sends to no menu and no button.
        beep();
        return true;
    }
    if (focus != nullptr && takesArrowKeys(focus) && modifiers == Qt::NoModifier) {
        switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            moveFocusInTabOrder(false);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            moveFocusInTabOrder(true);
            return true;
        default:
            break;
        }
    }
    return false;
}

void DialogKeys::moveFocusInTabOrder(bool forward) {
    const QList<QWidget*> order = controlsInTabOrder(form_);
    if (order.isEmpty()) {
        return;
    }
    const qsizetype current = order.indexOf(form_.focusWidget());
    const qsizetype count = order.size();
    // Adding count - 1 steps back without going negative: of 4 controls, 0 goes to 3 % 4 = 3, and
    // forward 3 goes to 4 % 4 = 0. If the focus is outside the list, either direction starts at
    // the first control.
    const qsizetype next = current < 0 ? 0 : (current + (forward ? 1 : count - 1)) % count;
    // A keyboard move, as Tab would be: an edit box it reaches selects its text.
    order[next]->setFocus(Qt::TabFocusReason);
}

} // namespace toolkit
