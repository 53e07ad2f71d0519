#pragma once

#include "controls/ControlBase.h"

#include <QPixmap>
#include <QString>

// The title bar of the borderless dialogs: the title in white on blue-grey and a close picture at the
// right. It only shows and reports: the dialog decides what the close picture does, and whether the bar
// moves it. Height fixed at 23 px.
class UcStdHeader : public ControlBase {
    Q_OBJECT

public:
    explicit UcStdHeader(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& Caption);

    // After a click on the close picture: back to its normal look. Otherwise nothing.
    void Clean();

    // From now on a left press on the bar (not on its close picture) makes the window holding it follow the
    // mouse until the button is released.
    void MoveWindowOnDrag();

    // Whether the close picture shows its hover look.
    bool CloseHovered() const { return hoverLook_; }

signals:
    void CancelClick();
    // Button: 1 left, 2 right, 4 middle.
    void MouseDown(int Button);

protected:
    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Part { Background, Title, Close };
    Part PartAt(QPoint pos) const;
    void ShowHoverLook(bool hover);

    QString caption_;
    QRect title_;
    QRect close_;
    QPixmap closeNormal_;
    QPixmap closeHover_;
    bool hoverLook_ = false;
    bool clickMark_ = false;
    bool movingWindow_ = false;
    QPoint windowAtPress_;
};
