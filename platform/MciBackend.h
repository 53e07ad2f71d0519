#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace platform {

// What carries out MCI command strings for the multimedia class: our own MCI layer (MciSession) in the
// program, a recorder in tests.
class MciBackend : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Carries out one command string and answers 0 or an MCI error number (see MciErrors.h). With answer
    // given, the device's reply goes there ("" when it has none). callbackWindow is the window a
    // "notify" command would tell when it completes; 0 for none.
    virtual unsigned long SendString(const QString& command, QString* answer, qint32 callbackWindow) = 0;
    // The text for an error number; nullopt when there is none.
    virtual std::optional<QString> ErrorString(unsigned long code) = 0;

signals:
    // A device changed state by itself: a play or a recording reached its end. Delivered through the event
    // loop of the backend's thread, so a caller waiting for a device can wake on it instead of polling.
    void Changed();
};

// The backend in use: the one last given to SetMciBackend, or the process's own MCI layer (created on
// first use; it opens no sound until a command needs one).
MciBackend& CurrentMciBackend();
// nullptr goes back to the process's own layer. The caller keeps ownership.
void SetMciBackend(MciBackend* backend);

// Puts a backend in use for the lifetime of this object, then restores the one before.
class ScopedMciBackend {
public:
    explicit ScopedMciBackend(MciBackend& backend);
    ~ScopedMciBackend();
    ScopedMciBackend(const ScopedMciBackend&) = delete;
    ScopedMciBackend& operator=(const ScopedMciBackend&) = delete;

private:
    MciBackend* previous_;
};

} // namespace platform
