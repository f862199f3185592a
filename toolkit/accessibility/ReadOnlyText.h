// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextAttributeRun.h"

#include <QAccessibleTextInterface>
#include <QRect>

namespace toolkit {

// The accessible text interface of a control whose text a client reads but neither selects nor
// edits: no caret, no selection, no character geometry, one run of plain attributes. The control
// gives the text (readOnlyText); by word and by line Qt's own cutting serves unless it cuts
// itself.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    QString text(int startOffset, int endOffset) const override {
        return readOnlyText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(readOnlyText().size()); }
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        return plainTextAttributes(characterCount(), startOffset, endOffset);
    }

protected:
    virtual QString readOnlyText() const = 0;
};

} // namespace toolkit
