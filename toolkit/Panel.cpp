#include "Panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace toolkit {
namespace {

// A screen reader reads a panel's text as its name. The name is looked up when a reader asks for
// it: stored as the widget's accessible name on every change of the text, it made Qt build the
// panel's accessible object there and then, while the window was still being made.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(Panel* panel)
        : QAccessibleWidget(panel) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const Panel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* panelAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(Panel::staticMetaObject.className())) {
        return new PanelAccessible(static_cast<Panel*>(object));
    }
    return nullptr;
}

// One pixel of bevel along the rectangle's edge; returns the rectangle inside it. The edges are
// filled as one-pixel strips: the raster engine fills a rectangle far faster than it draws a line,
// and a repaint of the result panel is mostly its bevels otherwise.
QRect drawBevel(QPainter& painter, const QRect& rect, Panel::Bevel bevel, const QPalette& palette) {
    if (bevel == Panel::Bevel::None) {
        return rect;
    }
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor& topLeft = bevel == Panel::Bevel::Raised ? light : shadow;
    const QColor& bottomRight = bevel == Panel::Bevel::Raised ? shadow : light;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
    return rect.adjusted(1, 1, -1, -1);
}

} // namespace

Panel::Panel(QWidget* parent)
    : QWidget(parent) {
    // Click focus only until the form has put the panel into its tab order: Qt leaves a widget
    // without any focus policy out of that order. The form then takes the policy away.
    setFocusPolicy(Qt::ClickFocus);
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(panelAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
}

void Panel::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    if (QAccessible::isActive()) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
    update();
}

void Panel::setBevelOuter(Bevel bevel) {
    bevelOuter_ = bevel;
    update();
}

void Panel::setBevelInner(Bevel bevel) {
    bevelInner_ = bevel;
    update();
}

void Panel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QRect inside = drawBevel(painter, rect(), bevelOuter_, palette());
    inside = drawBevel(painter, inside, bevelInner_, palette());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, text_);
}

} // namespace toolkit
