/*
 * Shows an error message, closed with a full stop where needed, in a modal box that blocks the
 * caller until it is dismissed.
 */
#include "ErrorReport.h"

#include "FocusKeeper.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace toolkit {

QString withFullStop(const QString& message) {
    if (message.isEmpty() || message.back().unicode() <= u'.') {
        return message;
    }
    return message + u'.';
}

void showErrorBox(const QString& message) {
    const FocusKeeper keeper;
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    withFullStop(message), QMessageBox::Ok, keeper.activeWindow());
    // Without this, a message containing markup could be rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace toolkit
