// The yardstick for the start figures: a Qt 6 program that shows one plain window, the size of the
// program's design area, and waits.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
