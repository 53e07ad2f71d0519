/*
 * Builds prompt paths in the listening sound folder, caps the rows a screen shows at ItemCount,
 * and sends playback through a replaceable sound host. The host sits in a function-local static,
 * so SetSoundHost and Play share one slot. When that slot is empty, Play falls back to the menu
 * window's player.
 */
#include "exercises/ListeningScreen.h"

#include "app/mdlCommon.h"
#include "navigation/frmMenuWidth.h"
#include "platform/AppError.h"
#include "platform/MciSoundPath.h"

#include <utility>

namespace ListeningScreen {

namespace {

SoundHost& CurrentHost() {
    static SoundHost host;
    return host;
}

} // namespace

QString PromptFile(const platform::FieldValue& RecKey, const QString& Ending) {
    return platform::MciSoundPath(mdlCommon::SoundFolder(QStringLiteral("ldrills")), RecKey.ToString() + Ending);
}

int RowsShown(QWidget* Owner, long RowCount) {
    // Example: 7 rows return 7 without a message; 12 rows show the message and return 10.
    if (RowCount <= ItemCount) return int(RowCount);
    mdlCommon::ShowMessage(Owner, QStringLiteral("This exercise has %1 items. The screen shows the first %2 of them.")
                                      .arg(RowCount)
                                      .arg(ItemCount));
    return ItemCount;
}

void Play(QWidget* Owner, const QString& File) {
    const QString cannotPlay = QStringLiteral("The spoken prompt cannot be played.\n");
    // An empty File cannot be played, so the user is told instead of the path being handed to a
    // player.
    if (File.isEmpty()) {
        mdlCommon::ShowMessage(Owner, cannotPlay + QStringLiteral("Its sound file is not in the sound folder."));
        return;
    }
    try {
        if (CurrentHost()) {
            CurrentHost()(File);
        } else {
            frmMenuWidth::Instance().playAudioFile(File);
        }
    } catch (const platform::AppError& e) {
        // "none" is no file: the host has stopped the prompt in play, and there is nothing to play.
        if (File != NoSound) mdlCommon::ShowMessage(Owner, cannotPlay + e.Description());
    }
}

// exchange returns the previous host, so a test can put it back afterwards.
SoundHost SetSoundHost(SoundHost Host) { return std::exchange(CurrentHost(), std::move(Host)); }

} // namespace ListeningScreen
