// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MessageForm.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Modal windows run their own event loop, so a test acts on them from a call queued in that
// loop, and only once the window can take a player's input: it is the active window and the focus
// is in it. A modal window shows before it is active (the toolkit's message windows ask for the
// activation themselves, queued), and keys sent before that reach no one.
inline bool readyForInput(const QWidget* window) {
    const QWidget* focus = QApplication::focusWidget();
    return window->isVisible() && QApplication::activeWindow() == window && focus != nullptr &&
           focus->window() == window;
}

// What a message window shows: the toolkit's message dialog or its error box.
struct SeenMessage {
    QString caption;
    // The text as the player reads it in the window, and its format.
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    std::optional<toolkit::MsgDlgType> type;
    QStringList buttons;

    // The error report's box: an error captioned by the application title.
    bool isErrorBox() const {
        return type == toolkit::MsgDlgType::Error && caption == QCoreApplication::applicationName();
    }
};

inline SeenMessage seeMessage(const QWidget* window) {
    SeenMessage seen;
    seen.caption = window->windowTitle();
    if (const auto* form = qobject_cast<const toolkit::MessageForm*>(window)) {
        seen.type = form->type();
    }
    if (const auto* label = window->findChild<const QLabel*>(QStringLiteral("Message"))) {
        seen.text = label->text();
        seen.textFormat = label->textFormat();
    }
    for (const QPushButton* button : window->findChildren<const QPushButton*>()) {
        seen.buttons.append(button->text());
    }
    return seen;
}

// Hands modal windows to `act` once each is ready for input: the first one only, or every one
// while the watch lives. A window counts if it opens above the modal window that was open when
// the watch started, so that a test can wait for a window that opens over another.
//
// The watch looks whenever a window may have become ready, on the events that make it so (shown,
// activated, focused), not on a clock: a test with thousands of dialogs waits for none of them.
class ModalWatch : public QObject {
public:
    enum class Times { Once, Each };

    ModalWatch(std::function<void(QWidget*)> act, Times times)
        : act_(std::move(act))
        , times_(times)
        , below_(QApplication::activeModalWidget()) {
        QCoreApplication::instance()->installEventFilter(this);
        // A window may be ready already.
        lookSoon();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowActivate:
        case QEvent::FocusIn:
            lookSoon();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Looks once the event loop is back, after the event has reached its window: acting inside
    // the filter would press keys in a window that has not yet seen its own activation.
    void lookSoon() {
        if (lookPending_ || done_) {
            return;
        }
        lookPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                lookPending_ = false;
                look();
            },
            Qt::QueuedConnection);
    }

    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (done_ || modal == nullptr || modal == below_ || modal == handled_ ||
            !readyForInput(modal)) {
            return;
        }
        handled_ = modal;
        if (times_ == Times::Each) {
            act_(modal);
            return;
        }
        // The watch goes once it has acted; `act` may run an event loop of its own meanwhile.
        done_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        const auto act = std::move(act_);
        deleteLater();
        act(modal);
    }

    std::function<void(QWidget*)> act_;
    Times times_;
    QPointer<QWidget> below_;
    QPointer<QWidget> handled_;
    bool lookPending_ = false;
    bool done_ = false;
};

// Once the next modal window is ready for input, `act` runs with it; the watch then ends.
inline void onNextModal(std::function<void(QWidget*)> act) {
    new ModalWatch(std::move(act), ModalWatch::Times::Once);
}

// Presses `key` in the control of `window` that has the focus.
inline void pressIn(QWidget* window, Qt::Key key) {
    QWidget* focus = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(focus, key);
}

// Once the next modal window is ready for input, `inspect` sees it, then `closeKey` is pressed in
// it. Checks belong after the modal call has returned; `inspect` only records what it sees.
inline void answerNextModal(std::function<void(QWidget*)> inspect,
                            Qt::Key closeKey = Qt::Key_Return) {
    onNextModal([inspect = std::move(inspect), closeKey](QWidget* modal) {
        inspect(modal);
        pressIn(modal, closeKey);
    });
}

// What the next message window shows; it is closed with `closeKey` once seen. Read it after the
// call that opened the window has returned.
class NextMessage {
public:
    explicit NextMessage(Qt::Key closeKey = Qt::Key_Return) {
        answerNextModal([seen = seen_](QWidget* window) { *seen = seeMessage(window); }, closeKey);
    }

    // Nothing while no message window was seen.
    const std::optional<SeenMessage>& seen() const { return *seen_; }
    // The text of the error box, or nothing if what opened was none.
    QString errorBoxText() const {
        return seen_->has_value() && (*seen_)->isErrorBox() ? (*seen_)->text : QString();
    }

private:
    std::shared_ptr<std::optional<SeenMessage>> seen_ =
        std::make_shared<std::optional<SeenMessage>>();
};

// Every modal window opened while the catcher lives is recorded and then closed by `dismiss`,
// once it is ready for input, so that a test can go on after a handler opened one (exec() would
// otherwise wait for a player).
class ModalCatcher {
public:
    using Dismiss = std::function<void(QWidget&)>;

    explicit ModalCatcher(Dismiss dismiss =
                              [](QWidget& window) { pressIn(&window, Qt::Key_Escape); })
        : watch_(
              [this](QWidget* window) {
                  caught_.push_back(seeMessage(window));
                  if (onCaught) {
                      onCaught(caught_.back());
                  }
                  dismiss_(*window);
              },
              ModalWatch::Times::Each)
        , dismiss_(std::move(dismiss)) {}

    const std::vector<SeenMessage>& caught() const { return caught_; }
    void clear() { caught_.clear(); }
    // Runs as a window is caught, before it is dismissed: the moment to look at the window below.
    std::function<void(const SeenMessage&)> onCaught;

private:
    ModalWatch watch_;
    Dismiss dismiss_;
    std::vector<SeenMessage> caught_;
};
