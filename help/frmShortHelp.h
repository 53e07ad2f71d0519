#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include "app/frmMsg.h"

class LinkStop;

// The short-help dialog: the message box's twin for help texts, with its own default title, no minimum
// width, and room under the text for an optional link "Additional Help: " that opens a help document in
// the help viewer, modally over this dialog. The link is centred under the text with the text's margins;
// the dialog is sized for it as for the text; Tab reaches it after the buttons, and Return or space on it
// opens the document as a click does. Escape answers as the close picture (1, "Cancel" or "OK"),
// whichever control has the focus; Enter on a focused button is its click.
class frmShortHelp : public frmMsg {
    Q_OBJECT

public:
    explicit frmShortHelp(QWidget* parent = nullptr);

    // The buttons asked for (a lone "OK" when none is), widening the dialog where they would stick out.
    void SetButtons(bool yes, bool no, bool cancel);

    // Shows the link to document HelpID when MoreHelpText is not "" and HelpID is not 0; hides it otherwise.
    // The next lclResize sizes the dialog for it.
    void SetLink(const QString& MoreHelpText, short HelpID);

    bool MoreHelpVisible() const { return moreHelpVisible_; }
    QString MoreHelpCaption() const { return moreHelpCaption_; }
    QRect MoreHelpArea() const { return lblMoreHelp_; }
    QColor MoreHelpColour() const { return linkColour_; }
    // The link's stop for the keys and a screen reader, over its words.
    LinkStop* MoreHelpStop() const { return moreHelpStop_; }
    // The help number of the link's document as decimal text; "" while no link was given.
    QString lblHLPID() const { return helpNumber_; }

    // Sets cmdButton(Number)'s look to the standard one; an index without a button is ignored.
    void activeButton(int Number);

    // Opens the link's document in the help viewer over this dialog and waits until it is closed. Failures
    // are reported and leave the dialog open.
    void lblMoreHelp_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Layout() override;
    QString LinkCaption() const override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void CleanControls() override;

private:
    void SetLinkColour(long bgr);
    void PlaceMoreHelpStop();

    LinkStop* moreHelpStop_;
    QRect lblMoreHelp_;
    QString moreHelpCaption_;
    QString helpNumber_;
    QColor linkColour_;
    bool moreHelpVisible_ = false;
};
