/*
 * Starts the program: opens the data store from the program folder's database and the learners
 * file in the user's data folder, then shows a full-screen main window and runs the event loop.
 */
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QStandardPaths>
#include <cstdio>

#include "platform/AppError.h"
#include "platform/DataStore.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString learners =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Kelmor/TolvaneDemo/learners.sqlite";
    std::unique_ptr<platform::Database> db;
    try {
        db = platform::OpenDataStore(programDir + "/db/tvdb.sqlite", learners);
    } catch (const platform::AppError& e) {
        // A store that cannot be opened ends the program with 1 before any window shows.
        std::fprintf(stderr, "Tolvane cannot start: %s\n", qPrintable(e.Description()));
        return 1;
    }
    QMainWindow window;
    window.setWindowTitle("Tolvane");
    window.showFullScreen();
    return app.exec();
}
