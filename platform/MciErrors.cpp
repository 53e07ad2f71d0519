/*
 * Gives the text shown for an MCI result code. One switch turns each nonzero code of MciErr into
 * one sentence and answers nullopt for 0 and for any other number, so a caller can tell a known
 * code from one it cannot explain. The texts describe how the session and its devices use each
 * code: for example Hardware is what a waiting play or recording answers when its stream is lost,
 * and NoInputDevice is what a recording answers when no capture opens in the sound's format.
 */
#include "platform/MciErrors.h"

namespace platform {

std::optional<QString> MciErrorText(unsigned long code) {
    using namespace MciErr;
    // The constants are distinct compile-time values, so a second code given a number already used
    // would stop this switch from compiling; a new code gets no text until it has its own case
    // here.
    switch (code) {
    case UnrecognizedKeyword:
        return QStringLiteral("The command holds a word this device does not know.");
    case UnrecognizedCommand:
        return QStringLiteral("The command is not one the multimedia devices know.");
    case Hardware:
        return QStringLiteral("The sound device stopped working while it was in use.");
    // InvalidDeviceName covers both an open device name that is not found and a type word no
    // device answers to, so the text names both.
    case InvalidDeviceName:
        return QStringLiteral("No device is open under this name, and no device of this type exists.");
    case OutOfMemory:
        return QStringLiteral("There is not enough memory for this command.");
    case CannotLoadDriver:
        return QStringLiteral("The sound library of the system cannot be loaded.");
    case MissingCommandString:
        return QStringLiteral("No command was given.");
    case MissingStringArgument:
        return QStringLiteral("A word of the command is missing its value.");
    case BadInteger:
        return QStringLiteral("A number in the command is not a whole number in range.");
    case MissingParameter:
        return QStringLiteral("The command is missing a required part.");
    case UnsupportedFunction:
        return QStringLiteral("This device cannot carry out this command.");
    case FileNotFound:
        return QStringLiteral("The sound file cannot be found.");
    case CannotUseAll:
        return QStringLiteral("\"all\" cannot stand for the device in this command.");
    case ExtensionNotFound:
        return QStringLiteral("No device plays files with this file name extension.");
    case OutOfRange:
        return QStringLiteral("A value in the command lies outside what the device accepts.");
    case FlagsNotCompatible:
        return QStringLiteral("The command holds words that cannot be used together.");
    case FileNotSaved:
        return QStringLiteral("The file cannot be written.");
    case DuplicateAlias:
        return QStringLiteral("Another device is already open under this alias.");
    case BadConstant:
        return QStringLiteral("A value in the command is not one this device knows.");
    case BadTimeFormat:
        return QStringLiteral("This device does not know this time format.");
    case NoClosingQuote:
        return QStringLiteral("A quoted part of the command has no closing quote.");
    // Also answered when "type" is given while the device word already named a type, alone or as
    // "type!file".
    case DuplicateFlags:
        return QStringLiteral("A word appears twice in the command.");
    case InvalidFile:
        return QStringLiteral("The file is empty, damaged, or not a sound this device can play.");
    case NewRequiresAlias:
        return QStringLiteral("A new recording needs an alias.");
    case NonapplicableFunction:
        return QStringLiteral("This command cannot be carried out in the device's present state.");
    case FilenameRequired:
        return QStringLiteral("This device needs a file name.");
    case DeviceNotInstalled:
        return QStringLiteral("This type of device does not exist on this system.");
    case NoOutputDevice:
        return QStringLiteral("No sound output device is available to play this sound.");
    case NoInputDevice:
        return QStringLiteral("No sound input device is available to record in this format.");
    case NoWindow:
        return QStringLiteral("This device shows no picture and has no window.");
    case FileRead:
        return QStringLiteral("The file cannot be read.");
    // None (0) falls here too, so a caller gets no text for success.
    default:
        return std::nullopt;
    }
}

} // namespace platform
