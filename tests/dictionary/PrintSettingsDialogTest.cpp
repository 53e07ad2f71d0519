/*
 * Drives the printer settings dialog as a learner would, with QTest mouse clicks and key presses.
 * A ScopedPrinterList stands in for the installed printers, and the fixture's ScopedDialogSeams
 * records message boxes and error reports. Each test starts and ends with the printing section of
 * the settings deleted, and Stored reads values back with "<absent>" marking a key that was never
 * written. A dialog is built, then shown and given its first timer tick through Open, because the
 * paper-size and printer marks only appear after that tick. The tests cover first-use defaults,
 * layout, how typed margins are stored, a save in one write, unwritable or unreadable settings
 * files, choosing a printer by mouse, keys and scrolling, cancelling, and having no printer.
 */
#include "dictionary/frmPrintSettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "controls/UcButton.h"
#include "controls/UcMultiLineSmall.h"
#include "controls/UcRadioSmall.h"
#include "controls/UcScrollbar.h"
#include "controls/UcStdHeader.h"
#include "controls/UcTextField.h"
#include "controls/models/LineListModel.h"
#include "dictionary/PrintSettings.h"
#include "dictionary/PrinterList.h"
#include "platform/DataFault.h"
#include "platform/Settings.h"
#include "support/FileReplacements.h"
#include "support/ScopedDialogSeams.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/ScopedPrinterList.h"

namespace {

const QString kApp = "Kelmor";
// The C++ escape leaves one backslash between the two names.
const QString kSection = "TolvaneDemo\\printing";
const QStringList kThree{"Office Laser", "Kitchen Inkjet", "Library Copier"};
// Five names are one more than the four rows the list shows, so the list has to scroll.
const QStringList kFive{"P1 Hall", "P2 Office", "P3 Library", "P4 Lab", "P5 Staff Room"};

// The point is in the control's own coordinates and no modifier key is held; the one-argument form
// clicks the control's centre.
void Click(QWidget* control, QPoint pos) { QTest::mouseClick(control, Qt::LeftButton, {}, pos); }
void Click(QWidget* control) { Click(control, control->rect().center()); }

class PrintSettingsDialog : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(platform::DeleteSetting(kApp, kSection)); }
    void TearDown() override { platform::DeleteSetting(kApp, kSection); }

    // The "<absent>" default is not a value the dialog stores, so a test can tell a key that was
    // never written from one that was.
    static QString Stored(const QString& key) { return platform::GetSetting(kApp, kSection, key, "<absent>"); }
    static QString IniPath() {
        // The tests expect the settings of "Kelmor" to live in this file, and they count writes to
        // it, fill it, and list the folder around it.
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Kelmor/Kelmor.ini";
    }

    // The dialog as the learner sees it: shown, and its first tick run.
    static void Open(frmPrintSettings& dialog) {
        dialog.show();
        // Calling the slot directly makes the first tick happen at once instead of after the
        // timer's 10 ms.
        dialog.Timer1_Timer();
    }
    static QStringList Fields(const frmPrintSettings& dialog) {
        QStringList texts;
        // The fields are indexed 0 top, 1 right, 2 bottom and 3 left, matching their captions and
        // setting keys.
        for (int i = 0; i < 4; ++i) texts << dialog.txtMargin(i)->Text();
        return texts;
    }
    static void Type(frmPrintSettings& dialog, int field, const QString& text) {
        dialog.txtMargin(field)->TextBox()->selectAll();
        QTest::keyClicks(dialog.txtMargin(field)->TextBox(), text);
        // selectAll makes the typed text replace the old text; an empty text types nothing, so
        // del() removes the selected old text.
        if (text.isEmpty()) dialog.txtMargin(field)->TextBox()->del();
    }
    // The text of the line on each row of the printer list, and the marked row.
    static QStringList Rows(const frmPrintSettings& dialog) {
        QStringList rows;
        // Rows are numbered from 1 to NoLines, which is 4 in this layout.
        for (int row = 1; row <= dialog.UcPrinters()->NoLines(); ++row) {
            rows << dialog.UcPrinters()->Model().RowAt(row).text;
        }
        return rows;
    }
    static void ClickRow(frmPrintSettings& dialog, int row) {
        // A row is a place on screen: once the list has scrolled, row 1 shows whichever printer is
        // at the top of the view.
        Click(dialog.UcPrinters(), dialog.UcPrinters()->LineRect(row).center());
    }
    // The learner marks the printer on a row and types first, first + 1, ... into the margin fields.
    static void Choose(frmPrintSettings& dialog, int row, int first) {
        ClickRow(dialog, row);
        // For example, first = 10 types top 10, right 11, bottom 12 and left 13.
        for (int field = 0; field < 4; ++field) Type(dialog, field, QString::number(first + field));
    }
    static void ClickArrow(frmPrintSettings& dialog, bool up) {
        Click(dialog.PrinterScroll(), dialog.PrinterScroll()->ArrowRect(up).center());
    }

    // One seam lasts the whole test, so every dialog built in a loop adds to the same message and
    // report counts.
    platform::ScopedDialogSeams seams_;
};

