// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormHandlers.h"

#include "ErrorReport.h"
#include "FormControls.h"
#include "GlyphButton.h"

#include <stdexcept>

namespace toolkit {
namespace {

// Gives the form's meta-method index for the handler that `control` names in `eventProperty`, or
// -1 when the property is absent or empty, which runHandler takes as nothing to run.
int handlerIndex(const QWidget& form, const char* eventProperty, const QObject& control) {
    const QString handler = control.property(eventProperty).toString();
    if (handler.isEmpty()) {
        return -1;
    }
    const QMetaObject* meta = form.metaObject();
    // The stored name has no parentheses; with "()" added it matches only a method without
    // parameters.
    const int index = meta->indexOfMethod(QByteArray(handler.toLatin1() + "()"));
    if (index < 0) {
        throw std::logic_error(QStringLiteral("%1: %2.%3 names the handler %4, which %5 lacks")
                                   .arg(meta->className(), control.objectName(),
                                        QLatin1String(eventProperty), handler, meta->className())
                                   .toStdString());
    }
    return index;
}

void runHandler(QWidget& form, int methodIndex) {
    if (methodIndex < 0) {
        return;
    }
    invokeHandler([&form, methodIndex] {
        // Entry 0 is the place for a return value; null drops it, and no arguments follow.
        void* arguments[] = {nullptr};
        // qt_metacall is virtual and takes the absolute index that indexOfMethod gave, so slots of
        // the derived form are reached.
        form.qt_metacall(QMetaObject::InvokeMetaMethod, methodIndex, arguments);
    });
}

} // namespace

FormHandlers::FormHandlers(QWidget& form)
    : form_(form)
    , onCreate_(handlerIndex(form, "onCreate", form))
    , onActivate_(handlerIndex(form, "onActivate", form)) {
    for (GlyphButton* button : ownButtons(form)) {
        // Looked up for a Close button too, so a misnamed handler throws there as well.
        const int onClick = handlerIndex(form, "onClick", *button);
        // With the form as context, the connection ends when the form is destroyed.
        QObject::connect(button, &QAbstractButton::clicked, &form, [&form, button, onClick] {
            if (button->kind() == GlyphButton::Kind::Close) {
                form.close();
            } else {
                runHandler(form, onClick);
            }
        });
    }
}

void FormHandlers::runCreate() const {
    runHandler(form_, onCreate_);
}

void FormHandlers::runActivate() const {
    runHandler(form_, onActivate_);
}

} // namespace toolkit
