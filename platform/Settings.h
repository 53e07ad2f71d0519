#pragma once

#include <QList>
#include <QString>

#include "platform/ChangeRights.h"

namespace platform {

// The per-user settings store, addressed like the registry's program settings: application, section, key.
// Each application keeps one INI file in the per-user config folder ($XDG_CONFIG_HOME/App/App.ini).
// A section written with backslashes ("TolvaneDemo\printing") is a nested group. Sections and keys are
// matched without regard to case, as the registry matches them; a new one keeps the spelling first written.
// Any text round-trips as key or value. The file and the folders made for it are open to their owner only.
// Every save writes the whole new file without a name beside the old one (under a hidden name where the file system
// cannot keep a file without one), with one write and one sync, reads it back and puts it in the old one's place in one
// step, then syncs the folder; a write, check or sync that fails (a full disk) leaves the old file as it was and fails
// the save. A save makes no folder (but the file's own, the first time) and leaves nothing beside the file: a save
// killed on the way leaves nothing, or, killed in the moment it is put in place, a file of a hidden name that the next
// save removes; the saving folder an earlier version left goes with the next save as well. Saves of the program's
// copies take turns, each holding the system's lock on the folder. A link at the settings file's name is the
// learner's layout, as a link at a folder on the way is: the file it leads to is read, whoever's it is, and a save
// writes the new file beside that one, in its folder, and puts it in that one's place, the link staying as it is; a
// file a save may not replace (another account's, or one that it or its folder does not let be changed) is never
// changed, and fails the save, told with how to keep changes. What a save cannot tell as the program's own at the
// settings file or where a link there leads (a pipe, a folder) is left as it is and fails the save, named; every
// removal and rename goes through RemoveOwn and RenameOwn (OwnFiles.h). A file whose own values do not survive a save
// is set aside as an unreadable one is, and a new one started. A save that fails leaves no change of its own pending
// for a later one, and is never taken for an unreadable file.

enum class SettingsState {
    Ok,
    Unreadable,   // the file exists but cannot be read or parsed, is not text, or is no plain file (a pipe, a
                  // folder), or a link at its name leads to no file: every read gives its default
    NotWritable,  // the file or its folder cannot be written, or a link at its name leads to a file a save may not
                  // replace: saves fail
    LinkToNoFile, // a link at its name leads to no file yet: every read gives its default, and a save makes the
                  // file where the link leads, where its folder is there (SettingsLinkToNoFileMessage)
};

// The folder the application's settings file lies in ($XDG_CONFIG_HOME/App), whether it is there or not.
QString SettingsFolder(const QString& app);

// The stored value, or defaultValue when the key, the section or a readable file is missing.
QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue = {});

// False when the store cannot be written. An unreadable file is set aside as "App.ini.unreadable" (or, when
// one set aside before is there, "App.ini.unreadable.2" and on) and a fresh one started, so the program can
// keep its settings again.
bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);

struct SettingValue {
    QString key;
    QString value;
};

// Saves several keys of one section together, as SaveSetting saves one: in one write of the file, which
// replaces the file whole, so that a failure or a kill on the way leaves all of them as they were.
bool SaveSettings(const QString& app, const QString& section, const QList<SettingValue>& values);

// The learner's words for the last save of the application's store, which failed: that the settings could
// not be saved and why (the file or its folder may not be written; something not made by the program is in
// the way, named; the file written did not read back as written; a link at the file's name leads to a file no
// save replaces, with the command that puts a copy of it in the link's place; or else the disk is likely full),
// with the path.
QString SettingsNotSavedMessage(const QString& app);

// Why the last save of the application's store failed (or, without one, why a save would), as a value that two
// failures of one cause share whatever their words: SettingsNotSavedMessage makes its words from it.
struct SettingsNotSaved {
    enum Kind { InTheWay, InUse, Failed, NotReadBack, KeptBack };
    Kind kind = Failed;
    int error = 0;           // the system's error of a Failed save; 0 where it told none
    QString where{};         // what stood in the way, was in use, or was kept back
    ChangeCause refused{};   // what refuses this account the change, where the system refused the save
    bool unreadable = false; // for KeptBack: the file a link leads to may not be read either

    bool operator==(const SettingsNotSaved&) const = default;
};
SettingsNotSaved SettingsNotSavedCause(const QString& app);

// The learner's words for a store whose link at the settings file's name leads to no file (LinkToNoFile): both
// named, that the program goes on with its default settings, and what the learner may do.
QString SettingsLinkToNoFileMessage(const QString& app);

// The learner's words when the last save of the application's store, which succeeded, had to set the old
// file aside because it could not be read or its own values could not be saved again (where it was kept), or
// put the new file in place whole but could not sync its folder after (TempFile's NotSyncedWords); empty
// otherwise.
QString SettingsSavedMessage(const QString& app);

// Deleting what is not there succeeds; false only when the store cannot be written.
bool DeleteSetting(const QString& app, const QString& section, const QString& key);
bool DeleteSetting(const QString& app, const QString& section);

// How the application's store stands now, so the program can tell the user once.
SettingsState SettingsStatus(const QString& app);

} // namespace platform
