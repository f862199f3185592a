// The bare Qt Widgets program whose start-up is the game's floor: it shows FloorWindow and waits.
#include "FloorWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    bench::disableQtHighDpiScaling();
    QApplication application(argc, argv);
    bench::FloorWindow window;
    window.show();
    return QApplication::exec();
}
