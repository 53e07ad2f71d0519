#pragma once

#include <QFont>

#include <future>
#include <optional>
#include <thread>

// Reads the system's fonts on a thread of its own while the start goes on. The first text laid out (the
// menu bar's, as the main window is shown) needs the font configuration, Qt's font database and the list of
// fonts that stand in for the application's font, and reading them alone costs more than the rest of the
// start; read here, in parallel with the display connection and the data, they are ready by then, and later
// readers share them. Made before the
// application: the configuration is read at once, the database once ApplicationReady() says that the
// application (and so its font database) exists. Wait() must come before the application ends; the
// destructor waits as well.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // The application exists; `applicationFont` is its font, whose stand-in fonts are found too.
    void ApplicationReady(const QFont& applicationFont);
    // Waits until the thread is done.
    void Wait();

private:
    // The application font's description: the thread makes a font of its own from it, since a font's copies
    // share what it caches of its use.
    std::promise<std::optional<QString>> applicationReady_;
    bool told_ = false;
    std::thread thread_;
};
