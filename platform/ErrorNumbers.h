#pragma once

// Every error number the system raises, in one place, so that each kind of failure is reported under one
// number whichever part of the program meets it.
namespace platform {

// Base of the error numbers the program raises itself, far from the small numbers of the general failures.
inline constexpr long ObjectErrorBase = -2147221504L;

namespace Err {

// The program's own failures (mdlCommon::RaiseError and the procedures that raise like it).
inline constexpr long ObjectError = ObjectErrorBase + 1;
// The help-data library cannot be loaded (or its resource types listed), the names of a resource type
// cannot be listed, or a resource cannot be found or read in it.
inline constexpr long LibraryLoad = ObjectErrorBase + 1049;
inline constexpr long ResourceNames = ObjectErrorBase + 1050;
inline constexpr long ResourceAccess = ObjectErrorBase + 1051;
// The learners' file was written by a later version of the program, in a layout this one does not know.
inline constexpr long NewerLearnersFile = ObjectErrorBase + 1052;
// Something the program did not write lies beside the learners' file at a name the database engine keeps for
// its journal, so that opening the file would read or remove it.
inline constexpr long EngineFileInTheWay = ObjectErrorBase + 1053;
// The learners' file is kept in the database engine's write-ahead mode, which only another program sets.
inline constexpr long LearnersFileInWriteAheadMode = ObjectErrorBase + 1054;
// The learners' file asks for a later version of the database engine than the program's.
inline constexpr long LearnersFileOfALaterEngine = ObjectErrorBase + 1055;
// What stands at the learners' file's name is no file: a pipe, a device or a socket (a folder is told by the
// system error EISDIR under PathFileAccess).
inline constexpr long LearnersFileNotAFile = ObjectErrorBase + 1056;
// The learners' file is a file of another account's, itself or through a link at its name.
inline constexpr long LearnersFileOfAnotherAccount = ObjectErrorBase + 1057;
// "Unspecified failure" (0x80004005): a failure that is not an AppError (a standard exception or anything
// else) is reported with this number, the source "Tolvane" and the exception's own text.
inline constexpr long UnspecifiedFailure = -2147467259L;

// General failures: arithmetic, memory, types, files and file formats.
inline constexpr long Overflow = 6;
inline constexpr long SubscriptOutOfRange = 9;
inline constexpr long OutOfMemory = 7;
inline constexpr long TypeMismatch = 13;
inline constexpr long PathFileAccess = 75;
inline constexpr long ObjectNotSet = 91;
inline constexpr long InvalidFileFormat = 321;
inline constexpr long ResourceNotFound = 326;
inline constexpr long InvalidPicture = 481;
inline constexpr long CannotCreateObject = 711;

// Data-engine errors.
inline constexpr long NoCurrentRecord = 3021;
inline constexpr long DatabaseFileNotFound = 3024;
inline constexpr long NotRecognisedDatabase = 3049;
inline constexpr long DatabaseEngine = 3146;
inline constexpr long ItemNotFound = 3265;

// Temporary files: this base OR'ed with the system error (errno).
inline constexpr long TempFileBase = 10000;

} // namespace Err
} // namespace platform
