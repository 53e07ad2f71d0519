#pragma once

#include <QString>

#include <array>

#include "app/BorderlessDialog.h"
#include "app/MessageBoxLayout.h"
#include "platform/DialogSeams.h"

class QPainter;
class UcButton;
class UcStdHeader;

// The program's message box: a message, a title bar and up to three buttons "Yes", "Cancel" (captioned
// "OK" when it is the only one) and "No", in fixed slots of a centred row. Each showing uses a freshly
// made box, so a box asked for while another is up simply shows over it.
class frmMsg : public BorderlessDialog {
    Q_OBJECT

public:
    explicit frmMsg(QWidget* parent = nullptr);

    // Fills the box from the request, sizes it, shows it modally over request.owner and returns the button
    // pressed. When the owner is deleted while the box is up, the box goes with it and the answer is Cancel.
    static platform::MsgButton Show(const platform::MessageBoxRequest& request);

    // The message and the title; an empty title shows as "Tolvane".
    QString Message() const { return message_; }
    void setMessage(const QString& Message);
    void setTitle(const QString& Title);

    // Sizes the box to its message and title and lays it out again. The box never grows beyond the screen:
    // a message that would need more lines than fit is cut at the bottom.
    void lclResize();

    UcStdHeader* Header() const { return header_; }
    // 0 "Yes", 1 "Cancel", 2 "No".
    UcButton* cmdButton(int index) const { return buttons_.at(std::size_t(index)); }
    // The area the message is drawn in.
    QRect MessageArea() const { return lblmsg_; }

    // The index of the pressed button; Cancel until one is pressed.
    short rtrn = platform::MsgCancel;

protected:
    // What a twin of the box (the short-help dialog) does differently: the title an empty one shows, and
    // its sizing rules.
    struct Sizing {
        QString defaultTitle;
        MessageBoxLayout::Rules rules;
    };
    frmMsg(QWidget* parent, const QString& name, Sizing sizing);

    // Places everything for the current size; runs at load and at the end of lclResize.
    virtual void Layout();
    // The link shown under the message, which the box is sized for too; the message box has none.
    virtual QString LinkCaption() const { return {}; }
    // The lines the link takes since the last lclResize; 0 without a link.
    int LinkLines() const { return linkLines_; }
    // Lines of a text laid out centred in lines of width as the box draws them, and the drawing itself:
    // lineHeight apart from the area's top, cut at its edges.
    static int WrappedLines(const QString& text, int width);
    static void DrawWrapped(QPainter& painter, const QRect& area, const QString& text, int lineHeight);
    // The button step of a showing: the buttons whose flags are set, or a lone "OK"; all in the standard look.
    void ShowButtons(bool yes, bool no, bool cancel);

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void CleanControls() override;

private:
    void Press(int index);

    UcStdHeader* header_;
    std::array<UcButton*, 3> buttons_{};
    Sizing sizing_;
    QString message_;
    QRect lblmsg_;
    int linkLines_ = 0;
};
