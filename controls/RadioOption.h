#pragma once

#include "controls/ControlBase.h"

#include <QPointer>
#include <QString>

// One option of a group the host keeps: a navy ring, a navy dot when selected (Locked), a caption to the
// right. A click selects the option and raises Click with the caption, even when it was selected already;
// while LockState is set clicks do nothing. Clearing the other options is the host's business: on Click it
// sets Locked false on the option selected before and calls its Clean. UcRadioButton and UcRadioSmall
// differ only in the values of their Look.
class RadioOption : public ControlBase {
    Q_OBJECT

public:
    bool LockState() const { return lockState_; }
    void setLockState(bool LockState) { lockState_ = LockState; }

    bool Locked() const { return locked_; }
    void setLocked(bool Locked);

    QString Caption() const { return caption_; }
    void setCaption(const QString& Caption);

    void ResizeWidth();
    // The caption label keeps its width.
    void SetWidth(float lclWidth);
    void Highlight() {}
    // Shows the dot as Locked says and clears LockState.
    void Clean();

    bool DotShown() const { return dotShown_; }

    // The keyboard's click: selects the option as a click on its ring does.
    void Press();
    // Whether the option shows the keyboard's place: an orange frame around it.
    bool FocusMark() const { return focusMark_; }
    void setFocusMark(bool FocusMark);

    // The heading of the option's group, which a screen reader reads as what labels the option; none unless set.
    QWidget* GroupLabel() const { return groupLabel_; }
    void setGroupLabel(QWidget* GroupLabel) { groupLabel_ = GroupLabel; }

signals:
    void Click(QString Caption);

protected:
    struct Look {
        int height;
        long backColour;
        QPoint captionTopLeft;
        int widthBeyondCaption;    // control width = caption label width + this
        bool lockedRepaintsAtOnce; // otherwise the dot follows Locked at the next Clean or show
    };

    RadioOption(const Look& look, QWidget* parent);

    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void paintEvent(QPaintEvent* event) override;
    // An option the host lets Tab reach takes the keys of a group of options: space selects it, the arrows
    // move to the neighbouring option of the same parent and select it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Shows or takes away the dot; a change is told to a screen reader as the checked state's.
    void ShowDot(bool Shown);
    QRect CaptionLabel() const;

    Look look_;
    QString caption_;
    int captionWidth_ = 2;
    bool locked_ = false;
    bool lockState_ = false;
    bool dotShown_ = false;
    bool focusMark_ = false;
    QPointer<QWidget> groupLabel_;
};
