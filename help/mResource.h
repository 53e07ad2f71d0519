#pragma once

#include <QString>

#include "platform/AppError.h"

namespace platform {
class PeResources;
}

// Copies a resource of a loaded help-data library into a file.
namespace mResource {

// A resource that is not there, or whose bytes cannot be read.
inline constexpr long ResourceError = platform::ObjectErrorBase + 1051;

// The program file's name without its extension, which starts the source of every error that the
// help-data library pieces raise.
QString ProgramName();

// Writes resource Name of type ResType of module hModule into the file Path, replacing any file there. A
// Name that reads as a number is looked up as "#" followed by Name (the integer identifier); a ResType
// that reads as a number is the integer type. A null hModule holds no resources. A resource of length 0
// writes nothing. The file appears complete or not at all: it is written beside Path and renamed over it.
//
// Failures raise AppError with source ProgramName() + ".cResource" and a description that ends in a line
// break, "HelpFile Nr: " and the name looked up: ResourceError "Specified Resource Not Found." when there
// is no such resource, ResourceError with the system's text when its bytes lie outside the file or the
// resource directory on the way is damaged (the reader's text, which names the damage), and the
// runtime's file-error number (61, 70, 75, 76) when the file cannot be written.
void ExtractResource(const platform::PeResources* hModule, const QString& Name, const QString& ResType,
                     const QString& Path);

} // namespace mResource
