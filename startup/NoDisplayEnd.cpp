#include "startup/NoDisplayEnd.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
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
const std::function<void(bool)>* gOnEnd = nullptr;
// The thread that makes the application: a fatal line of another is not Qt's end for want of a display.
std::thread::id gMaking;

std::vector<HeldLine> TakeHeld() {
    std::vector<HeldLine> held;
    const std::lock_guard<std::mutex> lock(gHeldMutex);
    held.swap(gHeld);
    return held;
}

void Write(const std::vector<HeldLine>& held) {
    for (const HeldLine& line : held) {
        const QMessageLogContext context(line.file.isNull() ? nullptr : line.file.constData(), line.line,
                                         line.function.isNull() ? nullptr : line.function.constData(),
                                         line.category.isNull() ? nullptr : line.category.constData());
        gFormerHandler(line.type, context, line.text);
    }
}

// Lines come from the start's threads as well as from the application being made.
void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && std::this_thread::get_id() == gMaking) {
        const std::vector<HeldLine> held = TakeHeld();
        // Qt ends the start for other causes too (a platform plugin or a library it needs missing): only a
        // display it could not connect to is told as no display; any other end is told in Qt's own lines.
        const bool noDisplay = std::any_of(held.cbegin(), held.cend(), [](const HeldLine& line) {
            return line.text.contains(QLatin1String("could not connect to display"), Qt::CaseInsensitive);
        });
        if (!noDisplay) {
            Write(held);
            gFormerHandler(QtCriticalMsg, context, text);
        }
        (*gOnEnd)(noDisplay);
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

NoDisplayEnd::NoDisplayEnd(std::function<void(bool noDisplay)> onEnd) : onEnd_(std::move(onEnd)) {
    gOnEnd = &onEnd_;
    gMaking = std::this_thread::get_id();
    gFormerHandler = qInstallMessageHandler(Hold);
}

NoDisplayEnd::~NoDisplayEnd() {
    qInstallMessageHandler(gFormerHandler);
    Write(TakeHeld());
    gOnEnd = nullptr;
}
