#include "SystemBeep.h"

#include <QApplication>

namespace toolkit {

void systemBeep() {
    QApplication::beep();
}

} // namespace toolkit
