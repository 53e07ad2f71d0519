/*
 * Tests the printing settings in mdlPrint, which keep each value as text under one application and
 * section of the platform settings store, and the printer index derived from them. Each test
 * starts with that section deleted by the fixture, changes values through mdlPrint's setters or by
 * writing raw text into the store, and then checks both the stored text and what the getters
 * return. ScopedDialogSeams collects the error reports raised while it is alive, so tests create
 * one before the calls whose reports they count. ScopedPrinterList puts an installed printer list
 * and a current printer in place for the length of its scope.
 */
#include "dictionary/PrintSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <functional>

#include "dictionary/PrinterList.h"
#include "platform/Settings.h"
#include "support/ScopedDialogSeams.h"
#include "support/ScopedPrinterList.h"

namespace {

// The store location shared by every test here, and also by the folder path built by hand in the
// write-failure test.
const QString kPrintSettingsApp = "Kelmor";
const QString kPrintSettingsSection = "TolvaneDemo\\printing";

class PrintSettings : public ::testing::Test {
protected:
    // The delete is asserted so that a test never runs on values left by an earlier one; TearDown
    // deletes again without asserting, because a failed test may already have removed the section.
    void SetUp() override { ASSERT_TRUE(platform::DeleteSetting(kPrintSettingsApp, kPrintSettingsSection)); }
    void TearDown() override { platform::DeleteSetting(kPrintSettingsApp, kPrintSettingsSection); }