TEST_F(PrintSettingsDialog, FirstUseShowsTwoMillimetresEverywhereA4AndTheDefaultPrinter) {
    // The second value is the printer the system reports as current, here the second of three.
    mdlPrint::ScopedPrinterList printers({kThree, "Kitchen Inkjet"});
    frmPrintSettings dialog;
    EXPECT_EQ(dialog.windowTitle(), "Tolvane - Printer settings");
    EXPECT_EQ(dialog.UcHeader()->Caption(), "Printer settings");
    // The margin fields are filled when the dialog is built, before it is shown or ticked.
    EXPECT_EQ(Fields(dialog), (QStringList{"2", "2", "2", "2"}));
    EXPECT_TRUE(dialog.SetupDone());
    EXPECT_TRUE(dialog.Timer1()->isActive());
    EXPECT_EQ(dialog.Timer1()->interval(), 10);

    dialog.show();
    EXPECT_FALSE(dialog.rbPaperSize(0)->Locked()) << "the marks wait for the first tick";
    EXPECT_EQ(dialog.UcPrinters()->LockedLine(), 0);
    dialog.Timer1_Timer();

    EXPECT_TRUE(dialog.rbPaperSize(0)->Locked());
    EXPECT_TRUE(dialog.rbPaperSize(0)->DotShown());
    EXPECT_FALSE(dialog.rbPaperSize(1)->Locked());
    // Three printers fill three of the four rows, so the last row is blank.
    EXPECT_EQ(Rows(dialog), (QStringList{"Office Laser", "Kitchen Inkjet", "Library Copier", ""}));
    EXPECT_EQ(dialog.UcPrinters()->LockedLine(), 2);
    EXPECT_TRUE(dialog.UcPrinters()->Model().RowAt(2).orange);
    // All three printers fit in view, so neither arrow is active.
    EXPECT_FALSE(dialog.PrinterScroll()->UpActive());
    EXPECT_FALSE(dialog.PrinterScroll()->DownActive());
    EXPECT_FALSE(dialog.Timer1()->isActive()) << "the tick runs once";
    dialog.setTitle("Print options");
    EXPECT_EQ(dialog.UcHeader()->Caption(), "Print options");
    EXPECT_TRUE(seams_.ErrorReports().empty());

    // OK without a change stores what the learner saw.
    Click(dialog.cmdSave());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Stored("Printer"), "Kitchen Inkjet");
    // OK writes every margin, even ones the learner did not touch.
    for (const char* key : {"TopMargin", "RightMargin", "BottomMargin", "LeftMargin"}) EXPECT_EQ(Stored(key), "2");
}

