#pragma once

#include <QString>

#include <memory>

#include "platform/AppError.h"
#include "platform/PeResources.h"

// Holds one loaded help-data library: a file whose resources are read as data.
class cLibrary {
public:
    // The library cannot be loaded.
    static constexpr long LoadError = platform::Err::LibraryLoad;

    cLibrary() = default;
    cLibrary(const cLibrary&) = delete;
    cLibrary& operator=(const cLibrary&) = delete;

    // The path last asked for; "" when none. It keeps the path also when loading failed.
    const QString& Filename() const { return filename_; }

    // Releases the library held, stores the path and, unless it is "", loads the library at that path. A
    // library that cannot be loaded raises AppError LoadError with source ProgramName() + ".cLibrary" and
    // the system's text for the failure (for a missing file: no such file); hModule() then stays null.
    void setFilename(const QString& Filename);

    // The library loaded by this object; null when none.
    const platform::PeResources* hModule() const { return module_.get(); }

private:
    void ReleaseLibrary();

    QString filename_;
    std::unique_ptr<platform::PeResources> module_;
};
