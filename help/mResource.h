#pragma once

#include <QString>
#include <QVariant>

#include "platform/AppError.h"
#include "platform/PeResources.h"

class cResources;

// Copies a resource of a loaded help-data library into a file, and lists the resources of a loaded module.
namespace mResource {

// A resource that is not there, or whose bytes cannot be read.
inline constexpr long ResourceError = platform::Err::ResourceAccess;
// The resource types of a module cannot be listed.
inline constexpr long EnumerateTypesError = platform::Err::LibraryLoad;
// The resource names of a type cannot be listed.
inline constexpr long EnumerateNamesError = platform::Err::ResourceNames;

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
// general file-error number (61, 70, 75, 76) when the file cannot be written, described, for a full disk, a
// file-size limit or a refusal of the system, in the learner's words for that cause (platform::WriteFailedWords).
void ExtractResource(const platform::PeResources* hModule, const QString& Name, const QString& ResType,
                     const QString& Path);

// Fills Target's type list with every resource type of Target's module, in directory order (named types
// first), through EnumTypeCallback; answers 1. When the module cannot be listed (a null module holds no
// resources; a module without a resource directory; a damaged directory) raises EnumerateTypesError with
// source ProgramName() + ".cResource" and the system's text for the failure (for a damaged directory the
// reader's text, which names the damage); the types added until then stay. Only one enumeration runs at
// a time.
qint32 EnumerateTypes(cResources& Target);

// Fills Target's current name list with every resource name of one type of Target's module, in
// directory order, through EnumNameCallback; answers 1. ResType is the type's number when it holds an
// int, else its text is the type's name ("#" and digits reading as the number). A type that is not there
// (a number outside 0..65535 included), a name list that is not being filled, or a damaged directory
// raises EnumerateNamesError as EnumerateTypes does.
qint32 EnumerateNames(cResources& Target, const QVariant& ResType);

// Called once per type while EnumerateTypes runs: adds the type to the object being filled and answers 1
// so that the walk goes on. Outside an enumeration it adds nothing and answers 0, which stops a walk.
qint32 EnumTypeCallback(const platform::PeResources* hModule, const platform::ResourceId& lpType, qintptr lParam);

// Called once per name while EnumerateNames runs: adds the name to the object's current name list and
// answers 1. Outside an enumeration, or when the object has no current name list, it adds nothing and
// answers 0.
qint32 EnumNameCallback(const platform::PeResources* hModule, const platform::ResourceId& lpType,
                        const platform::ResourceId& lpName, qintptr lParam);

} // namespace mResource
