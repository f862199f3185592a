// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReadOnlyText.h"

#include <QAccessibleWidget>

class QLabel;

namespace toolkit {

// A label of plain text as a client reads it: static text named by its text, which is also
// offered as read-only text, so that a screen reader can review it by word and by line (Qt's own
// label interface offers the text as the name alone).
class LabelAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit LabelAccessible(QLabel* label);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

    // The text interface: the label's text by word and by line (Qt's own cutting does not end on
    // some texts).
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;

protected:
    QString readOnlyText() const override;
};

} // namespace toolkit
