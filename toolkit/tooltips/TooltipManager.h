// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <memory>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

class QLabel;
class QWidget;

namespace toolkit {

// The program's tooltips, in place of Qt's own. A control's tooltip (its toolTip property) shows
// once the pointer has rested on the control for the pause, just below the pointer, and hides
// after the hide pause; it does not come back on that control until the pointer has left it.
// Moving onto a place without a tooltip, leaving the program's windows, pressing a key or a mouse
// button cancels it, and the next tooltip waits the whole pause again. Moving from a control whose
// tooltip was shown and not cancelled straight onto another control with a tooltip shows the new
// one at once. Tooltips show only while the program is the active application.
// The pause counts from the moment the pointer came onto the control; moves within the control do
// not start it again.
struct TooltipTiming {
    std::chrono::milliseconds pause{500};
    std::chrono::milliseconds hidePause{2500};
};

// Installed as an event filter on the application, it watches the pointer, key and mouse button
// events of every widget and eats Qt's own tooltip requests.
class TooltipManager : public QObject {
    Q_OBJECT

public:
    explicit TooltipManager(TooltipTiming timing = {}, QObject* parent = nullptr);
    ~TooltipManager() override;

    TooltipTiming timing() const { return timing_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the pointer's control stands. Expired: its tip has shown and hidden again and stays
    // away until the pointer leaves. Cancelled: a key or mouse button cancelled it; the next
    // movement of the pointer starts the pause again.
    enum class Phase { None, Waiting, Showing, Expired, Cancelled };

    void pointerMoved(QWidget* under, QPoint globalPosition, bool buttonsHeld);
    void pointerLeft(QWidget* left);
    void settleLeave();
    // Follows the pointer onto the control under it. A cancelled tip starts its pause again
    // only on rearm, which is a move of the pointer with no button held.
    void evaluate(bool rearm, bool buttonsHeld);
    void cancel();
    void applicationStateChanged(bool active);
    void showTip();
    void hideTip();
    void pauseElapsed();
    void hidePauseElapsed();
    bool isTipWindow(const QWidget* widget) const;

    TooltipTiming timing_;
    QTimer pauseTimer_{this};
    QTimer hideTimer_{this};
    std::unique_ptr<QLabel> tip_;
    // The logical dpi of the screen the tip window was made for.
    qreal tipDpi_ = 0;
    // The deepest widget under the pointer, and the pointer's global position, as far as the
    // latest pointer event tells.
    QPointer<QWidget> under_;
    QPoint pointerPosition_;
    // The control with a tooltip the pointer is on, and its phase.
    QPointer<QWidget> control_;
    Phase phase_ = Phase::None;
    // The last tooltip shown has not been cancelled: the next control shows its tip at once.
    bool chained_ = false;
    bool leavePending_ = false;
    bool active_ = false;
};

} // namespace toolkit
