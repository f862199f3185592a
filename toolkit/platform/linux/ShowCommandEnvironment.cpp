#include "ShowCommand.h"

#include <QByteArray>
#include <QtGlobal>

namespace toolkit {

ShowCommand startupShowCommand() {
    return parseShowCommand(qgetenv(showCommandVariable));
}

} // namespace toolkit
