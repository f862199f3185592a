#pragma once

#include <chrono>

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace toolkit {

// The program's tooltips, in place of Qt's own. A control's tooltip (its toolTip property) shows
// once the pointer has rested on the control for the pause, just below the pointer, and hides
// after the hide pause; it does not come back on that control until the pointer has left it.
// Moving onto a place without a tooltip, leaving the program's windows, pressing a key or a mouse
// button cancels it, and the next tooltip waits the whole pause again. Moving from a control whose
// tooltip was shown and not cancelled straight onto another control with a tooltip shows the new
// one at once. Tooltips show only while the program is the active application.
struct TooltipTiming {
    std::chrono::milliseconds pause{500};
    std::chrono::milliseconds hidePause{2500};
};

class TooltipManager : public QObject {
    Q_OBJECT

public:
    explicit TooltipManager(TooltipTiming timing = {}, QObject* parent = nullptr);
    ~TooltipManager() override;

    TooltipTiming timing() const { return timing_; }

    // The tip window while a tooltip shows, else nullptr; its text is plain text.
    QWidget* tipWindow() const;
    QString shownText() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TooltipTiming timing_;
    QPointer<QWidget> tip_;
};

} // namespace toolkit
