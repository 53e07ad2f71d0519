#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace testsupport {

// Names the SDL audio driver (SDL_AUDIODRIVER) for the lifetime of this object, then puts back what was
// there before, unset included.
class ScopedAudioDriver {
public:
    explicit ScopedAudioDriver(const char* driver)
        : wasSet_(qEnvironmentVariableIsSet(kVariable)), saved_(qgetenv(kVariable)) {
        qputenv(kVariable, driver);
    }
    ~ScopedAudioDriver() {
        if (wasSet_) {
            qputenv(kVariable, saved_);
        } else {
            qunsetenv(kVariable);
        }
    }
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

private:
    static constexpr const char* kVariable = "SDL_AUDIODRIVER";
    bool wasSet_;
    QByteArray saved_;
};

} // namespace testsupport
