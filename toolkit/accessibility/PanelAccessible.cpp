// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PanelAccessible.h"

#include "ModalBlock.h"
#include "Panel.h"
#include "RepeatedName.h"
#include "SpokenNotification.h"
#include "TextPieces.h"

namespace toolkit {
namespace {

class Announcement;

// What an announcement says, as the one static text inside it. It has the text and no name: a
// screen reader brailles a notification by the labels inside it that the notification's name does
// not already hold, and speaks such a label by its name; so the text reaches the braille line
// once and is spoken only through the notification, which it labels.
class AnnouncementText : public QAccessibleInterface, public ReadOnlyText {
public:
    explicit AnnouncementText(Announcement* announcement)
        : announcement_(announcement) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text /*kind*/) const override { return {}; }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : nullptr;
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override {
        return textPieceBefore(readOnlyText(), offset, boundaryType, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override {
        return textPieceAfter(readOnlyText(), offset, boundaryType, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override {
        return textPieceAt(readOnlyText(), offset, boundaryType, startOffset, endOffset);
    }

protected:
    QString readOnlyText() const override;

private:
    Announcement* announcement_;
};

// One announcement of a panel: a notification that belongs to the panel, labelled by the one
// text inside it, which says the caption. It is no widget of its own and has nothing to do; it
// lies where the panel lies. Its name is empty: a screen reader speaks it as its role and its
// label, in one utterance ("notification Die Zahl ist zu klein! :-("), and a name that repeated
// the text would keep the text off the braille line.
class Announcement : public QAccessibleInterface {
public:
    Announcement(PanelAccessible* panel, QString message)
        : panel_(panel)
        , message_(std::move(message))
        , text_(QAccessible::registerAccessibleInterface(new AnnouncementText(this))) {}
    ~Announcement() override { QAccessible::deleteAccessibleInterface(text_); }
    Announcement(const Announcement&) = delete;
    Announcement& operator=(const Announcement&) = delete;

    const QString& message() const { return message_; }

    bool isValid() const override { return panel_->isValid(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int x, int y) const override {
        return rect().contains(x, y) ? textInterface() : nullptr;
    }
    // The panel, which does not list it among its children.
    QAccessibleInterface* parent() const override { return panel_; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? textInterface() : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child == textInterface() ? 0 : -1;
    }
    QString text(QAccessible::Text /*kind*/) const override { return {}; }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    QRect rect() const override { return panel_->rect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        if ((match & QAccessible::Label) == 0) {
            return {};
        }
        return {{textInterface(), QAccessible::Label}};
    }

private:
    QAccessibleInterface* textInterface() const { return QAccessible::accessibleInterface(text_); }

    PanelAccessible* panel_;
    QString message_;
    // Owned by Qt's registry, deleted with the announcement.
    QAccessible::Id text_;
};

bool AnnouncementText::isValid() const {
    return announcement_->isValid();
}

QAccessibleInterface* AnnouncementText::parent() const {
    return announcement_;
}

QRect AnnouncementText::rect() const {
    return announcement_->rect();
}

QString AnnouncementText::readOnlyText() const {
    return announcement_->message();
}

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
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return unlessRepeated(caption());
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
