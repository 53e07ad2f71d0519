#pragma once

#include "controls/PlayKey.h"
#include "controls/WordAssociationItem.h"

#include <QPixmap>
#include <array>

// The letter-box word item of the listening screens, 315 x 24 px: number, thirteen letter boxes, a play
// button and the status cell. Question is kept but shown nowhere. A click on the play button puts the
// focus into the first open empty box (box 1 when there is none) and then raises play: the host plays
// AudioFile. The button lights up under the pointer and goes back to rest over the letters cell or the
// item's own grey, or on clean1.
class UcSndWordAssociation : public WordAssociationItem {
    Q_OBJECT

public:
    explicit UcSndWordAssociation(QWidget* parent = nullptr);

    // The spoken prompt's path; kept for the host. Clean empties it.
    QString AudioFile() const { return audioFile_; }
    void setAudioFile(const QString& AudioFile) { audioFile_ = AudioFile; }

    // The play button at rest.
    void clean1();

    bool PlayHighlighted() const { return playHover_; }

signals:
    void play();

protected:
    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QString ReadQuestion() const override { return HeardQuestion(); }
    void ForgetOwnValues() override { audioFile_.clear(); }
    void PaintOver(QPainter& painter) override;

private:
    void setPlayHover(bool Hover);

    QString audioFile_;
    bool playHover_ = false;
    // The play button at rest and under the pointer.
    std::array<QPixmap, 2> playPictures_;
};