TEST_F(PrintSettingsDialog, ControlsStandWhereTheLayoutPutsThem) {
    mdlPrint::ScopedPrinterList printers({kThree, "Office Laser"});
    frmPrintSettings dialog;
    Open(dialog);
    EXPECT_EQ(dialog.size(), QSize(387, 384));
    const QRect list = dialog.UcPrinters()->geometry();
    EXPECT_EQ(list.topLeft(), QPoint(58, 58));
    // The list keeps 58 pixels from each side of the 387-pixel dialog, with the scrollbar taken
    // out of its width.
    EXPECT_EQ(list.width(), 387 - 116 - UcScrollbar::BarWidth);
    EXPECT_EQ(dialog.UcPrinters()->NoLines(), 4);
    // QRect::right() is the last column inside the list, so the bar starts on that column.
    EXPECT_EQ(dialog.PrinterScroll()->geometry(), QRect(list.right(), 58, UcScrollbar::BarWidth, list.height()));
    EXPECT_EQ(dialog.lbl1()->text(), "Please select the printer");
    // bottom() + 1 is the first row below the label, which leaves a 2-pixel gap above the list.
    EXPECT_EQ(dialog.lbl1()->geometry().bottom() + 1 + 2, 58);
    EXPECT_EQ(dialog.lbl2()->text(), "Please select the paper format");
    EXPECT_EQ(dialog.lbl2()->y(), list.bottom() + 1 + 6);
    const QRect frame = dialog.framePapersize()->geometry();
    // The paper frame is one pixel inside the list on the left, two pixels narrower, and 28 pixels
    // tall.
    EXPECT_EQ(frame, QRect(59, dialog.lbl2()->geometry().bottom() + 1 + 6, list.width() - 2, 28));
    EXPECT_EQ(dialog.Shape1(), frame.adjusted(-1, -1, 1, 1));
    EXPECT_EQ(dialog.rbPaperSize(0)->pos(), QPoint(3, 4));
    // Radio positions are relative to the frame: the second one starts halfway across it.
    EXPECT_EQ(dialog.rbPaperSize(1)->pos(), QPoint(frame.width() / 2, 4));
    EXPECT_EQ(dialog.rbPaperSize(0)->Caption(), "A4");
    EXPECT_EQ(dialog.rbPaperSize(1)->Caption(), "US Letter");

    const QStringList captions{"Topmargin", "Rightmargin", "Bottommargin", "Leftmargin"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dialog.txtMargin(i)->Caption(), captions[i]);
    const QRect top = dialog.txtMargin(0)->geometry();
    const QRect right = dialog.txtMargin(1)->geometry();
    const QRect bottom = dialog.txtMargin(2)->geometry();
    const QRect left = dialog.txtMargin(3)->geometry();
    EXPECT_EQ(top.y(), frame.bottom() + 1 + 6);
    EXPECT_EQ(top.center().x(), list.center().x()) << "top margin centred";
    EXPECT_EQ(right.right(), list.right());
    EXPECT_EQ(left.x(), 58);
    EXPECT_EQ(left.y(), top.bottom() + 1 + 4);
    EXPECT_EQ(right.y(), left.y());
    EXPECT_EQ(bottom.y(), right.bottom() + 1 + 4);
    // The bottom field is 10 pixels wider than the top one; the check allows one pixel of integer
    // rounding when comparing centres.
    EXPECT_EQ(bottom.width(), top.width() + 10);
    EXPECT_LE(std::abs(bottom.center().x() - list.center().x()), 1) << "bottom margin centred";

    const QRect ok = dialog.cmdSave()->geometry();
    const QRect cancel = dialog.cmdCancel()->geometry();
    EXPECT_EQ(dialog.cmdSave()->Caption(), "OK");
    EXPECT_EQ(dialog.cmdCancel()->Caption(), "Cancel");
    // OK sits 5 pixels above the bottom edge of the 384-pixel dialog.
    EXPECT_EQ(ok.topLeft(), QPoint(58, 384 - 5 - ok.height()));
    EXPECT_EQ(cancel.y(), ok.y());
    EXPECT_EQ(387 - (cancel.right() + 1), 58) << "Cancel ends 58 pixels from the right edge";
    EXPECT_LT(bottom.bottom(), ok.top());
}

