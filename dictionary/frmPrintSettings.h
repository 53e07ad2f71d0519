#pragma once

#include "app/BorderlessDialog.h"

#include <QRect>

#include <array>

class QLabel;
class QTimer;
class QWidget;
class UcButton;
class UcMultiLineSmall;
class UcRadioSmall;
class UcScrollbar;
class UcStdHeader;
class UcTextField;

// The modal dialog of the print settings: the printer, the paper size and the four page margins that all
// printouts use. The margins and the printer are stored together on "OK"; when they cannot be, a message
// says why and the dialog stays open with the learner's choices. A paper size is stored as soon as it is
// clicked, so "Cancel" does not take it back. The marks of the paper size and the printer appear with the
// first tick of Timer1, after the window has shown. The list can be scrolled three lines a click; the
// chosen printer keeps its mark wherever the list stands, and "OK" stores the printer last marked. On the
// list the arrow keys choose the printer as a click does, and Return is "OK".
class frmPrintSettings : public BorderlessDialog {
    Q_OBJECT

public:
    explicit frmPrintSettings(QWidget* parent = nullptr);

    // Shows Title in the title bar (the menu leaves it at "Printer settings").
    void setTitle(const QString& Title);

    UcStdHeader* UcHeader() const { return header_; }
    QLabel* lbl1() const { return lbl1_; }
    QLabel* lbl2() const { return lbl2_; }
    UcMultiLineSmall* UcPrinters() const { return printers_; }
    UcScrollbar* PrinterScroll() const { return scroll_; }
    QWidget* framePapersize() const { return paperFrame_; }
    QRect Shape1() const { return shape1_; }
    UcRadioSmall* rbPaperSize(int index) const { return paperSizes_.at(std::size_t(index)); }
    UcTextField* txtMargin(int index) const { return margins_.at(std::size_t(index)); }
    UcButton* cmdSave() const { return save_; }
    UcButton* cmdCancel() const { return cancel_; }
    QTimer* Timer1() const { return timer1_; }
    bool SetupDone() const { return setupDone_; }

    // The line of the whole printer list (from 1) that carries the mark; 0 before the first tick.
    int ChosenLine() const { return chosenLine_; }

    // One tick of Timer1: the marks, once, and the timer stops.
    void Timer1_Timer();

protected:
    void CleanControls() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    void FillPrinterList();
    QLabel* AddLabel(const QString& name, const QString& text);
    void PaperSizeClicked(int index);
    void PrinterClicked(short row);
    void ScrollClicked(bool UpDown);
    void MarkChosenPrinter();
    void MarkStoredPaperSize();
    void Save();

    UcStdHeader* header_;
    QLabel* lbl1_ = nullptr;
    QLabel* lbl2_ = nullptr;
    UcMultiLineSmall* printers_;
    UcScrollbar* scroll_;
    QWidget* paperFrame_;
    QRect shape1_;
    std::array<UcRadioSmall*, 2> paperSizes_{};
    std::array<UcTextField*, 4> margins_{};
    UcButton* save_;
    UcButton* cancel_;
    QTimer* timer1_;
    int printerCount_ = 0;
    int chosenLine_ = 0;
    bool setupDone_ = false;
};
