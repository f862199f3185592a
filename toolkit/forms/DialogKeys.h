// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace toolkit {

class GlyphButton;

// The keys of a dialog, for a form and its controls (it filters their key events): Enter clicks
// the focused button or else the default button, and with a modifier nothing; access letters
// click their buttons, with Alt anywhere and alone while a button or a panel has the focus; any
// other character with Alt types nothing and beeps; the arrow keys walk the tab order, panels
// included, from buttons and panels.
class DialogKeys : public QObject {
public:
    // Watches the form and every control it holds now; Enter clicks `defaultButton` (if any) where
    // the focus is on no button.
    DialogKeys(QWidget& form, GlyphButton* defaultButton);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(const QKeyEvent& key);
    bool acceptsAccessKey(const QKeyEvent& key) const;
    GlyphButton* buttonForAccessKey(const QKeyEvent& key) const;
    void moveFocusInTabOrder(bool forward);

    QWidget& form_;
    QPointer<GlyphButton> defaultButton_;
};

} // namespace toolkit
