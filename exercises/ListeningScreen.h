#pragma once

#include <QString>

#include <functional>

#include "platform/Database.h"

class QWidget;

// What the two listening screens (the drill and the word completion) share apart from their items: the
// paths of the spoken prompts, the ten-item limit and playing a prompt
// through the program's sound host.
namespace ListeningScreen {

// A listening screen has ten items, one a content row.
inline constexpr int ItemCount = 10;

// The audio file of a row without a spoken word: the host stops the prompt in play and plays nothing.
inline const QString NoSound = QStringLiteral("none");

// The spoken prompt RecKey & Ending in the listening sound folder of the program ("" for a Null RecKey).
// A name that would lead out of that folder gives "": nothing outside it is ever played.
QString PromptFile(const platform::FieldValue& RecKey, const QString& Ending);

// How many of RowCount content rows the screen shows: at most ItemCount. With more rows the user is told
// once, over Owner, that only the first ItemCount are shown.
int RowsShown(QWidget* Owner, long RowCount);

// Plays File, an item's prompt, through the sound host, which first stops the prompt in play. NoSound plays
// nothing. A file that cannot be played (missing, damaged, outside the sound folder) is told to the user
// over Owner. Only an item with a content row has a prompt: the play button of one without (no Reference)
// does nothing and says nothing, and never gets here.
void Play(QWidget* Owner, const QString& File);

// Where Play hands its file: the program's sound host unless a test puts another in place. Returns the
// one it replaces; an empty function puts the sound host back.
using SoundHost = std::function<void(const QString& File)>;
SoundHost SetSoundHost(SoundHost Host);

} // namespace ListeningScreen
