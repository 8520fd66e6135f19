// The start-up floor: a bare Qt window of the glossary window's size, nothing in it, shown at once.

#include "FirstPaintProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(760, 520);
    FirstPaintProbe probe(&window);
    window.show();
    return QApplication::exec();
}