    // "<absent>" is the fallback for a missing key, which lets tests tell a missing key apart from
    // a stored empty string.
    static QString Stored(const QString& key) {
        return platform::GetSetting(kPrintSettingsApp, kPrintSettingsSection, key, "<absent>");
    }
    static void Store(const QString& key, const QString& value) {
        ASSERT_TRUE(platform::SaveSetting(kPrintSettingsApp, kPrintSettingsSection, key, value));
    }
};

// Key is the name in the store, Reader is the getter's name as it must appear in error reports,
// and Default is what Get returns while nothing is stored.
struct NumberAccessor {
    const char* Key;
    const char* Reader;
    std::function<int()> Get;
    std::function<void(int)> Set;
    int Default;
};

// Drives the number tests so that every check runs against all five numeric settings alike.
const std::vector<NumberAccessor> kNumbers{
    {"PaperSize", "getPaperSize", mdlPrint::getPaperSize, mdlPrint::setPaperSize, 9},
    {"LeftMargin", "getLeftMargin", mdlPrint::getLeftMargin, mdlPrint::setLeftMargin, 2},
    {"RightMargin", "getRightMargin", mdlPrint::getRightMargin, mdlPrint::setRightMargin, 2},
    {"TopMargin", "getTopMargin", mdlPrint::getTopMargin, mdlPrint::setTopMargin, 2},
    {"BottomMargin", "getBottomMargin", mdlPrint::getBottomMargin, mdlPrint::setBottomMargin, 2},
};

TEST_F(PrintSettings, FreshSettingsGiveA4TwoMillimetreMarginsAndTheCurrentPrinter) {
    platform::ScopedDialogSeams seams;
    for (const NumberAccessor& number : kNumbers) {
        EXPECT_EQ(number.Get(), number.Default) << number.Key;
        // Reading a default must not write it, or later tests could not tell a chosen value from
        // an unset one.
        EXPECT_EQ(Stored(number.Key), "<absent>") << "reading stores nothing: " << number.Key;
    }
    EXPECT_EQ(mdlPrint::getPrinter(), "-1");
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(PrintSettings, EveryNumberIsStoredAsPlainDecimalTextWithoutARangeCheck) {
    platform::ScopedDialogSeams seams;
    const struct {
        int value;
        const char* text;
    } cases[]{{-3, "-3"}, {0, "0"}, {12, "12"}, {1, "1"}, {7, "7"}, {32767, "32767"}, {-32768, "-32768"}};
    for (const NumberAccessor& number : kNumbers) {
        for (const auto& c : cases) {
            number.Set(c.value);
            EXPECT_EQ(Stored(number.Key), c.text) << number.Key;
            EXPECT_EQ(number.Get(), c.value) << number.Key;
        }
    }
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(PrintSettings, StoredTextIsReadAsTheNumberItStandsFor) {
    const struct {
        const char* stored;
        int read;
    } cases[]{{" 12 ", 12}, {"+4", 4}, {"12.5", 12}, {"13.5", 14}, {"-0.4", 0}, {"32767.4", 32767}};
    platform::ScopedDialogSeams seams;
    for (const auto& c : cases) {
        Store("TopMargin", c.stored);
        EXPECT_EQ(mdlPrint::getTopMargin(), c.read) << c.stored;
    }
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(PrintSettings, AStoredTextThatIsNoSixteenBitNumberReadsZeroAndIsReportedOnEveryRead) {
    for (const NumberAccessor& number : kNumbers) {
        // The bad texts include 32767.6, which rounds to 32768 and so falls outside 16 bits like
        // 40000 and -32769.
        for (const char* bad : {"abc", "40000", "-32769", "", "12mm", "32767.6"}) {
            // A new seams object for each case, so the expected two reports come only from this
            // case's two reads.
            platform::ScopedDialogSeams seams;
            Store(number.Key, bad);
            EXPECT_EQ(number.Get(), 0) << number.Key << " " << bad;
            EXPECT_EQ(number.Get(), 0) << number.Key << " " << bad;
            ASSERT_EQ(seams.ErrorReports().size(), 2u) << number.Key << " " << bad;
            const QString report = seams.ErrorReports().front();
            EXPECT_TRUE(report.contains(QString("Tolvane.mdlPrint.") + number.Reader)) << report.toStdString();
            EXPECT_TRUE(report.contains("Line: 100")) << report.toStdString();
            EXPECT_EQ(Stored(number.Key), bad) << "the stored text stays as it is";
        }
    }
}

// Empty names, padding blanks and non-ASCII letters must all survive the round trip exactly as
// written.
TEST_F(PrintSettings, ThePrinterIsStoredAndReadAsTextUnchanged) {
    for (const QString name : {"-1", "HP LaserJet 4 (Room 12)", "", "  spaced  ", "Drucker Büro"}) {
        mdlPrint::setPrinter(name);
        EXPECT_EQ(Stored("Printer"), name);
        EXPECT_EQ(mdlPrint::getPrinter(), name);
    }
}

TEST_F(PrintSettings, AWriteThatCannotBeStoredIsReportedAndLeavesNothingStored) {
    // A plain file where the application's settings folder belongs cannot hold the store.
    const QString app = "Kelmor";
    // Storing a value first makes sure the settings folder exists, so that it can be renamed aside
    // and the 5 can be checked for afterwards.
    mdlPrint::setLeftMargin(5);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" + app;
    const QString aside = folder + ".aside";
    ASSERT_TRUE(QDir().rename(folder, aside));
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    platform::ScopedDialogSeams seams;
    mdlPrint::setLeftMargin(9);
    mdlPrint::setPrinter("Office");
    ASSERT_EQ(seams.ErrorReports().size(), 2u);
    // The reports arrive in the order of the writes.
    EXPECT_TRUE(seams.ErrorReports()[0].contains("Tolvane.mdlPrint.setLeftMargin"));
    EXPECT_TRUE(seams.ErrorReports()[1].contains("Tolvane.mdlPrint.setPrinter"));
    EXPECT_TRUE(seams.ErrorReports()[1].contains("Line: 100"));
    // The folder is restored before reading; 5 shows that the failed write of 9 never reached the
    // store, and "-1" shows that no printer was stored.
    QFile::remove(folder);
    ASSERT_TRUE(QDir().rename(aside, folder));
    EXPECT_EQ(mdlPrint::getLeftMargin(), 5);
    EXPECT_EQ(mdlPrint::getPrinter(), "-1");
}

struct IndexCase {
    const char* name;
    QStringList installed;
    QString current;
    QString stored; // "<absent>": never chosen
    // index is the value getPrinterIndex is expected to return; reportedStep is the number
    // expected after "Line: " in the single report.
    int index;
    int reportedStep; // 0: no report
};

TEST_F(PrintSettings, ThePrinterIndexIsThePositionOfTheFirstPrinterWithExactlyTheStoredName) {
    const QStringList three{"Alpha", "Beta", "Gamma"};
    // With the stored value "-1" or no stored value, the current printer's position is used, and
    // an unknown current name falls back to position 0. A stored name is compared exactly, and a
    // name that is not installed also gives 0.
    const IndexCase cases[]{
        {"never chosen: the current printer", three, "Beta", "<absent>", 1, 0},
        {"-1 chosen: the current printer", three, "Gamma", "-1", 2, 0},
        {"a chosen printer", three, "Alpha", "Gamma", 2, 0},
        {"a removed printer gives the first", three, "Beta", "Delta", 0, 0},
        {"letter case matters", three, "Gamma", "beta", 0, 0},
        {"blanks matter", three, "Gamma", "Beta ", 0, 0},
        {"of two same names the first", {"Alpha", "Beta", "Beta"}, "Alpha", "Beta", 1, 0},
        {"a removed default printer", three, "Removed", "-1", 0, 0},
        {"no default named: the first is current", three, "", "-1", 0, 0},
        {"no printer installed", {}, "", "-1", 0, 104},
        {"no printer installed, a name stored", {}, "", "Alpha", 0, 0},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScopedDialogSeams seams;
        mdlPrint::ScopedPrinterList printers({c.installed, c.current});
        if (QString(c.stored) != "<absent>") {
            mdlPrint::setPrinter(c.stored);
        } else {
            // Only the Printer key is deleted, so the case really is the one where no printer was
            // ever chosen.
            platform::DeleteSetting(kPrintSettingsApp, kPrintSettingsSection, "Printer");
        }
        EXPECT_EQ(mdlPrint::getPrinterIndex(), c.index);
        if (c.reportedStep == 0) {
            EXPECT_TRUE(seams.ErrorReports().empty());
        } else {
            ASSERT_EQ(seams.ErrorReports().size(), 1u);
            EXPECT_TRUE(seams.ErrorReports().front().contains("Tolvane.mdlPrint.getPrinterIndex"));
            EXPECT_TRUE(seams.ErrorReports().front().contains(QString("Line: %1").arg(c.reportedStep)));
        }
    }
}

// The index is recomputed from the live list on every call: Beta is at 1, then at 2 once Aardvark
// is put before it.
TEST_F(PrintSettings, ThePrinterStaysChosenByNameWhenOthersAreAddedOrRemoved) {
    mdlPrint::setPrinter("Beta");
    {
        mdlPrint::ScopedPrinterList printers({{"Alpha", "Beta"}, "Alpha"});
        EXPECT_EQ(mdlPrint::getPrinterIndex(), 1);
    }
    mdlPrint::ScopedPrinterList more({{"Aardvark", "Alpha", "Beta"}, "Alpha"});
    EXPECT_EQ(mdlPrint::getPrinterIndex(), 2);
}

} // namespace
