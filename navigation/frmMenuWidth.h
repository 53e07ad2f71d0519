#pragma once

#include <QString>
#include <QWidget>

#include <memory>

// The window that is never shown: the surface on which menu captions are measured, and the host of the
// one player through which the screens play their spoken prompts. It is loaded on first use and stays
// loaded, hidden, until the program ends or unloads every window.
// It keeps the name its callers know, though it measures menus and hosts the player besides.
class frmMenuWidth : public QWidget {
    Q_OBJECT

public:
    // The three operations of the player the window hosts.
    class AudioControl {
    public:
        virtual ~AudioControl() = default;
        // "play" while a sound is in play.
        virtual QString GetStatus() = 0;
        virtual void CancelPlayback() = 0;
        virtual void PlayFile(const QString& path) = 0;
    };

    // Without an audio control the window plays through the program's shared Ogg Vorbis player.
    explicit frmMenuWidth(std::unique_ptr<AudioControl> oAudio = {});
    ~frmMenuWidth() override;

    // The loaded window, loading it (and listing it among the open windows) when it is not.
    static frmMenuWidth& Instance();

    // Stops the prompt in play, then starts strFile and returns at once. A file that cannot be played
    // raises AppError to the caller.
    void playAudioFile(const QString& strFile);

    // The drawn width of Text in the window's current font, in twips.
    float TextWidth(const QString& Text) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void cancelRunningPlayback();

    std::unique_ptr<AudioControl> oAudio_;
};
