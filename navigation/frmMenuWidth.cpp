/*
 * Holds a hidden tool window that measures caption widths in twips and plays spoken prompts
 * through an AudioControl. Without one it uses SharedPlayer over the shared Ogg player. Instance
 * keeps one window registered with Forms and creates a new one once Forms no longer lists it.
 * Playing and closing both first cancel a sound whose status is "play".
 */
#include "navigation/frmMenuWidth.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QPointer>

#include "app/Forms.h"
#include "platform/OggPlayer.h"
#include "platform/Twips.h"

namespace {

// Forwards each call to the program's shared Ogg player.
class SharedPlayer : public frmMenuWidth::AudioControl {
public:
    QString GetStatus() override { return platform::SharedOggPlayer().GetStatus(); }
    void CancelPlayback() override { platform::SharedOggPlayer().CancelPlayback(); }
    void PlayFile(const QString& path) override { platform::SharedOggPlayer().PlayFile(path); }
};

} // namespace

frmMenuWidth::frmMenuWidth(std::unique_ptr<AudioControl> oAudio)
    : QWidget(nullptr, Qt::Tool), oAudio_(oAudio ? std::move(oAudio) : std::make_unique<SharedPlayer>()) {
    setObjectName(QStringLiteral("frmMenuWidth"));
    // With this attribute, showing the window never puts it on screen.
    setAttribute(Qt::WA_DontShowOnScreen);
}

frmMenuWidth::~frmMenuWidth() = default;

frmMenuWidth& frmMenuWidth::Instance() {
    // QPointer turns null once the window is deleted.
    static QPointer<frmMenuWidth> loaded;
    // A window that was unloaded may still await its deletion; it is no longer the loaded one.
    if (!loaded || !Forms::All().contains(loaded.data())) {
        loaded = new frmMenuWidth();
        Forms::Add(loaded);
    }
    return *loaded;
}

void frmMenuWidth::playAudioFile(const QString& strFile) {
    cancelRunningPlayback();
    oAudio_->PlayFile(strFile);
}

float frmMenuWidth::TextWidth(const QString& Text) const {
    // The advance in pixels is scaled by TwipsPerPixel.
    return float(QFontMetricsF(font()).horizontalAdvance(Text) * platform::TwipsPerPixel);
}

void frmMenuWidth::closeEvent(QCloseEvent* event) {
    cancelRunningPlayback();
    event->accept();
}

void frmMenuWidth::cancelRunningPlayback() {
    if (oAudio_->GetStatus() == QLatin1String("play")) oAudio_->CancelPlayback();
}
