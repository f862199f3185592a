// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabelAccessible.h"

#include "ModalBlock.h"
#include "TextPieces.h"

#include <QLabel>

namespace toolkit {

// Presents a label to accessibility clients as static text, read from the widget at each call, so
// a changed text is seen at once. readOnlyText() is the one source both for the name and for the
// pieces the textPiece functions cut, so name and offsets refer to the same string.
// layerAccessible() picks this class for labels in Qt::PlainText format that are not tooltip
// windows.
LabelAccessible::LabelAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QString LabelAccessible::readOnlyText() const {
    return static_cast<const QLabel*>(widget())->text();
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Only the reading interface is answered here; a request for the editable one goes on to the
    // base.
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString LabelAccessible::text(QAccessible::Text kind) const {
    // A name set on the widget itself comes first, and the base returns it.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return readOnlyText();
    }
    return QAccessibleWidget::text(kind);
}

// The label labels its buddy, as Qt's own label interface says; the buddy's side of the relation
// Qt's widget interface finds itself.
QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
LabelAccessible::relations(QAccessible::Relation match) const {
    auto found = QAccessibleWidget::relations(match);
    // match is a set of flags, so the buddy is added only if Labelled is among them. A buddy
    // without an interface adds nothing, which keeps null pointers from this step out of the list.
    if (QWidget* buddy = static_cast<const QLabel*>(widget())->buddy();
        buddy != nullptr && (match & QAccessible::Labelled) != 0) {
        if (QAccessibleInterface* target = QAccessible::queryAccessibleInterface(buddy)) {
            found.append({target, QAccessible::Labelled});
        }
    }
    return found;
}

QAccessible::State LabelAccessible::state() const {
    return blockedByModalState(QAccessibleWidget::state(), widget());
}

QString LabelAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    return textPieceBefore(readOnlyText(), offset, boundaryType, startOffset, endOffset);
}

QString LabelAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return textPieceAfter(readOnlyText(), offset, boundaryType, startOffset, endOffset);
}

QString LabelAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const {
    return textPieceAt(readOnlyText(), offset, boundaryType, startOffset, endOffset);
}

} // namespace toolkit
