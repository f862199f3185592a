#pragma once

#include <functional>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Modal windows run their own event loop, so a test answers them from a timer: once the next
// modal window shows, `inspect` sees it, then `closeKey` is pressed in it. Checks belong after the
// modal call has returned; `inspect` only records what it sees.
inline void answerNextModal(std::function<void(QWidget*)> inspect,
                            Qt::Key closeKey = Qt::Key_Return) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inspect = std::move(inspect), closeKey] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        inspect(modal);
        QWidget* target = modal->focusWidget() != nullptr ? modal->focusWidget() : modal;
        QTest::keyClick(target, closeKey);
    });
    poll->start();
}
