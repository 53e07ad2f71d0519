#pragma once

#include <QRect>
#include <QString>

#include "app/BorderlessDialog.h"

class QTimer;
class UcButton;
class UcMultiLineSmall;
class UcScrollbar;
class UcStdHeader;

// The help-topic chooser: lists the topics of one help unit in ten rows beside an arrow bar, under the
// title "Help Files for " and the unit's title. A click on a topic shows it in the open help viewer and
// closes the chooser; OK and the close picture close it without a choice. The focus starts on the list, where
// the arrow keys mark a topic and Return shows it as a click does.
class frmHelpChoice : public BorderlessDialog {
    Q_OBJECT

public:
    explicit frmHelpChoice(QWidget* parent = nullptr);

    // Loads a chooser for help unit `unit`, shows it modally without an owner and unloads it afterwards.
    static void Choose(const QString& unit, const QString& ID);
    // Makes Choose what the help viewer's link opens.
    static void Install();

    // Fills the title and the list from help unit `unit`. ID (the viewer's topic) is not used.
    void setTitle(const QString& unit, const QString& ID);
    void setAll() {}

    // The check after the chooser is up: showing the bar made both arrows inactive, so the down arrow is
    // made active again when topics lie below the rows.
    void Timer1_Timer();
    // An arrow of the bar: up (true) or down scrolls the list by three lines.
    void PrinterScroll_Click(bool UpDown);
    // Topic `Caption` in row lclIndex (from 1) was clicked: show it in the viewer and unload.
    void UcPrinters_Click(short lclIndex, const QString& Caption);

    UcStdHeader* UcHeader() const { return header_; }
    UcMultiLineSmall* UcPrinters() const { return list_; }
    UcScrollbar* PrinterScroll() const { return bar_; }
    UcButton* cmdCancel() const { return cancel_; }
    bool ScrollCheckPending() const { return scrollCheckPending_; }
    QTimer* Timer1() const { return timer1_; }
    QRect PromptArea() const { return lbl1_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void CleanControls() override;

private:
    void SetUp();

    UcStdHeader* header_;
    UcMultiLineSmall* list_;
    UcScrollbar* bar_;
    UcButton* cancel_;
    QTimer* timer1_;
    QRect lbl1_;
    bool scrollCheckPending_ = false;
};
