#include "common/DoEvents.h"

#include <QCoreApplication>

void DoEvents() {
    static bool running = false;
    if (running) return;
    running = true;
    QCoreApplication::processEvents();
    running = false;
}
