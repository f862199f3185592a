// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QEvent;
class QWidget;

namespace toolkit {

// Puts a form in the middle of the primary screen, frame included, when it is first shown.
//
// The window is centred before Qt creates its native window: created in its place, it maps there.
// Moved once it exists, the move goes to the window manager as a request of its own, and the
// configure event that comes back costs Qt a round trip to the X server before the first frame.
// Where the platform knows the frame before the window maps (offscreen does), the show event
// corrects the place for it; where the window manager framed the window without having told its
// frame ahead, the first move after framing does. A window that starts maximised or minimised is
// left where the window manager puts it: a move while it maps races with the window manager and
// can undo the maximising.
class FormPlacement {
public:
    explicit FormPlacement(QWidget& form);

    // From the form's setVisible(true), before Qt shows it; true the first time.
    bool aboutToShow();
    // From the form's show event.
    void shown();
    // From the form's event(): a move after framing.
    void handle(const QEvent& event);

private:
    enum class Stage {
        // Never shown: the first show centres the form.
        Unshown,
        // Centred before its native window existed; the show event centres once more.
        CentredBeforeShow,
        // Shown without a frame known: the first move after framing centres it, frame included.
        AwaitingFrame,
        // In its place for good (or left to the window manager).
        Placed,
    };

    void centre();

    QWidget& form_;
    Stage stage_ = Stage::Unshown;
};

} // namespace toolkit
