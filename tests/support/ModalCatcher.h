#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

// What a modal dialog showed when it opened.
struct CaughtDialog {
    QString className;
    QString title;
    QString text; // a message box's text, else empty
    Qt::TextFormat textFormat = Qt::AutoText;
    QString labelText; // what the message box's label holds, which is what the player reads
    Qt::TextFormat labelFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Catches every modal dialog as it is shown, records it and closes it from inside the dialog's own
// event loop, so that a test can go on after a handler opened one (exec() would otherwise wait
// for a player). The dismissal runs queued, once the dialog is really waiting for input.
class ModalCatcher : public QObject {
public:
    using Dismiss = std::function<void(QDialog&)>;

    explicit ModalCatcher(Dismiss dismiss = [](QDialog& dialog) { dialog.reject(); })
        : dismiss_(std::move(dismiss)) {
        qApp->installEventFilter(this);
    }

    const std::vector<CaughtDialog>& caught() const { return caught_; }
    void clear() { caught_.clear(); }
    // Runs as a dialog is caught, before it is dismissed: the moment to look at the window below.
    std::function<void(const CaughtDialog&)> onCaught;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) {
            return false;
        }
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog == nullptr || !dialog->isWindow() || !dialog->isModal()) {
            return false;
        }
        CaughtDialog seen;
        seen.className = QString::fromLatin1(dialog->metaObject()->className());
        seen.title = dialog->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            seen.text = box->text();
            seen.textFormat = box->textFormat();
            seen.icon = box->icon();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                seen.labelText = label->text();
                seen.labelFormat = label->textFormat();
            }
        }
        caught_.push_back(seen);
        if (onCaught) {
            onCaught(seen);
        }
        const QPointer<QDialog> open = dialog;
        QMetaObject::invokeMethod(
            dialog,
            [this, open] {
                if (open && open->isVisible()) {
                    dismiss_(*open);
                }
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    Dismiss dismiss_;
    std::vector<CaughtDialog> caught_;
};
