#pragma once

#include <functional>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Modal windows run their own event loop, so a test acts on them from a timer: once the next
// modal window shows, `act` runs with it. The next modal window is one other than the modal
// window open at the time of the call, so that a test can wait for a window that opens over it.
inline void onNextModal(std::function<void(QWidget*)> act) {
    const QPointer<QWidget> current = QApplication::activeModalWidget();
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, current, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == current || !modal->isVisible()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        act(modal);
    });
    poll->start();
}

// Once the next modal window shows, `inspect` sees it, then `closeKey` is pressed in it. Checks
// belong after the modal call has returned; `inspect` only records what it sees.
inline void answerNextModal(std::function<void(QWidget*)> inspect,
                            Qt::Key closeKey = Qt::Key_Return) {
    onNextModal([inspect = std::move(inspect), closeKey](QWidget* modal) {
        inspect(modal);
        QWidget* target = modal->focusWidget() != nullptr ? modal->focusWidget() : modal;
        QTest::keyClick(target, closeKey);
    });
}
