// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The bare Qt Widgets program whose start-up is the game's floor: it shows FloorWindow and waits.
#include "FloorWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    bench::disableQtHighDpiScaling();
    QApplication application(argc, argv);
    bench::setUpApplication();
    bench::FloorWindow window;
    window.show();
    return QApplication::exec();
}
