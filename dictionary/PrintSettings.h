#pragma once

#include <QString>

#include <optional>

// The six print settings every printout and the printer settings dialog share, kept in the per-user
// settings store (application "Kelmor", section "TolvaneDemo\printing") as text. Nothing is held in
// memory: every call reads or writes the store. No value is checked for range here; what a page makes of
// a margin is the print job's business. Each accessor reports its own failure ("Tolvane.mdlPrint." and its
// name) and goes on: a reader with the value given below, a writer leaving the store as it was.
namespace mdlPrint {

// Paper size codes.
inline constexpr int kPaperA4 = 9;
inline constexpr int kPaperUSLetter = 1;

// The stored printer when none was chosen: the application's current printer is used.
inline const QString kNoPrinterChosen = QStringLiteral("-1");

// The numbers are 16-bit to their callers; a stored text that is not a number or lies outside
// -32768..32767 reads as 0, with a report on every read.
int getPaperSize();
// Reports nothing itself: an empty text when the size was stored, otherwise the learner's words for why it
// was not, with the store's path.
QString setPaperSize(int value);
int getLeftMargin();
void setLeftMargin(int value);
int getRightMargin();
void setRightMargin(int value);
int getTopMargin();
void setTopMargin(int value);
int getBottomMargin();
void setBottomMargin(int value);

// The chosen printer's device name as stored ("" after a failure), and its writer, which stores any text.
QString getPrinter();
void setPrinter(const QString& name);

// What "OK" of the printer settings dialog stores: the chosen printer (none when no printer is installed)
// and the four margins.
struct PrinterAndMargins {
    std::optional<QString> Printer;
    int TopMargin = 0;
    int RightMargin = 0;
    int BottomMargin = 0;
    int LeftMargin = 0;
};

// Stores them together, in one write of the store, so that a failure or a kill on the way never leaves some
// of them new and some old. Reports nothing itself: an empty text when they were stored, otherwise the
// learner's words for why they were not, with the store's path.
QString setPrinterAndMargins(const PrinterAndMargins& values);

// The position of the chosen printer in the installed printers (PrinterList.h): the first whose device
// name equals the stored one exactly, letter case included; "-1" stands for the current printer. 0 when
// none matches, and 0 with a report when the current printer has no name (no printer is installed).
int getPrinterIndex();

} // namespace mdlPrint
