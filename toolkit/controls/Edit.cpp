// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Edit.h"

#include <QKeyEvent>
#include <QValidator>

namespace toolkit {
namespace {

// Every change of the text passes here after the length limit has cut it.
class SingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override {
        qsizetype i = 0;
        while (i < input.size()) {
            const QChar c = input[i];
            const bool pair =
                c.isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate();
            if (pair) {
                i += 2;
            } else if (c == u'\n' || c == u'\r' || c.isNull() || c.isSurrogate()) {
                input.remove(i, 1);
                if (position > i) {
                    --position;
                }
            } else {
                ++i;
            }
        }
        return Acceptable;
    }
};

} // namespace

Edit::Edit(QWidget* parent)
    : QLineEdit(parent) {
    setValidator(new SingleLineValidator(this));
    connect(this, &QLineEdit::textEdited, this, &Edit::edited);
}

void Edit::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers();
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool ctrlOrMeta = modifiers & (Qt::ControlModifier | Qt::MetaModifier);
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && !alt &&
        !modifiers.testFlag(Qt::MetaModifier)) {
        // Qt's line edit leaves Up and Down alone; a Windows edit box takes them for Left and
        // Right, with the same modifiers.
        QKeyEvent sideways(event->type(), event->key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
                           modifiers, event->nativeScanCode(), event->nativeVirtualKey(),
                           event->nativeModifiers(), event->text(), event->isAutoRepeat(),
                           static_cast<quint16>(event->count()), event->device());
        QLineEdit::keyPressEvent(&sideways);
        event->setAccepted(sideways.isAccepted());
        return;
    }
    // Qt's line edit types a character that comes with Alt. A character composed from Alt and the
    // keypad's digits has no key of its own and is typed.
    if (alt && !ctrlOrMeta && !event->text().isEmpty() && event->key() != 0 &&
        event->key() != Qt::Key_unknown) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The history is dropped after the edit that filled it, from the event loop: the box is still
// busy with that edit while it says so.
void Edit::edited() {
    if (++edits_ >= undoLimit && !forgetting_) {
        forgetting_ = true;
        QMetaObject::invokeMethod(this, &Edit::forgetHistory, Qt::QueuedConnection);
    }
}

// Setting the text drops the undo history; the text, the caret and the selection stay as they were.
void Edit::forgetHistory() {
    forgetting_ = false;
    edits_ = 0;
    const int cursor = cursorPosition();
    const int selectionStart = this->selectionStart();
    const int selectionLength = static_cast<int>(selectedText().size());
    const bool caretAtStart = selectionStart >= 0 && cursor == selectionStart;
    setText(text());
    if (selectionStart < 0) {
        setCursorPosition(cursor);
    } else if (caretAtStart) {
        // A selection made leftwards keeps its caret at its start.
        setSelection(selectionStart + selectionLength, -selectionLength);
    } else {
        setSelection(selectionStart, selectionLength);
    }
}

} // namespace toolkit
