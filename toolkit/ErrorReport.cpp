#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace toolkit {

QString withFullStop(const QString& message) {
    if (message.isEmpty() || message.back().unicode() <= u'.') {
        return message;
    }
    return message + u'.';
}

void showErrorBox(const QString& message) {
    const QPointer<QWidget> activeWindow = QApplication::activeWindow();
    const QPointer<QWidget> focusWidget = QApplication::focusWidget();

    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    withFullStop(message), QMessageBox::Ok, activeWindow);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    // The window manager normally hands activation back; without one (or offscreen) nobody
    // does, so the report restores it itself. The focus reason keeps an edit box's selection.
    if (activeWindow) {
        activeWindow->activateWindow();
    }
    if (focusWidget) {
        focusWidget->setFocus(Qt::ActiveWindowFocusReason);
    }
}

} // namespace toolkit
