#pragma once

#include <QString>

#include <optional>

// The result codes of MCI command strings: 0 when the command was carried out, otherwise one of these
// numbers. They are the numbers the multimedia interface has always used, so an error box reads the same
// number a learner may look up; the texts are ours.
namespace platform::MciErr {

inline constexpr unsigned long None = 0;
inline constexpr unsigned long UnrecognizedKeyword = 259;
inline constexpr unsigned long UnrecognizedCommand = 261;
inline constexpr unsigned long Hardware = 262;
inline constexpr unsigned long InvalidDeviceName = 263;
inline constexpr unsigned long OutOfMemory = 264;
inline constexpr unsigned long CannotLoadDriver = 266;
inline constexpr unsigned long MissingCommandString = 267;
inline constexpr unsigned long MissingStringArgument = 269;
inline constexpr unsigned long BadInteger = 270;
inline constexpr unsigned long MissingParameter = 273;
inline constexpr unsigned long UnsupportedFunction = 274;
inline constexpr unsigned long FileNotFound = 275;
inline constexpr unsigned long CannotUseAll = 279;
inline constexpr unsigned long ExtensionNotFound = 281;
inline constexpr unsigned long OutOfRange = 282;
inline constexpr unsigned long FlagsNotCompatible = 284;
inline constexpr unsigned long FileNotSaved = 286;
inline constexpr unsigned long DuplicateAlias = 289;
inline constexpr unsigned long BadConstant = 290;
inline constexpr unsigned long BadTimeFormat = 293;
inline constexpr unsigned long NoClosingQuote = 294;
inline constexpr unsigned long DuplicateFlags = 295;
inline constexpr unsigned long InvalidFile = 296;
inline constexpr unsigned long NewRequiresAlias = 299;
inline constexpr unsigned long NonapplicableFunction = 302;
inline constexpr unsigned long FilenameRequired = 304;
inline constexpr unsigned long DeviceNotInstalled = 306;
inline constexpr unsigned long NoOutputDevice = 326;
inline constexpr unsigned long NoInputDevice = 328;
inline constexpr unsigned long NoWindow = 346;
inline constexpr unsigned long FileRead = 348;

} // namespace platform::MciErr

namespace platform {

// Our text for an MCI result code; nullopt for 0 and for a number that is not one of the above.
std::optional<QString> MciErrorText(unsigned long code);

} // namespace platform
