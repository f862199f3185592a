// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QString>

namespace toolkit {

class ApplicationPrivate;
class Form;

// The one application object of a run: it sets up Qt (Fusion style, the application title from
// the program file's name, the icon MAINICON, the name of its desktop entry, the tooltips), owns
// the forms, runs the event loop and reports every error that escapes an event handler.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& instance();

    // Creates a form owned by the application; the first one created is the main form, whose
    // closing ends the event loop.
    template <typename F, typename... Args> F* createForm(Args&&... args) {
        auto form = std::make_unique<F>(std::forward<Args>(args)...);
        F* created = form.get();
        adoptForm(std::move(form));
        return created;
    }
    Form* mainForm() const;

    // Shows the main form as the start-up show command says, runs the event loop until the main
    // form is closed, and returns the program's exit code, which is always 0.
    int run();

private:
    void adoptForm(std::unique_ptr<Form> form);

    std::unique_ptr<ApplicationPrivate> d;
};

} // namespace toolkit
