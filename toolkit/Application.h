#pragma once

#include "ShowCommand.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include <QMargins>
#include <QString>

class QApplication;
class QWidget;

namespace toolkit {

class Form;
class TooltipManager;

// The one application object of a run: it sets up Qt (Fusion style, the application title from
// the program file's name, the icon MAINICON, the name of its desktop entry, the tooltip
// manager), owns the forms, runs the event loop and reports every error that escapes an event
// handler.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& instance();

    QString title() const;
    TooltipManager& tooltips();
    // The frame the window manager will put around a form, known before any form is shown;
    // empty where the platform does not tell it ahead.
    std::optional<QMargins> expectedFrameMargins();

    // Creates a form owned by the application; the first one created is the main form, whose
    // closing ends the event loop.
    template <typename F, typename... Args> F* createForm(Args&&... args) {
        auto form = std::make_unique<F>(std::forward<Args>(args)...);
        F* created = form.get();
        adoptForm(std::move(form));
        return created;
    }
    Form* mainForm() const;

    // Shows the main form as the show command says, runs the event loop until the main form is
    // closed, and returns the program's exit code, which is always 0.
    int run(ShowCommand showCommand = showCommandFromEnvironment());

    // Runs an event handler; an error escaping it goes to the error report and goes no further.
    void invokeHandler(const std::function<void()>& handler) noexcept;
    void showException(const std::exception& error) noexcept;

    // The form recorded as the program's focused form. Returns true when the record changes,
    // which is when the form's activation event is due.
    bool noteFormActivated(Form* form);

    // Asks the event loop to end after the events already waiting (closing the main form).
    void terminate();

private:
    void adoptForm(std::unique_ptr<Form> form);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace toolkit
