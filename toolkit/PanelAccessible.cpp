/*
 * Presents a panel to assistive tools as static text whose name and text content are both the
 * panel's caption. A reader obtains the text interface through interface_cast and then asks for
 * ranges and lengths, which are answered from the caption as it stands at that moment. Caret and
 * selection calls have fixed answers or do nothing.
 */
#include "PanelAccessible.h"

#include "Panel.h"
#include "PlainTextAttributes.h"

namespace toolkit {

PanelAccessible::PanelAccessible(Panel* panel)
    : QAccessibleWidget(panel, QAccessible::StaticText) {}

// Nothing is cached, so a changed caption needs no update here. The cast holds because the
// constructor takes only a Panel.
QString PanelAccessible::caption() const {
    return static_cast<const Panel*>(widget())->text();
}

void* PanelAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The cast must come before the conversion to void*, which would otherwise lose the offset
        // of this base.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString PanelAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) {
        return caption();
    }
    return QAccessibleWidget::text(kind);
}

QString PanelAccessible::text(int startOffset, int endOffset) const {
    // The end offset is exclusive: 1 and 4 on "Result" give "esu".
    return caption().mid(startOffset, endOffset - startOffset);
}

int PanelAccessible::characterCount() const {
    return static_cast<int>(caption().size());
}

void PanelAccessible::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

int PanelAccessible::selectionCount() const {
    return 0;
}

void PanelAccessible::addSelection(int /*startOffset*/, int /*endOffset*/) {}

void PanelAccessible::removeSelection(int /*selectionIndex*/) {}

void PanelAccessible::setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) {
}

int PanelAccessible::cursorPosition() const {
    return 0;
}

void PanelAccessible::setCursorPosition(int /*position*/) {}

QRect PanelAccessible::characterRect(int /*offset*/) const {
    return {};
}

int PanelAccessible::offsetAtPoint(const QPoint& /*point*/) const {
    return -1;
}

void PanelAccessible::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}

QString PanelAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    return plainTextAttributes(characterCount(), startOffset, endOffset);
}

} // namespace toolkit
