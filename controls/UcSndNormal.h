#pragma once

#include "controls/TypedAnswerItem.h"

#include <QPixmap>
#include <array>

class QLineEdit;

// The answer item of the listening drills, 431 x 24 px: the item number, a wide answer box, a play button
// and the status cell. A click on the play button raises play (the screen plays SoundFile) and puts the
// focus into the box; playing is never locked. The button lights up under the pointer and goes back to
// rest when the pointer reaches the answer box or the status picture, or on clean1. The check is the
// past-form item's, with Success a Boolean.
class UcSndNormal : public TypedAnswerItem {
    Q_OBJECT

public:
    explicit UcSndNormal(QWidget* parent = nullptr);

    // The recording's path; kept for the screen.
    QString SoundFile() const { return soundFile_; }
    void setSoundFile(const QString& SoundFile) { soundFile_ = SoundFile; }

    using TypedAnswerItem::Number;
    using TypedAnswerItem::setNumber;

    // A prompt text; kept only, the item has no prompt box.
    QString Present() const { return Given(); }
    void setPresent(const QString& Present) { setGiven(Present); }

    // "?" again, the play button at rest, the answer box emptied, state Open, Counted False.
    void Clean();
    // The play button at rest.
    void clean1();

    bool PlayHighlighted() const { return playHover_; }
    QLineEdit* TextBox() const { return txtSolution_; }

signals:
    void Solved(bool Success, bool MoveOn);
    // The answer box received the focus; RedId is the item's Reference.
    void Activated(QString RedId);
    void play();

protected:
    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QString ReadQuestion() const override;
    bool AnswerIsRight() override;
    void RaiseSolved(bool Success, bool MoveOn) override { emit Solved(Success, MoveOn); }
    void BoxFocused() override { emit Activated(Reference()); }
    void PaintOver(QPainter& painter) override;
    void ShowGiven(const QString&) override {}

private:
    void setPlayHover(bool Hover);

    QLineEdit* txtSolution_;
    QString soundFile_;
    bool playHover_ = false;
    // The play button at rest and under the pointer.
    std::array<QPixmap, 2> playPictures_;
};
