/*
 * Loads a help-data library through PeResources and turns a load failure into an AppError carrying
 * the system's text and error code.
 */
#include "help/cLibrary.h"

#include "app/mWinError.h"
#include "help/mResource.h"

void cLibrary::setFilename(const QString& Filename) {
    // ReleaseLibrary also clears filename_, so the new path is stored only after it.
    ReleaseLibrary();
    filename_ = Filename;
    if (Filename.isEmpty()) {
        return;
    }
    try {
        module_ = platform::PeResources::Open(Filename);
    } catch (const platform::AppError& e) {
        // The system error code travels on in the new AppError.
        throw platform::AppError(LoadError, mResource::ProgramName() + QStringLiteral(".cLibrary"),
                                 mWinError::WinErrorText(e.LastSystemError()), e.LastSystemError());
    }
}

void cLibrary::ReleaseLibrary() {
    module_.reset();
    filename_.clear();
}
