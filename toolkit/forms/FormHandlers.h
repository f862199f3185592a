// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace toolkit {

// The event handlers a form's stored definition binds, by name, to slots of the form:
//   - on the form, "onCreate" and "onActivate" name the handlers of its creation and activation;
//   - on a glyph button, "onClick" names the handler its click runs (a Close button closes the
//     form instead).
// Every handler runs through the error report's handler wrapper, so an error it raises goes to the
// error report. Handlers are called through the form's own meta-call, which moc generated in the
// program, so such an error never unwinds through Qt's code before the report catches it.
class FormHandlers {
public:
    // Binds the handlers that the definition names. A named slot the form lacks throws
    // std::logic_error, so a misnamed handler fails loudly while the form loads.
    explicit FormHandlers(QWidget& form);

    void runCreate() const;
    void runActivate() const;

private:
    QWidget& form_;
    int onCreate_ = -1;
    int onActivate_ = -1;
};

} // namespace toolkit
