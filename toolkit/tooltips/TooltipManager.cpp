// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TooltipManager.h"

#include <algorithm>

#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QLabel>
#include <QScreen>
#include <QSinglePointEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>

namespace toolkit {
namespace {

// The tip sits below the picture of the pointer rather than under its hot spot; a standard arrow
// reaches about this far down.
constexpr QPoint tipOffset{2, 20};
// When the tip does not fit below the pointer, it goes above it with this gap.
constexpr int gapAbovePointer = 4;

// A widget's tooltip is its own, or else that of the nearest parent in its window that has one,
// so that the parts of a compound control share its tip.
QWidget* tooltipOwner(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (!w->toolTip().isEmpty()) {
            return w;
        }
        if (w->isWindow()) {
            break;
        }
    }
    return nullptr;
}

// The deepest widget at a pointer event's position. Outside the watched widget (it holds the
// mouse while a button is down) the widget that is really under the pointer.
QWidget* widgetUnderPointer(QWidget* watched, const QSinglePointEvent& event) {
    const QPoint local = event.position().toPoint();
    if (watched->rect().contains(local)) {
        QWidget* child = watched->childAt(local);
        return child != nullptr ? child : watched;
    }
    return QApplication::widgetAt(event.globalPosition().toPoint());
}

// The tip window: looks like Qt's own tooltip, shows its text literally, and lets the pointer
// through.
class TipLabel : public QLabel {
public:
    TipLabel()
        : QLabel(nullptr,
                 Qt::ToolTip | Qt::BypassGraphicsProxyWidget | Qt::WindowTransparentForInput) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setTextFormat(Qt::PlainText);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        ensurePolished();
        setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
        setFrameStyle(QFrame::NoFrame);
        setAlignment(Qt::AlignLeft);
        setIndent(1);
        setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) /
                         255.0);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QStylePainter painter(this);
        QStyleOptionFrame option;
        option.initFrom(this);
        painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
        painter.end();
        QLabel::paintEvent(event);
    }
};

const QScreen* screenAtPointer(QPoint pointer) {
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

// Below the pointer, kept on the pointer's screen; above the pointer when there is no room below.
QPoint tipPosition(QPoint pointer, QSize size) {
    const QScreen* screen = screenAtPointer(pointer);
    QPoint position = pointer + tipOffset;
    if (screen == nullptr) {
        return position;
    }
    const QRect area = screen->geometry();
    if (position.y() + size.height() > area.y() + area.height()) {
        position.setY(pointer.y() - gapAbovePointer - size.height());
    }
    position.setX(std::min(position.x(), area.x() + area.width() - size.width()));
    position.setX(std::max(position.x(), area.x()));
    position.setY(std::max(position.y(), area.y()));
    return position;
}

} // namespace

TooltipManager::TooltipManager(TooltipTiming timing, QObject* parent)
    : QObject(parent)
    , timing_(timing)
    , active_(QGuiApplication::applicationState() == Qt::ApplicationActive) {
    // Named children of the manager, where a test can see whether a tip is due.
    pauseTimer_.setObjectName(QStringLiteral("tooltipPause"));
    hideTimer_.setObjectName(QStringLiteral("tooltipHidePause"));
    for (QTimer* timer : {&pauseTimer_, &hideTimer_}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&pauseTimer_, &QTimer::timeout, this, &TooltipManager::pauseElapsed);
    connect(&hideTimer_, &QTimer::timeout, this, &TooltipManager::hidePauseElapsed);
}

TooltipManager::~TooltipManager() = default;