TEST_F(PrintSettingsDialog, OkStoresEachMarginFromTheDigitsOfItsField) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[]{{"12mm", "12"},     {"", "0"},          {"2.5", "25"},
              {"-4", "4"},        {"none", "0"},      {"0007", "7"},
              {"32767", "32767"}, {"99999", "32767"}, {"123456789012345678901", "32767"}};
    // Each case in another field in turn, so every field is seen to reach its own setting.
    int field = 0;
    // Digits are kept and everything else is dropped: "2.5" stores 25 and "-4" stores 4. No digits
    // stores 0, and any value above 32767 stores 32767.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in field " + std::to_string(field));
        // The fixture only clears the settings at the start and end of the test, so each case
        // clears them again.
        ASSERT_TRUE(platform::DeleteSetting(kApp, kSection));
        mdlPrint::ScopedPrinterList printers({kThree, "Office Laser"});
        frmPrintSettings dialog;
        Open(dialog);
        Type(dialog, field, c.typed);
        Click(dialog.cmdSave());
        const char* keys[]{"TopMargin", "RightMargin", "BottomMargin", "LeftMargin"};
        for (int other = 0; other < 4; ++other) {
            // The fields not typed into must still hold the default of 2.
            EXPECT_EQ(Stored(keys[other]), other == field ? c.stored : "2") << keys[other];
        }
        // The nine cases rotate through the four fields, so each field is hit at least twice.
        field = (field + 1) % 4;
    }
    EXPECT_TRUE(seams_.ErrorReports().empty());
}

TEST_F(PrintSettingsDialog, OkStoresThePrinterAndTheMarginsInOneWriteOfTheStore) {
    mdlPrint::ScopedPrinterList printers({kThree, "Office Laser"});
    frmPrintSettings dialog;
    Open(dialog);
    Choose(dialog, 3, 10);
    // Counting starts after the choices are made, so only the writes that OK causes are counted.
    testsupport::FileReplacements writes(IniPath());
    Click(dialog.cmdSave());
    EXPECT_EQ(writes.Count(), 1) << "a kill between two writes would leave some values new and some old";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Row 3 of three printers is "Library Copier", and the margins typed from 10 are 10 to 13.
    EXPECT_EQ(Stored("Printer"), "Library Copier");
    EXPECT_EQ((QStringList{Stored("TopMargin"), Stored("RightMargin"), Stored("BottomMargin"), Stored("LeftMargin")}),
              (QStringList{"10", "11", "12", "13"}));
}

