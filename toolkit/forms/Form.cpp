// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "ApplicationWindow.h"
#include "ButtonFaceBackground.h"
#include "DialogKeys.h"
#include "DpiChange.h"
#include "FirstPaintPreparation.h"
#include "FixedFrame.h"
#include "FormControls.h"
#include "FormHandlers.h"
#include "FormPlacement.h"
#include "GlyphButton.h"
#include "LayoutScaling.h"
#include "Panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDynamicPropertyChangeEvent>
#include <QScreen>

namespace toolkit {
namespace {

// The form that was activated last. A form's activation event is due when the activation moves
// to it from another form, not when it comes back from a message box or from another program.
QPointer<Form>& lastActivatedForm() {
    static QPointer<Form> form;
    return form;
}

bool noteFormActivated(Form* form) {
    if (lastActivatedForm() == form) {
        return false;
    }
    lastActivatedForm() = form;
    return true;
}

} // namespace

Form::Form(QWidget* parent)
    : QWidget(parent)
    , placement_(std::make_unique<FormPlacement>(*this)) {}

// The application's focus changes reach the form until QObject's destructor, after its controls
// are gone; the focus leaving a control as it is destroyed must not find the form half destroyed.
Form::~Form() {
    if (qApp != nullptr) {
        disconnect(qApp, nullptr, this, nullptr);
    }
}

void Form::loaded() {
    useButtonFaceBackground(this);
    for (Panel* panel : findChildren<Panel*>()) {
        panel->setFocusPolicy(Qt::NoFocus);
    }
    storedLayout_ = std::make_unique<StoredLayout>(storedLayoutOf(this, size()));
    layOutAt(layoutScaleFor(this));
    keepFrameFixed(*this);
    if (windowFollowsScreenDpi()) {
        // Any screen's: a window's own screen can change, and Qt tells the form that it did only
        // by an event (see event()).
        const auto followScreen = [this](QScreen* screen) {
            connect(screen, &QScreen::logicalDotsPerInchChanged, this, &Form::followScreenDpi);
        };
        for (QScreen* screen : QGuiApplication::screens()) {
            followScreen(screen);
        }
        connect(qApp, &QGuiApplication::screenAdded, this, followScreen);
    }

    handlers_ = std::make_unique<FormHandlers>(*this);
    // Found once: focus changes also come from widgets being destroyed (a closing message box
    // above the form), when walking the form's children would meet half-deleted ones.
    for (GlyphButton* button : buttons()) {
        if (button->isDefault()) {
            defaultButton_ = button;
            break;
        }
    }
    new DialogKeys(*this, defaultButton_);
    connect(qApp, &QApplication::focusChanged, this, [this] {
        // The default button's frame depends on where the focus is.
        if (defaultButton_) {
            defaultButton_->update();
        }
    });
    handlers_->runCreate();
}

// Lays the form out from its stored layout at `scale`, as a form made at that scale is laid out:
// fonts, controls, glyphs, client area and minimum size; a maximised window stays so.
void Form::layOutAt(double scale) {
    scale_ = scale;
    clientSize_ = scaleLayout(this, *storedLayout_, scale);
    // No dragging of the frame; maximising stays possible (see resizeEvent). A smaller minimum
    // lets the window shrink to it, a larger one makes Qt enlarge it at once.
    setMinimumSize(clientSize_);
    if (isNormal()) {
        resize(clientSize_);
    }
    if (firstPaintPrepared_) {
        // The labels are sized to their text again.
        prepareFirstPaint(this);
    }
}

void Form::followScreenDpi() {
    if (windowFollowsScreenDpi() && storedLayout_ != nullptr) {
        const double scale = layoutScaleFor(this);
        if (scale != scale_) {
            layOutAt(scale);
        }
    }
}

bool Form::isNormal() const {
    return showsNormal(*this);
}

QList<GlyphButton*> Form::buttons() const {
    return ownButtons(*this);
}

QList<QWidget*> Form::tabOrder() const {
    return controlsInTabOrder(*this);
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "fontHeight") {
        // The definition names the window font before it creates the controls. Scaled at once,
        // the controls start out with it, and the guess box does not lay out its text and load a
        // font for the definition's unscaled font first, only to do both again in loaded().
        applyStoredFont(this, layoutScaleFor(this));
    }
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ScreenChangeInternal) {
        // Moved onto a screen of another dpi.
        followScreenDpi();
    }
    placement_->handle(*event);
    if (event->type() == QEvent::WindowActivate && noteFormActivated(this)) {
        if (handlers_ != nullptr) {
            handlers_->runActivate();
        }
        if (!focusedBefore_) {
            focusedBefore_ = true;
            focusFirstTabStop();
        }
    }
    return handled;
}

void Form::focusFirstTabStop() {
    for (QWidget* widget : tabOrder()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisible()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Form::setVisible(bool visible) {
    const bool first = visible && placement_->aboutToShow();
    QWidget::setVisible(visible);
    if (first) {
        prepareFirstPaint(this);
        firstPaintPrepared_ = true;
    }
}

// The new layout is in place before Qt applies the window's new place and size, which the
// message suggests; the form's own size for the dpi decides in the end (see resizeEvent).
bool Form::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (const std::optional<int> dpi = dpiChangeIn(eventType, message);
        dpi.has_value() && storedLayout_ != nullptr) {
        const double scale = layoutScaleForDpi(*dpi);
        if (scale != scale_) {
            layOutAt(scale);
        }
    }
    return QWidget::nativeEvent(eventType, message, result);
}

void Form::showEvent(QShowEvent* event) {
    // Sent before the window system shows the window: owned from the start, it gets no taskbar
    // button of its own.
    ownByApplicationWindow(*this);
    placement_->shown();
    QWidget::showEvent(event);
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A single, fixed frame: a drag on it is undone, while maximising enlarges the window and the
    // controls keep their places at the top left.
    if (isNormal() && !clientSize_.isEmpty() && size() != clientSize_) {
        resize(clientSize_);
    }
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

} // namespace toolkit