bool TooltipManager::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip:
        // Qt's own tooltip never shows.
        return true;
    case QEvent::ApplicationStateChange:
        if (watched == QCoreApplication::instance()) {
            const auto* change = static_cast<QApplicationStateChangeEvent*>(event);
            applicationStateChanged(change->applicationState() == Qt::ApplicationActive);
        }
        break;
    // A key taken by a shortcut never arrives as a key press, but always as a shortcut override.
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        cancel();
        break;
    case QEvent::Enter:
    case QEvent::MouseMove:
        // Qt's enter and move events tell where the pointer is; a bare event of these types,
        // which any code may send, tells nothing and is passed over.
        if (watched->isWidgetType() && event->isSinglePointEvent() &&
            !isTipWindow(static_cast<QWidget*>(watched))) {
            const auto& pointer = static_cast<const QSinglePointEvent&>(*event);
            pointerMoved(widgetUnderPointer(static_cast<QWidget*>(watched), pointer),
                         pointer.globalPosition().toPoint(), pointer.buttons() != Qt::NoButton);
        }
        break;
    case QEvent::Leave:
        if (watched->isWidgetType() && !isTipWindow(static_cast<QWidget*>(watched))) {
            pointerLeft(static_cast<QWidget*>(watched));
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TooltipManager::pointerMoved(QWidget* under, QPoint globalPosition, bool buttonsHeld) {
    // Windows that show or hide make Qt repeat an enter or a move where the pointer already was.
    const bool moved = globalPosition != pointerPosition_;
    pointerPosition_ = globalPosition;
    leavePending_ = false;
    under_ = under;
    evaluate(moved && !buttonsHeld, buttonsHeld);
}

// Qt tells a widget that the pointer left it, but tells neither the parent it returns to nor, not
// yet, the widget it moves on to: that comes as an enter right after. So a leave only says that
// the pointer is now in the left widget's parent, or out of the window, and is judged once the
// events of this move have all arrived.
void TooltipManager::pointerLeft(QWidget* left) {
    QWidget* under = under_;
    if (under == nullptr || (under != left && !left->isAncestorOf(under))) {
        return;
    }
    under_ = left->isWindow() ? nullptr : left->parentWidget();
    if (!leavePending_) {
        leavePending_ = true;
        QMetaObject::invokeMethod(this, &TooltipManager::settleLeave, Qt::QueuedConnection);
    }
}

void TooltipManager::settleLeave() {
    if (leavePending_) {
        leavePending_ = false;
        const bool buttonsHeld = QGuiApplication::mouseButtons() != Qt::NoButton;
        evaluate(!buttonsHeld, buttonsHeld);
    }
}

void TooltipManager::evaluate(bool rearm, bool buttonsHeld) {
    QWidget* owner = active_ ? tooltipOwner(under_) : nullptr;
    // A control destroyed under the pointer leaves its phase behind.
    const bool sameControl = owner == control_ && (owner != nullptr || phase_ == Phase::None);
    if (sameControl) {
        if (owner != nullptr && phase_ == Phase::Cancelled && rearm) {
            phase_ = Phase::Waiting;
            pauseTimer_.start(timing_.pause);
        }
        return;
    }
    hideTip();
    pauseTimer_.stop();
    control_ = owner;
    if (owner == nullptr) {
        phase_ = Phase::None;
        chained_ = false;
    } else if (buttonsHeld) {
        phase_ = Phase::Cancelled;
        chained_ = false;
    } else if (chained_) {
        showTip();
    } else {
        phase_ = Phase::Waiting;
        pauseTimer_.start(timing_.pause);
    }
}

void TooltipManager::cancel() {
    // A leave that came before the key or button counts first.
    settleLeave();
    hideTip();
    pauseTimer_.stop();
    chained_ = false;
    if (control_ == nullptr) {
        phase_ = Phase::None;
    } else if (phase_ != Phase::Expired) {
        phase_ = Phase::Cancelled;
    }
}

void TooltipManager::applicationStateChanged(bool active) {
    active_ = active;
    if (!active) {
        settleLeave();
        evaluate(false, false);
    }
}

void TooltipManager::showTip() {
    QWidget* control = control_;
    const QString text = control != nullptr ? control->toolTip() : QString();
    if (text.isEmpty() || !control->isVisible()) {
        phase_ = Phase::Cancelled;
        return;
    }
    // The tip window takes its font, margins and the size of its text for the dpi it is made at,
    // and keeps them: shown at another dpi (the desktop's text scaling changed, or the pointer is
    // on a screen of another dpi), a new one is made, which a tip made there would be.
    const QScreen* screen = screenAtPointer(pointerPosition_);
    const qreal dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 0;
    if (tip_ == nullptr || dpi != tipDpi_) {
        tip_ = std::make_unique<TipLabel>();
        tipDpi_ = dpi;
    }
    tip_->setText(text);
    tip_->adjustSize();
    // Where the latest pointer event put the pointer: on Wayland a control can be entered with no
    // move after it, and QCursor::pos() is then where the pointer last moved, or nothing.
    tip_->move(tipPosition(pointerPosition_, tip_->size()));
    tip_->show();
    phase_ = Phase::Showing;
    chained_ = true;
    hideTimer_.start(timing_.hidePause);
}

void TooltipManager::hideTip() {
    hideTimer_.stop();
    if (tip_ != nullptr) {
        tip_->hide();
    }
}

void TooltipManager::pauseElapsed() {
    settleLeave();
    if (phase_ == Phase::Waiting) {
        showTip();
    }
}

void TooltipManager::hidePauseElapsed() {
    if (phase_ == Phase::Showing) {
        hideTip();
        phase_ = Phase::Expired;
    }
}

bool TooltipManager::isTipWindow(const QWidget* widget) const {
    return tip_ != nullptr && widget->window() == tip_.get();
}

} // namespace toolkit