TEST_F(PrintSettingsDialog, OkPastASizeLimitSaysWhyAndKeepsTheLearnersChoicesOnScreen) {
    mdlPrint::ScopedPrinterList printers({kThree, "Office Laser"});
    frmPrintSettings dialog;
    Open(dialog);
    Choose(dialog, 2, 20);
    {
        // The limit holds only inside these braces, so the second OK below writes freely.
        const testsupport::ScopedFileSizeLimit sizeLimit(16);
        Click(dialog.cmdSave());
    }
    EXPECT_TRUE(seams_.ErrorReports().empty()) << "no error report: a plain message";
    ASSERT_EQ(seams_.MessageBoxes().size(), 1u);
    EXPECT_EQ(seams_.MessageBoxes()[0].owner, &dialog);
    EXPECT_EQ(seams_.MessageBoxes()[0].message, "The settings could not be saved: the settings file '" + IniPath() +
                                                    "' could not be written whole: " + platform::SizeLimitWords());
    EXPECT_TRUE(dialog.isVisible());
    // The failed save neither accepts nor closes the dialog.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    for (const char* key : {"Printer", "TopMargin", "RightMargin", "BottomMargin", "LeftMargin"}) {
        // No key was written, so a partial save left no mix of values behind.
        EXPECT_EQ(Stored(key), "<absent>") << key;
    }
    // Hidden files are listed too, so a temporary file left by the failed write would make this
    // fail.
    EXPECT_EQ(QDir(QFileInfo(IniPath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Kelmor.ini"});

    // With room again, OK stores what is still on the screen.
    EXPECT_EQ(Fields(dialog), (QStringList{"20", "21", "22", "23"}));
    Click(dialog.cmdSave());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The successful save shows no further message.
    EXPECT_EQ(seams_.MessageBoxes().size(), 1u);
    EXPECT_EQ(Stored("Printer"), "Kitchen Inkjet");
    EXPECT_EQ(Stored("BottomMargin"), "22");
}

TEST_F(PrintSettingsDialog, APaperSizeClickOnAFullDiskSaysWhyAndTheMarksStayOnTheStoredSize) {
    mdlPrint::ScopedPrinterList printers({kThree, "Office Laser"});
    frmPrintSettings dialog;
    Open(dialog);
    {
        const testsupport::ScopedFileSizeLimit diskFull(16);
        Click(dialog.rbPaperSize(1));
    }
    // Runs queued events, so anything the click posted has happened before the checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(seams_.ErrorReports().empty()) << "no error report: a plain message";
    ASSERT_EQ(seams_.MessageBoxes().size(), 1u);
    EXPECT_EQ(seams_.MessageBoxes()[0].message, platform::SettingsNotSavedMessage("Kelmor"));
    // The paper-size click stores at once; when that store fails, the stored size and the marks
    // both stay on A4.
    EXPECT_EQ(mdlPrint::getPaperSize(), mdlPrint::kPaperA4);
    EXPECT_TRUE(dialog.rbPaperSize(0)->Locked());
    EXPECT_FALSE(dialog.rbPaperSize(1)->Locked());
    EXPECT_TRUE(dialog.isVisible());
}

// A save that had to set the old settings file aside (unreadable, or holding values no save keeps) tells the
// learner where it was kept, on both roads of the dialog that save.
TEST_F(PrintSettingsDialog, ASaveThatSetTheOldFileAsideTellsWhereItWasKept) {
    // Each text is written over the settings file after the dialog opens; the why text is the part
    // of the message the test expects for that file.
    const struct {
        const char* file;
        QByteArray text;
        const char* why;
    } files[] = {
        {"unreadable", "[TolvaneDemo\n\x01\x02 [[[", "could not be read"},
        {"never saved again", "[TolvaneDemo]\nx=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)\n",
         "could not be saved again"},
    };
    const struct {
        const char* road;
        std::function<void(frmPrintSettings&)> save;
    } roads[] = {
        {"paper size clicked", [](frmPrintSettings& dialog) { Click(dialog.rbPaperSize(1)); }},
        {"OK", [](frmPrintSettings& dialog) { Click(dialog.cmdSave()); }},
    };
    // The printer list is set once for every case.
    mdlPrint::ScopedPrinterList printers({kThree, "Office Laser"});
    for (const auto& file : files) {
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(file.file) + ", " + road.road);
            // The fixture's seam collects messages from every case, so each case counts only what
            // comes after this mark.
            const std::size_t before = seams_.MessageBoxes().size();
            frmPrintSettings dialog;
            Open(dialog);
            {
                // The file is replaced after Open, so the dialog is built from the cleared
                // settings and only its save meets this file.
                QFile ini(IniPath());
                ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
                ini.write(file.text);
            }
            road.save(dialog);
            ASSERT_EQ(seams_.MessageBoxes().size(), before + 1);
            EXPECT_EQ(seams_.MessageBoxes()[before].owner, &dialog);
            const QString told = seams_.MessageBoxes()[before].message;
            // For both causes, the old file is expected under the settings file's name plus
            // ".unreadable".
            EXPECT_TRUE(told.contains(file.why) && told.contains("kept as '" + IniPath() + ".unreadable'"))
                << told.toStdString();
            QFile kept(IniPath() + ".unreadable");
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), file.text);
            // The kept copy is removed, so the next case starts with no earlier copy.
            kept.remove();
        }
    }
}

TEST_F(PrintSettingsDialog, APaperSizeIsStoredWhenClickedAndCancelKeepsItButNothingElse) {
    mdlPrint::setPrinter("Office Laser");
    // These two values are stored before the dialog opens, so Cancel can be seen to keep them.
    mdlPrint::setLeftMargin(7);
    mdlPrint::ScopedPrinterList printers({kThree, "Office Laser"});
    frmPrintSettings dialog;
    Open(dialog);

    Click(dialog.rbPaperSize(1));
    EXPECT_TRUE(dialog.rbPaperSize(1)->Locked());
    EXPECT_FALSE(dialog.rbPaperSize(0)->Locked());
    EXPECT_FALSE(dialog.rbPaperSize(0)->DotShown());
    // Clicking US Letter stores 1, and clicking A4 below stores 9.
    EXPECT_EQ(mdlPrint::getPaperSize(), 1);
    Click(dialog.rbPaperSize(0));
    EXPECT_EQ(mdlPrint::getPaperSize(), 9);
    EXPECT_FALSE(dialog.rbPaperSize(1)->Locked());
    Click(dialog.rbPaperSize(1));

    Type(dialog, 3, "30");
    ClickRow(dialog, 3);
    // The left margin and printer are changed before Cancel, so the check below can show they were
    // not stored.
    Click(dialog.cmdCancel());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The paper size was stored at the last click, so Cancel cannot take it back.
    EXPECT_EQ(mdlPrint::getPaperSize(), 1);
    EXPECT_EQ(Stored("LeftMargin"), "7");
    EXPECT_EQ(Stored("Printer"), "Office Laser");
    EXPECT_EQ(Stored("TopMargin"), "<absent>");
}

