// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReadOnlyText.h"

#include <QAccessibleWidget>

namespace toolkit {

class Panel;

// A panel's caption, exposed as read-only text so that a screen reader can both read it and
// follow its changes (Panel sends the events), and the captions it announces.
//
// An announcement is spoken without the focus moving to the panel, the way a screen reader
// speaks a desktop notification: for each, a new notification labelled by the caption shows. (Orca
// speaks text and name changes only of the control with the focus, and not of labels at all; a
// notification that shows it speaks whatever has the focus.) The notification names the panel as
// its parent, but the panel does not list it among its children: a screen reader that reads the
// window (Orca's flat review) meets the caption once, in the panel. It lives, reachable by the
// event that showed it, until the next announcement replaces it, the caption is emptied or the
// panel goes.
class PanelAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit PanelAccessible(Panel* panel);
    ~PanelAccessible() override;
    PanelAccessible(const PanelAccessible&) = delete;
    PanelAccessible& operator=(const PanelAccessible&) = delete;

    // Has a screen reader say the caption once; an empty caption takes back the last
    // announcement and says nothing.
    void announceCaption();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

protected:
    QString readOnlyText() const override;

private:
    QString caption() const;
    void withdrawAnnouncement();

    // The current announcement, owned by Qt's registry of accessible interfaces; 0 for none.
    QAccessible::Id announcement_ = 0;
};

// Has a screen reader say the panel's caption once, through the panel's accessible: the way a
// panel announces (PanelAnnouncement.h), handed to the controls as the interfaces are installed.
void announceCaption(Panel& panel);

} // namespace toolkit
