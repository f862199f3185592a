// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "ApplicationWindow.h"
#include "ButtonFaceBackground.h"
#include "DialogKeys.h"
#include "FirstPaintPreparation.h"
#include "FormControls.h"
#include "FormHandlers.h"
#include "FormPlacement.h"
#include "GlyphButton.h"
#include "LayoutScaling.h"
#include "Panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDynamicPropertyChangeEvent>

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
    clientSize_ = scaleLayout(this, size(), layoutScaleFor(this));
    resize(clientSize_);
    // No dragging of the frame; maximising stays possible (see resizeEvent).
    setMinimumSize(clientSize_);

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
    }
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
    const bool normal =
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) ==
        Qt::WindowNoState;
    if (normal && !clientSize_.isEmpty() && size() != clientSize_) {
        resize(clientSize_);
    }
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

} // namespace toolkit