TEST_F(PrintSettingsDialog, TheStoredPaperSizeIsMarked) {
    const struct {
        const char* stored;
        int marked;
        bool reported;
    } cases[]{{"9", 0, false}, {"1", 1, false}, {"4", 1, false}, {"abc", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A seam of its own for each case makes each report count start at zero.
        platform::ScopedDialogSeams seams;
        // SaveSetting writes the raw text, so a value the dialog would never store can be set up.
        ASSERT_TRUE(platform::SaveSetting(kApp, kSection, "PaperSize", c.stored));
        mdlPrint::ScopedPrinterList printers({kThree, "Office Laser"});
        frmPrintSettings dialog;
        Open(dialog);
        EXPECT_TRUE(dialog.rbPaperSize(c.marked)->Locked());
        EXPECT_FALSE(dialog.rbPaperSize(1 - c.marked)->Locked());
        EXPECT_EQ(seams.ErrorReports().size(), c.reported ? 1u : 0u);
    }
}

TEST_F(PrintSettingsDialog, AStoredMarginThatIsNoNumberShowsZeroWithTheReadersReport) {
    ASSERT_TRUE(platform::SaveSetting(kApp, kSection, "TopMargin", "abc"));
    mdlPrint::ScopedPrinterList printers({kThree, "Office Laser"});
    frmPrintSettings dialog;
    // The fields are read while the dialog is built, before it is shown; the unreadable top margin
    // shows 0 and the others show the default of 2.
    EXPECT_EQ(Fields(dialog), (QStringList{"0", "2", "2", "2"}));
    ASSERT_EQ(seams_.ErrorReports().size(), 1u);
    // The report names the getter that failed to read the margin.
    EXPECT_TRUE(seams_.ErrorReports().front().contains("Tolvane.mdlPrint.getTopMargin"));
}

TEST_F(PrintSettingsDialog, OkStoresThePrinterTheLearnerSeesMarked) {
    struct Case {
        const char* name;
        QStringList installed;
        QString current;
        QString stored; // "" : never chosen
        int markedRow;  // after the first tick
        int clickRow;   // 0: no click
        QString saved;
    };
    // If the stored printer is not installed, or differs only in letter case, the first row is
    // marked; so is it when the current printer is not in the list. Clicking a blank row, as row 3
    // with only one printer, leaves the choice as it was.
    const Case cases[]{
        {"the default", kThree, "Library Copier", "", 3, 0, "Library Copier"},
        {"a clicked printer", kThree, "Office Laser", "", 1, 2, "Kitchen Inkjet"},
        {"the stored printer", kThree, "Office Laser", "Library Copier", 3, 0, "Library Copier"},
        {"a removed printer marks the first", kThree, "Office Laser", "Garage Plotter", 1, 0, "Office Laser"},
        {"a removed default printer marks the first", kThree, "Old Default", "", 1, 0, "Office Laser"},
        {"letter case differs: the first", kThree, "Office Laser", "library copier", 1, 0, "Office Laser"},
        {"one printer, whatever is clicked", {"Only One"}, "Only One", "", 1, 3, "Only One"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::DeleteSetting(kApp, kSection));
        // An empty stored value means no printer was ever chosen, so nothing is stored for it.
        if (!c.stored.isEmpty()) mdlPrint::setPrinter(c.stored);
        mdlPrint::ScopedPrinterList printers({c.installed, c.current});
        frmPrintSettings dialog;
        Open(dialog);
        EXPECT_EQ(dialog.UcPrinters()->LockedLine(), c.markedRow);
        if (c.clickRow > 0) ClickRow(dialog, c.clickRow);
        Click(dialog.cmdSave());
        EXPECT_EQ(Stored("Printer"), c.saved);
    }
    EXPECT_TRUE(seams_.ErrorReports().empty());
}

TEST_F(PrintSettingsDialog, TheArrowKeysChooseThePrinterAsAClickDoesAndReturnIsOk) {
    QStringList ten;
    for (int i = 1; i <= 10; ++i) ten << QString("Printer %1").arg(i);
    struct Case {
        const char* name;
        QStringList installed;
        QString stored;
        std::vector<Qt::Key> keys;
        QString saved; // "<absent>": nothing stored
        bool upActive;
        bool downActive;
    };
    // From P1, two Downs reach P3. End jumps to P5 and scrolls, so only the up arrow is active.
    // Five Ups from P5 reach P1, and Enter works as Return. Up from the stored "Printer 7" reaches
    // "Printer 6" with both arrows active. Escape stores nothing.
    const Case cases[]{
        {"two down", kFive, "", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "P3 Library", false, true},
        {"the last, past the rows", kFive, "", {Qt::Key_End, Qt::Key_Return}, "P5 Staff Room", true, false},
        {"back up to the first",
         kFive,
         "",
         {Qt::Key_End, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Enter},
         "P1 Hall",
         false,
         true},
        {"above the stored printer brought into view",
         ten,
         "Printer 7",
         {Qt::Key_Up, Qt::Key_Return},
         "Printer 6",
         true,
         true},
        {"a mark moved, then Escape", kFive, "", {Qt::Key_Down, Qt::Key_Escape}, "<absent>", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::DeleteSetting(kApp, kSection));
        if (!c.stored.isEmpty()) mdlPrint::setPrinter(c.stored);
        // The first installed printer is reported as the current one, so with nothing stored the
        // mark starts on row 1.
        mdlPrint::ScopedPrinterList printers({c.installed, c.installed.first()});
        frmPrintSettings dialog;
        Open(dialog);
        QApplication::setActiveWindow(&dialog);
        // The list is given focus as a Tab would give it, and the ASSERT makes sure the keys below
        // reach the list.
        dialog.UcPrinters()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(dialog.UcPrinters()->hasFocus());
        for (const Qt::Key key : c.keys) QTest::keyClick(dialog.UcPrinters(), key);
        // Every key sequence ends in Return, Enter or Escape, each of which closes the dialog.
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Stored("Printer"), c.saved);
        EXPECT_EQ(dialog.PrinterScroll()->UpActive(), c.upActive);
        EXPECT_EQ(dialog.PrinterScroll()->DownActive(), c.downActive);
    }
    EXPECT_TRUE(seams_.ErrorReports().empty());
}

