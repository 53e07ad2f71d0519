#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "app/BorderlessDialog.h"

class cLibrary;
class QFrame;
class QLabel;
class QTextBrowser;
class LinkStop;
class UcButton;
class UcStdHeader;

// The help viewer: a borderless 700 x 500 px dialog showing one RTF document of the help-data library in a
// read-only rich-text box, with an optional link to the other topics of the document's help unit and an OK
// button. Constructing it is loading it (the set-up loads the help-data library again); deleting it is
// unloading it, which deletes the temporary file of the document shown last. The library and that file's
// path belong to the program, not to one window: they outlive the window.
//
// Openers: construct it over the owner, fill the link (or leave it hidden), LoadHelp, exec, delete.
class frmExtendedHelp : public BorderlessDialog {
    Q_OBJECT

public:
    explicit frmExtendedHelp(QWidget* parent = nullptr);
    ~frmExtendedHelp() override;

    // Shows document Number (a help number as text) and returns the path of the temporary file it was
    // extracted to. The previous document's file is deleted first. Failures (no library, no such document,
    // no temporary file, not RTF) raise AppError; the box then keeps the document it showed, and the
    // temporary file taken for the failed document is deleted again.
    QString LoadHelp(const QString& Number);

    // Deletes each named help page the program wrote; anything else at a name (a link, a file it did not
    // write) stays. Every failure is ignored.
    static void KillFiles(const QStringList& Files);

    // cmdButton(Number) back to its standard look.
    void activeButton(int Number);

    // The link "Additional Help on: " + UnitTitle to the topics of help unit HelpUnit, opened from the
    // document HelpID. Hidden until set.
    void ShowMoreHelp(const QString& UnitTitle, const QString& HelpID);
    void HideMoreHelp();
    void setHelpUnit(const QString& HelpUnit) { lblHelpUnit_ = HelpUnit; }
    QString lblHelpID() const { return lblHelpID_; }
    QString lblHelpUnit() const { return lblHelpUnit_; }

    UcStdHeader* Header() const { return header_; }
    UcButton* cmdButton(int index) const;
    QTextBrowser* rtf() const { return rtf_; }
    QLabel* lblMoreHelp() const { return lblMoreHelp_; }
    // The link's stop for the keys and a screen reader, over its words.
    LinkStop* MoreHelpStop() const { return moreHelpStop_; }
    QFrame* Frame1() const { return frame1_; }

    // Whether the set-up loaded the help-data library. Without it no document can be shown, and the set-up
    // has reported why: openers then close the viewer again without a report of their own.
    bool HasLibrary() const;

    // The path of the temporary file of the document shown last; "" before the first.
    static QString CurrentHelpFile();
    static const cLibrary& HelpLibrary();

    // The viewer that is loaded now, for the topic chooser that reloads it; nullptr when none.
    static frmExtendedHelp* OpenViewer();

    // What the link does when it knows its unit and help number: open the help-topic chooser for them,
    // modally. The chooser installs itself here; returns the opener it replaces.
    using TopicChooser = std::function<void(const QString& HelpUnit, const QString& HelpID)>;
    static TopicChooser SetTopicChooser(TopicChooser chooser);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void CleanControls() override;

private:
    void SetUp();
    void LinkClick();
    void SetLinkColour(long bgr);

    UcStdHeader* header_;
    QFrame* frame1_;
    QTextBrowser* rtf_;
    QLabel* lblMoreHelp_;
    LinkStop* moreHelpStop_;
    UcButton* button_;
    QString lblHelpID_;
    QString lblHelpUnit_;
};
