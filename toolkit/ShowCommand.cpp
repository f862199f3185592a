/*
 * Turns the environment variable's text into a show command. Trimming and lowercasing come before
 * the comparison, so " Maximized " still counts as maximized, and an unset variable gives Normal.
 */
#include "ShowCommand.h"

#include <QByteArray>
#include <QtGlobal>

namespace toolkit {

ShowCommand parseShowCommand(QByteArrayView value) {
    const QByteArray command = value.trimmed().toByteArray().toLower();
    if (command == "maximized") {
        return ShowCommand::Maximized;
    }
    if (command == "minimized") {
        return ShowCommand::MinimizedNoActivate;
    }
    return ShowCommand::Normal;
}

ShowCommand startupShowCommand() {
    return parseShowCommand(qgetenv(showCommandVariable));
}

} // namespace toolkit
