// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PanelAccessible.h"

#include "ModalBlock.h"
#include "Panel.h"
#include "SpokenNotification.h"

namespace toolkit {
namespace {

// One announcement of a panel: a notification that belongs to the panel, named by what it says.
// It is no widget of its own and has nothing to do; it lies where the panel lies.
class Announcement : public QAccessibleInterface {
public:
    Announcement(PanelAccessible* panel, QString message)
        : panel_(panel)
        , message_(std::move(message)) {}

    bool isValid() const override { return panel_->isValid(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    // The panel, which does not list it among its children.
    QAccessibleInterface* parent() const override { return panel_; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? message_ : QString();
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    QRect rect() const override { return panel_->rect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    PanelAccessible* panel_;
    QString message_;
};

} // namespace

PanelAccessible::PanelAccessible(Panel* panel)
    : QAccessibleWidget(panel, QAccessible::StaticText) {}

PanelAccessible::~PanelAccessible() {
    if (announcement_ != 0) {
        QAccessible::deleteAccessibleInterface(announcement_);
    }
}

QString PanelAccessible::caption() const {
    return static_cast<const Panel*>(widget())->text();
}

QString PanelAccessible::readOnlyText() const {
    return caption();
}

void PanelAccessible::withdrawAnnouncement() {
    if (announcement_ == 0) {
        return;
    }
    QAccessibleEvent hidden(QAccessible::accessibleInterface(announcement_),
                            QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessible::deleteAccessibleInterface(announcement_);
    announcement_ = 0;
}

// A new notification each time: a screen reader keeps what it has read of an object, so a
// notification whose name changed could be spoken with the old one. It is no child of the panel,
// so its appearance is no change of the panel's children: it only shows.
void PanelAccessible::announceCaption() {
    withdrawAnnouncement();
    if (caption().isEmpty()) {
        return;
    }
    auto* notification = new Announcement(this, caption());
    announcement_ = QAccessible::registerAccessibleInterface(notification);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    // UI Automation has no shown object a screen reader speaks: there the panel raises the
    // caption itself.
    raiseSpokenNotification(this, caption());
}

void* PanelAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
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

// The form's arrow keys give a panel the focus, though it is left out of the tab order.
QAccessible::State PanelAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    return blockedByModalState(state, widget());
}

void announceCaption(Panel& panel) {
    if (auto* accessible =
            dynamic_cast<PanelAccessible*>(QAccessible::queryAccessibleInterface(&panel))) {
        accessible->announceCaption();
    }
}

} // namespace toolkit
