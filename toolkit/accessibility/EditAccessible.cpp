// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditAccessible.h"

#include "Edit.h"
#include "ModalBlock.h"
#include "RepeatedName.h"
#include "TextAttributeRun.h"

#include <QFontMetrics>

namespace toolkit {

// Presents an edit box to accessibility clients as editable text, answering from the box's live
// state and keeping no copy of its own. The methods that hand out content ask textIsReadable() or
// the echo mode first, so a box that hides its text tells at most its length. Changes through
// setText(), deleteText() and insertText() all end in replaceText(), the one place that checks for
// read-only, a modal block and a bad range. Offsets count QString units, and a range leaves out
// its end.
EditAccessible::EditAccessible(Edit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

Edit* EditAccessible::edit() const {
    return static_cast<Edit*>(widget());
}

// Any mode but Normal counts as hidden, PasswordEchoOnEdit too, even while that mode shows what is
// being typed.
bool EditAccessible::textIsReadable() const {
    return edit()->echoMode() == QLineEdit::Normal;
}

void* EditAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The casts matter: each base interface sits at its own address within the object and a void*
    // carries no type, so returning plain "this" would have the caller use the wrong virtual
    // table.
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString EditAccessible::text(QAccessible::Text kind) const {
    QString result;
    if (kind == QAccessible::Value) {
        if (textIsReadable()) {
            result = edit()->text();
        } else if (edit()->echoMode() != QLineEdit::NoEcho) {
            // Three characters give "***"; with NoEcho not even the length is told here.
            result = QString(edit()->text().size(), u'*');
        }
    }
    // An empty answer from unlessRepeated() has to stand, so this branch shuts out the next one,
    // which would fetch the base's name again.
    if (kind == QAccessible::Name && edit()->accessibleName().isEmpty()) {
        // Qt names the box by its label's text.
        result = unlessRepeated(QAccessibleWidget::text(kind));
    } else if (result.isEmpty()) {
        result = QAccessibleWidget::text(kind);
    }
    if (result.isEmpty() && kind == QAccessible::Description) {
        result = edit()->placeholderText();
    }
    return result;
}

void EditAccessible::setText(QAccessible::Text kind, const QString& text) {
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    replaceText(0, characterCount(), text);
}

QAccessible::State EditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = edit()->isReadOnly();
    state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return blockedByModalState(state, widget());
}

void EditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    // Without a selection, or for an index other than 0, both offsets stay 0, so the caller reads
    // no unset values.
    if (selectionIndex != 0 || !edit()->hasSelectedText()) {
        return;
    }
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int EditAccessible::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

// The box holds one selection, so an added one replaces it.
void EditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void EditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        edit()->deselect();
    }
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0 && 0 <= startOffset && startOffset <= characterCount()) {
        // An end before the start gives a negative length, which QLineEdit takes as selecting
        // leftwards: 5 to 2 becomes start 5, length -3, and covers characters 2 to 4.
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
}

int EditAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

void EditAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(position);
}

QString EditAccessible::text(int startOffset, int endOffset) const {
    if (!textIsReadable() || startOffset > endOffset) {
        return {};
    }
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

// An offset of -2 stands for the caret.
QString EditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    if (!textIsReadable()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // Qt's default cuts the piece out of text(0, characterCount()). Hidden text is turned away
    // before this, as that call would give an empty string while the count is not 0.
    return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset,
                                                      boundaryType, startOffset, endOffset);
}

QString EditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    if (!textIsReadable()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset,
                                                     boundaryType, startOffset, endOffset);
}

QString EditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int* startOffset, int* endOffset) const {
    if (!textIsReadable()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset,
                                                  boundaryType, startOffset, endOffset);
}

int EditAccessible::characterCount() const {
    return static_cast<int>(edit()->text().size());
}

// Measured from the caret, the one place in the text that the box tells: Qt's caret rectangle
// is centred on the caret, and a character begins as far from it as the text between them is
// wide.
QRect EditAccessible::characterRect(int offset) const {
    const QString character = text(offset, offset + 1);
    // Empty past the last character and in a box that hides its text: neither has a rectangle to
    // give.
    if (character.isEmpty()) {
        return {};
    }
    const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(edit()->font());
    const QString all = edit()->text();
    const int caretOffset = edit()->cursorPosition();
    // With the caret's rectangle at x 40 and 3 wide, its centre is 41; a character before the
    // caret, with 18 pixels of text from its start to the caret, begins at 23.
    int left = caret.x() + caret.width() / 2;
    if (offset < caretOffset) {
        left -= metrics.horizontalAdvance(all.mid(offset, caretOffset - offset));
    } else {
        left += metrics.horizontalAdvance(all.mid(caretOffset, offset - caretOffset));
    }
    const QRect inBox(left, caret.y(), metrics.horizontalAdvance(character), caret.height());
    return inBox.translated(edit()->mapToGlobal(QPoint(0, 0)));
}

int EditAccessible::offsetAtPoint(const QPoint& point) const {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void EditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The view follows the caret. Going to the start last leaves the beginning in view when the
    // range is wider than the box; the caret stays there, and a selection is lost.
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

QString EditAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    return plainTextAttributes(characterCount(), startOffset, endOffset);
}

void EditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void EditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// As if the player had selected the range and typed the text; a box that a modal box blocks takes
// no text, as it takes no keys.
void EditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // A range that does not fit is refused, not clipped: in a text of 5 characters, 5 to 5
    // appends, while 3 to 6 does nothing.
    if (edit()->isReadOnly() || isBlockedByModal(edit()) || startOffset < 0 ||
        startOffset > endOffset || endOffset > characterCount()) {
        return;
    }
    // typeIn() is given no offsets, so the range must be selected first; an empty range just moves
    // the caret there.
    edit()->setSelection(startOffset, endOffset - startOffset);
    edit()->typeIn(text);
}

} // namespace toolkit