TEST_F(PrintSettingsDialog, WithFivePrintersTheArrowsScrollThreeLinesAndShowWhatLiesBeyond) {
    mdlPrint::ScopedPrinterList printers({kFive, "P1 Hall"});
    frmPrintSettings dialog;
    Open(dialog);
    EXPECT_EQ(Rows(dialog), kFive.mid(0, 4));
    EXPECT_TRUE(dialog.PrinterScroll()->DownActive());
    EXPECT_FALSE(dialog.PrinterScroll()->UpActive());

    // With five printers there is only one more line, so the down arrow moves the view to printers
    // 2 to 5.
    ClickArrow(dialog, false);
    EXPECT_EQ(Rows(dialog), kFive.mid(1, 4));
    EXPECT_FALSE(dialog.PrinterScroll()->DownActive());
    EXPECT_TRUE(dialog.PrinterScroll()->UpActive());

    ClickArrow(dialog, true);
    EXPECT_EQ(Rows(dialog), kFive.mid(0, 4));
    EXPECT_TRUE(dialog.PrinterScroll()->DownActive());
    EXPECT_FALSE(dialog.PrinterScroll()->UpActive());
}

TEST_F(PrintSettingsDialog, TheMarkStaysWithTheChosenPrinterWhileTheListScrolls) {
    mdlPrint::ScopedPrinterList printers({kFive, "P1 Hall"});
    frmPrintSettings dialog;
    Open(dialog);
    EXPECT_EQ(dialog.UcPrinters()->LockedLine(), 1);

    ClickArrow(dialog, false); // lines 2 to 5: P1 is out of view
    // LockedLine 0 means no row is marked while the chosen printer is out of view.
    EXPECT_EQ(dialog.UcPrinters()->LockedLine(), 0);
    for (int row = 1; row <= 4; ++row) EXPECT_FALSE(dialog.UcPrinters()->Model().RowAt(row).orange);
    ClickRow(dialog, 4); // the last printer
    // ChosenLine counts through the whole printer list: row 4 of a view starting at printer 2 is
    // printer 5.
    EXPECT_EQ(dialog.ChosenLine(), 5);
    ClickArrow(dialog, true); // lines 1 to 4
    EXPECT_EQ(dialog.UcPrinters()->LockedLine(), 0);
    ClickArrow(dialog, false);
    EXPECT_EQ(dialog.UcPrinters()->LockedLine(), 4);
    EXPECT_TRUE(dialog.UcPrinters()->Model().RowAt(4).orange);

    Click(dialog.cmdSave());
    EXPECT_EQ(Stored("Printer"), "P5 Staff Room");
}

