#include "startup/NoDisplayEnd.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <mutex>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// A line of Qt's, held back with what its writer needs to write it later.
struct HeldLine {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::mutex gHeldMutex;
std::vector<HeldLine> gHeld;
QtMessageHandler gFormerHandler = nullptr;
const std::function<void()>* gOnNoDisplay = nullptr;
// The thread that makes the application: a fatal line of another is not Qt's end for want of a display.
std::thread::id gMaking;

// Lines come from the start's threads as well as from the application being made.
void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && std::this_thread::get_id() == gMaking) {
        (*gOnNoDisplay)();
        ::_exit(1);
    }
    if (type == QtFatalMsg) {
        gFormerHandler(type, context, text);
        return;
    }
    const std::lock_guard<std::mutex> lock(gHeldMutex);
    gHeld.push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

NoDisplayEnd::NoDisplayEnd(std::function<void()> onNoDisplay) : onNoDisplay_(std::move(onNoDisplay)) {
    gOnNoDisplay = &onNoDisplay_;
    gMaking = std::this_thread::get_id();
    gFormerHandler = qInstallMessageHandler(Hold);
}

NoDisplayEnd::~NoDisplayEnd() {
    qInstallMessageHandler(gFormerHandler);
    std::vector<HeldLine> held;
    {
        const std::lock_guard<std::mutex> lock(gHeldMutex);
        held.swap(gHeld);
    }
    for (const HeldLine& line : held) {
        const QMessageLogContext context(line.file.isNull() ? nullptr : line.file.constData(), line.line,
                                         line.function.isNull() ? nullptr : line.function.constData(),
                                         line.category.isNull() ? nullptr : line.category.constData());
        gFormerHandler(line.type, context, line.text);
    }
    gOnNoDisplay = nullptr;
}
