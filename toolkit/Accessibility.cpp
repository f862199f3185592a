#include "Accessibility.h"

#include "Form.h"
#include "MessageForm.h"
#include "Panel.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace toolkit {
namespace {

// Named by its caption in every state: Qt's own would name a minimised window by its icon text,
// which the program never sets.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form)
        : QAccessibleWidget(form, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return widget()->windowTitle();
        }
        return QAccessibleWidget::text(kind);
    }
};

// A panel's caption, exposed as read-only text so that a screen reader can both read it and
// follow its changes (Panel sends the events).
class PanelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PanelAccessible(Panel* panel)
        : QAccessibleWidget(panel, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return caption();
        }
        return QAccessibleWidget::text(kind);
    }

    // The text interface: the caption, with no caret and no selection.
    QString text(int startOffset, int endOffset) const override {
        return caption().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(caption().size()); }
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
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

private:
    QString caption() const { return static_cast<const Panel*>(widget())->text(); }
};

// The tooltip manager's tip window: a screen reader takes it for a tooltip, not for a label.
class TipAccessible : public QAccessibleWidget {
public:
    explicit TipAccessible(QLabel* tip)
        : QAccessibleWidget(tip, QAccessible::ToolTip) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

// An error box or a warning is an alert named by its caption whose value is its text, as a system
// message box of that kind is; other messages are plain dialogs.
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(MessageForm* form)
        : QAccessibleWidget(form, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return static_cast<const MessageForm*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* layerAccessible(const QString& /*className*/, QObject* object) {
    if (auto* panel = qobject_cast<Panel*>(object)) {
        return new PanelAccessible(panel);
    }
    if (auto* form = qobject_cast<Form*>(object)) {
        return new FormAccessible(form);
    }
    if (auto* message = qobject_cast<MessageForm*>(object);
        message != nullptr && message->isAlert()) {
        return new AlertAccessible(message);
    }
    if (auto* label = qobject_cast<QLabel*>(object);
        label != nullptr && label->isWindow() && label->windowType() == Qt::ToolTip) {
        return new TipAccessible(label);
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(layerAccessible);
}

} // namespace toolkit