TEST_F(PrintSettingsDialog, AStoredPrinterBelowTheFourthRowIsBroughtIntoViewMarked) {
    QStringList ten;
    for (int i = 1; i <= 10; ++i) ten << QString("Printer %1").arg(i);
    mdlPrint::setPrinter("Printer 7");
    mdlPrint::ScopedPrinterList printers({ten, "Printer 1"});
    frmPrintSettings dialog;
    Open(dialog);
    // The stored printer is scrolled to the top of the view, showing printers 7 to 10 with the
    // mark on row 1.
    EXPECT_EQ(Rows(dialog), ten.mid(6, 4));
    EXPECT_EQ(dialog.UcPrinters()->LockedLine(), 1);
    EXPECT_TRUE(dialog.PrinterScroll()->UpActive());
    EXPECT_FALSE(dialog.PrinterScroll()->DownActive());
    Click(dialog.cmdSave());
    EXPECT_EQ(Stored("Printer"), "Printer 7");
}

TEST_F(PrintSettingsDialog, EscapeAndTheClosePictureCancelAndNeverStore) {
    for (const char* how : {"Escape in a field", "Escape on OK", "close picture"}) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(platform::DeleteSetting(kApp, kSection));
        mdlPrint::ScopedPrinterList printers({kThree, "Office Laser"});
        frmPrintSettings dialog;
        Open(dialog);
        Type(dialog, 0, "40");
        // A margin and a printer are changed first, so there is something each cancel path must
        // not store.
        ClickRow(dialog, 3);
        if (QString(how) == "Escape in a field") {
            QTest::keyClick(dialog.txtMargin(0)->TextBox(), Qt::Key_Escape);
        } else if (QString(how) == "Escape on OK") {
            dialog.cmdSave()->setFocus();
            QTest::keyClick(dialog.cmdSave(), Qt::Key_Escape);
        } else {
            // Emits the header's signal as a click on its close picture would.
            emit dialog.UcHeader()->CancelClick();
        }
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Stored("TopMargin"), "<absent>");
        EXPECT_EQ(Stored("Printer"), "<absent>");
    }
}

TEST_F(PrintSettingsDialog, WithNoPrinterInstalledTheDialogStillSetsPaperAndMarginsAndKeepsThePrinter) {
    // Both the printer list and the current printer are empty.
    mdlPrint::ScopedPrinterList printers({{}, {}});
    frmPrintSettings dialog;
    Open(dialog);
    EXPECT_TRUE(seams_.ErrorReports().empty()) << "no printer is the usual case: documents go to PDF files";
    EXPECT_EQ(Rows(dialog), (QStringList{"", "", "", ""}));
    EXPECT_EQ(dialog.UcPrinters()->LockedLine(), 0);
    EXPECT_TRUE(dialog.rbPaperSize(0)->Locked());
    // Clicking a blank row chooses no printer.
    ClickRow(dialog, 1);
    Type(dialog, 1, "15");
    Click(dialog.cmdSave());
    EXPECT_EQ(Stored("RightMargin"), "15");
    EXPECT_EQ(Stored("Printer"), "<absent>");
    // With no printer stored, getPrinter answers "-1".
    EXPECT_EQ(mdlPrint::getPrinter(), "-1");
}

} // namespace
