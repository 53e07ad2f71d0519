/*
 * Tests mdlPrint::PrintJob with an empty printer list. The job paints pages into a PDF saved in a
 * scoped documents folder, and End returns a PrintOutcome of Printed, Message and PdfPath. The
 * tests cover the page size and margins taken from stored settings, FitMarginsToPaper's clamping
 * and notes, the order of disk syncs, file naming under a fake clock, and never replacing an
 * existing file. They also cover every failure path the job reports instead of printing. A job is
 * checked with IsOpen, painted through Painter with NewPage between pages, then ended, and each
 * failure must leave no partial PDF behind.
 */
#include "dictionary/PrintJob.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "PrintJobTestSupport.h"
#include "dictionary/PrinterList.h"
#include "platform/AppError.h"
#include "platform/DataFault.h"
#include "platform/ErrorNumbers.h"
#include "platform/Settings.h"
#include "support/FakeClock.h"
#include "support/ScopedDialogSeams.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/ScopedImmutable.h"
#include "support/ScopedPrinterList.h"
#include "support/ScopedSyncRecorder.h"
#include "support/ToldCommand.h"

namespace {

using mdlPrint::PageMargins;

class PrintJob : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(platform::DeleteSetting("Kelmor", "TolvaneDemo\\printing")); }
    void TearDown() override { platform::DeleteSetting("Kelmor", "TolvaneDemo\\printing"); }

    // Returns an empty array when the file cannot be opened.
    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Positions are in millimetres within the page rectangle, multiplied by DotsPerMm to get
    // device units. Each page gets a line of text 10 mm below the top edge and a rule along the
    // bottom edge.
    static void Paint(mdlPrint::PrintJob& job, int pages) {
        for (int page = 0; page < pages; ++page) {
            if (page > 0) {
                ASSERT_TRUE(job.NewPage());
            }
            const QRectF area = job.PageRectMm();
            const double k = job.DotsPerMm();
            job.Painter()->drawText(QPointF(area.left() * k, (area.top() + 10) * k),
                                    QString("Page %1 of a long printed list of words").arg(page + 1));
            job.Painter()->drawLine(QPointF(area.left() * k, area.bottom() * k),
                                    QPointF(area.right() * k, area.bottom() * k));
        }
    }

    mdlPrint::ScopedPrinterList noPrinter_{{{}, {}}};
    printtest::ScopedDocumentsFolder documents_;
    platform::ScopedDialogSeams seams_;
};

TEST_F(PrintJob, WithNoPrinterTheDocumentIsSavedAsAPdfInTheDocumentsFolderAndTheMessageNamesIt) {
    // The folder starts missing, so a success here also shows that the job creates it.
    ASSERT_FALSE(QFile::exists(documents_.Path())) << "the job makes a missing documents folder";
    mdlPrint::PrintJob job("Vocabulary Learning List");
    ASSERT_TRUE(job.IsOpen());
    Paint(job, 2);
    const mdlPrint::PrintOutcome outcome = job.End();

    EXPECT_TRUE(outcome.Printed);
    ASSERT_EQ(documents_.Files().size(), 1);
    const QString file = documents_.Files().front();
    EXPECT_TRUE(file.startsWith("Vocabulary Learning List ")) << file.toStdString();
    EXPECT_TRUE(file.endsWith(".pdf"));
    EXPECT_EQ(outcome.PdfPath, documents_.Path() + "/" + file);
    EXPECT_EQ(outcome.Message, "No printer is installed: the document was saved as " + outcome.PdfPath);
    const QByteArray pdf = ReadAll(outcome.PdfPath);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Counting only page objects, two painted pages must give exactly two.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2) << "two pages";
    EXPECT_TRUE(seams_.ErrorReports().empty()) << "no printer is the usual case, not a failure";
}

// What a saved document holds reaches the disk before it bears its name, and its name after that, each once: a
// crash leaves the whole document under its name, or nothing.
TEST_F(PrintJob, TheSavedPdfIsSyncedBeforeItIsNamedAndItsNameAfterEachOnce) {
    const testsupport::ScopedSyncRecorder syncs;
    mdlPrint::PrintJob job("List");
    ASSERT_TRUE(job.IsOpen());
    Paint(job, 1);
    const mdlPrint::PrintOutcome outcome = job.End();
    ASSERT_TRUE(outcome.Printed) << outcome.Message.toStdString();
    // The file's data must be synced before the file is renamed to its final name. The folder is
    // synced once afterwards so the new name itself reaches the disk.
    EXPECT_TRUE(syncs.SyncedBeforeNamed(outcome.PdfPath));
    EXPECT_EQ(syncs.CountOf(outcome.PdfPath, platform::Synced::FileData), 1);
    EXPECT_EQ(syncs.CountOf(documents_.Path(), platform::Synced::FolderNames), 1);
}

// A print service that cannot be asked (its module missing or damaged) stops the job with the reason, as the
// job's message: not an error report, not a document said to be printed.
TEST_F(PrintJob, APrintServiceThatCannotBeAskedIsTheJobsReasonForNotPrinting) {
    // Puts the fixture's list back at the end.
    const mdlPrint::ScopedPrinterList restored{mdlPrint::InstalledPrinters{}};
    // The printer list source throws instead of returning a list. The job must report the thrown
    // text as its reason for not printing.
    mdlPrint::SetPrinterListSource([]() -> mdlPrint::InstalledPrinters {
        throw platform::AppError(platform::Err::PathFileAccess, QStringLiteral("mdlPrint"),
                                 QStringLiteral("The print library libtvprint.so cannot be used."));
    });
    mdlPrint::PrintJob job("Vocabulary Learning List");
    EXPECT_FALSE(job.IsOpen());
    const mdlPrint::PrintOutcome outcome = job.End();
    EXPECT_FALSE(outcome.Printed);
    EXPECT_EQ(outcome.Message, "The document was not printed: The print library libtvprint.so cannot be used.");
    EXPECT_TRUE(documents_.Files().empty());
    EXPECT_TRUE(seams_.ErrorReports().empty());
}

TEST_F(PrintJob, ThePageIsPortraitOnTheStoredPaperWithTheStoredMargins) {
    const struct {
        int paperSize;
        QSizeF printable;
        const char* mediaBox;
        bool noted;
    } cases[]{{9, {210, 297}, "/MediaBox [0 0 595.000000 842.000000]", false},
              {1, {215.9, 279.4}, "/MediaBox [0 0 612.000000 792.000000]", false},
              {4, {210, 297}, "/MediaBox [0 0 595.000000 842.000000]", true}};
    mdlPrint::setLeftMargin(10);
    mdlPrint::setRightMargin(5);
    mdlPrint::setTopMargin(12);
    mdlPrint::setBottomMargin(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paperSize);
        mdlPrint::PrintJob job("Dictionary entry", c.paperSize);
        ASSERT_TRUE(job.IsOpen());
        EXPECT_NEAR(job.PrintableSizeMm().width(), c.printable.width(), 0.5);
        EXPECT_NEAR(job.PrintableSizeMm().height(), c.printable.height(), 0.5);
        // Margins are given as left, right, top, bottom, matching the setter calls above. A bottom
        // margin of 0 puts the page rectangle's bottom on the printable edge.
        EXPECT_EQ(job.Margins(), (PageMargins{10, 5, 12, 0}));
        EXPECT_NEAR(job.PageRectMm().left(), 10, 1e-9);
        EXPECT_NEAR(job.PageRectMm().top(), 12, 1e-9);
        EXPECT_NEAR(job.PageRectMm().right(), job.PrintableSizeMm().width() - 5, 1e-9);
        EXPECT_NEAR(job.PageRectMm().bottom(), job.PrintableSizeMm().height(), 1e-9);
        // DotsPerMm divides the device's logical dots per inch by 25.4, the number of millimetres
        // in an inch.
        EXPECT_NEAR(job.DotsPerMm(), job.Painter()->device()->logicalDpiX() / 25.4, 1e-9);
        Paint(job, 1);
        const mdlPrint::PrintOutcome outcome = job.End();
        ASSERT_TRUE(outcome.Printed);
        const QByteArray pdf = ReadAll(outcome.PdfPath);
        EXPECT_TRUE(pdf.contains(c.mediaBox)) << pdf.mid(pdf.indexOf("/MediaBox"), 40).toStdString();
        EXPECT_EQ(
            outcome.Message.contains(QString("The paper size %1 is not known; A4 is used instead.").arg(c.paperSize)),
            c.noted);
    }
}

// A negative margin becomes 0, and a margin past the paper's edge is brought back onto it; each
// case gets its own note. A pair that leaves the text less than half the width or height is
// narrowed in proportion: left 61 and right 45 leave 104 of 210, so they become 60 and 44.
TEST_F(PrintJob, MarginsOutsideThePaperAreBroughtOntoItWithANoteForEachOne) {
    const QSizeF a4(210, 297);
    const struct {
        const char* name;
        PageMargins stored;
        PageMargins used;
        QStringList notes;
    } cases[]{
        {"ordinary", {2, 2, 2, 2}, {2, 2, 2, 2}, {}},
        {"none", {0, 0, 0, 0}, {0, 0, 0, 0}, {}},
        {"negative",
         {-3, 2, 2, -1},
         {0, 2, 2, 0},
         {"The left margin of -3 mm lies outside the paper; 0 mm is used instead.",
          "The bottom margin of -1 mm lies outside the paper; 0 mm is used instead."}},
        {"just leaving half the width", {60, 45, 2, 2}, {60, 45, 2, 2}, {}},
        {"one past it, shrunk in proportion",
         {61, 45, 2, 2},
         {60, 44, 2, 2},
         {"The left margin of 61 mm is narrowed to 60 mm so that the text keeps half the paper's width.",
          "The right margin of 45 mm is narrowed to 44 mm so that the text keeps half the paper's width."}},
        {"wider than the paper",
         {32767, 0, 2, 2},
         {105, 0, 2, 2},
         {"The left margin of 32767 mm lies outside the paper; 105 mm is used instead."}},
        {"the printer dialog's largest beside a small one",
         {32767, 4, 2, 2},
         {104, 0, 2, 2},
         {"The left margin of 32767 mm lies outside the paper; 104 mm is used instead.",
          "The right margin of 4 mm is narrowed to 0 mm so that the text keeps half the paper's width."}},
        {"a tall pair",
         {2, 2, 150, 150},
         {2, 2, 74, 74},
         {"The top margin of 150 mm is narrowed to 74 mm so that the text keeps half the paper's height.",
          "The bottom margin of 150 mm is narrowed to 74 mm so that the text keeps half the paper's height."}},
        {"both huge",
         {32767, 32767, 32767, -32768},
         {52, 52, 148, 0},
         {"The left margin of 32767 mm lies outside the paper; 52 mm is used instead.",
          "The right margin of 32767 mm lies outside the paper; 52 mm is used instead.",
          "The top margin of 32767 mm lies outside the paper; 148 mm is used instead.",
          "The bottom margin of -32768 mm lies outside the paper; 0 mm is used instead."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const mdlPrint::FittedMargins fitted = mdlPrint::FitMarginsToPaper(c.stored, a4);
        EXPECT_EQ(fitted.Margins, c.used);
        EXPECT_EQ(fitted.Notes, c.notes);
        // Whatever was stored, the fitted margins must leave at least half the paper's width and
        // half its height for text.
        EXPECT_GE(a4.width() - fitted.Margins.Left - fitted.Margins.Right, a4.width() / 2);
        EXPECT_GE(a4.height() - fitted.Margins.Top - fitted.Margins.Bottom, a4.height() / 2);
    }
}

TEST_F(PrintJob, AJobWithStoredMarginsOffThePaperPrintsInsideItAndSaysSo) {
    mdlPrint::setLeftMargin(-3);
    mdlPrint::setTopMargin(400);
    mdlPrint::PrintJob job("List");
    ASSERT_TRUE(job.IsOpen());
    // Left -3 becomes 0 and top 400 becomes 147, and the bottom margin of 2 is then narrowed to 0
    // so the text keeps half the page height.
    EXPECT_EQ(job.Margins(), (PageMargins{0, 2, 147, 0}));
    EXPECT_GE(job.PageRectMm().height(), job.PrintableSizeMm().height() / 2);
    Paint(job, 1);
    const mdlPrint::PrintOutcome outcome = job.End();
    EXPECT_TRUE(outcome.Printed);
    // The notes come one per line, in the order left, top, bottom, ahead of the message naming the
    // saved file.
    EXPECT_TRUE(outcome.Message.startsWith("The left margin of -3 mm lies outside the paper; 0 mm is used instead.\n"
                                           "The top margin of 400 mm lies outside the paper; 147 mm is used instead.\n"
                                           "The bottom margin of 2 mm is narrowed to 0 mm so that the text keeps half "
                                           "the paper's height.\n"
                                           "No printer is installed: the document was saved as "))
        << outcome.Message.toStdString();
    EXPECT_EQ(mdlPrint::getLeftMargin(), -3) << "the stored settings stay as the learner set them";
}

TEST_F(PrintJob, APdfFolderThatCannotBeMadeIsAFailureNotASuccess) {
    // A plain file where the documents folder belongs.
    QFile blocker(documents_.Path());
    // A plain file where the folder belongs means the folder cannot be created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    mdlPrint::PrintJob job("List");
    EXPECT_FALSE(job.IsOpen());
    // A job that never opened has no painter and refuses a new page, and End still returns a
    // message naming the folder.
    EXPECT_EQ(job.Painter(), nullptr);
    EXPECT_FALSE(job.NewPage());
    const mdlPrint::PrintOutcome outcome = job.End();
    EXPECT_FALSE(outcome.Printed);
    EXPECT_TRUE(outcome.PdfPath.isEmpty());
    EXPECT_EQ(outcome.Message, "The document was not printed: no printer is installed and the documents folder " +
                                   documents_.Path() + " cannot be created.");
}

TEST_F(PrintJob, ASizeLimitMetIsAFailureToldAsTheLimitAndLeavesNoPartOfTheFileBehind) {
    constexpr int kPages = 40;
    qint64 whole = 0;
    {
        mdlPrint::PrintJob job("Learning cards");
        Paint(job, kPages);
        const mdlPrint::PrintOutcome outcome = job.End();
        ASSERT_TRUE(outcome.Printed);
        whole = QFileInfo(outcome.PdfPath).size();
        ASSERT_TRUE(QFile::remove(outcome.PdfPath));
    }
    ASSERT_GT(whole, 4096);
    const struct {
        const char* name;
        qint64 room;
        bool whilePainting; // the limit is met while the pages are painted, not only at the end
    } cases[]{
        {"met before the end", 512, false},
        {"met half way through the pages", whole / 2, true},
        {"one byte short of the whole file", whole - 1, true},
        {"short by the last few bytes", whole - 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mdlPrint::PrintOutcome outcome;
        {
            std::optional<testsupport::ScopedFileSizeLimit> limit;
            // Set here, the limit is already in force before the job opens and while it paints.
            if (c.whilePainting) limit.emplace(rlim_t(c.room));
            mdlPrint::PrintJob job("Learning cards");
            ASSERT_TRUE(job.IsOpen());
            Paint(job, kPages);
            // Set here, the limit applies only while End writes the file.
            if (!c.whilePainting) limit.emplace(rlim_t(c.room));
            outcome = job.End();
            // Checked while the job still exists, so nothing may be left between End and the job's
            // destruction.
            EXPECT_TRUE(documents_.Files().isEmpty()) << "no half-written PDF while the job lives";
        }
        EXPECT_FALSE(outcome.Printed);
        EXPECT_TRUE(outcome.PdfPath.isEmpty());
        EXPECT_TRUE(outcome.Message.startsWith("The document was not printed: the file " + documents_.Path() +
                                               "/Learning cards "))
            << outcome.Message.toStdString();
        EXPECT_TRUE(outcome.Message.endsWith(".pdf could not be written whole: " + platform::SizeLimitWords()))
            << outcome.Message.toStdString();
        EXPECT_TRUE(documents_.Files().isEmpty()) << "no half-written PDF";
    }
    // After every limit is lifted, the same 40 pages are saved, so the failures came from the
    // limits alone.
    mdlPrint::PrintJob job("Learning cards");
    Paint(job, kPages);
    EXPECT_TRUE(job.End().Printed) << "with the limit lifted the same document is saved";
}

// A documents folder the system lets no one change (locked against changes, or not the learner's to write):
// the document is not told as printed, the cause is told as it is, not as a full disk, and nothing is left.
TEST_F(PrintJob, AFolderThatMayNotBeChangedIsToldAsNotWritable) {
    mdlPrint::PrintJob job("Learning cards");
    ASSERT_TRUE(job.IsOpen());
    Paint(job, 2);
    std::optional<testsupport::ScopedImmutable> locked;
    // Root is not stopped by permission bits, so for root the folder is locked with the immutable
    // flag instead. The test is skipped when the file system cannot set it.
    if (::geteuid() == 0) {
        locked.emplace(documents_.Path());
        if (!locked->Locked()) GTEST_SKIP() << "this file system cannot lock a folder against root";
    } else {
        // Mode 0500 leaves the owner read and search rights on the folder but no right to write.
        ASSERT_EQ(::chmod(QFile::encodeName(documents_.Path()).constData(), 0500), 0);
    }
    const mdlPrint::PrintOutcome outcome = job.End();
    // Lifting the lock before the checks keeps it from outliving a failed expectation.
    locked.reset();
    EXPECT_FALSE(outcome.Printed);
    EXPECT_TRUE(documents_.Files().isEmpty());
    if (::geteuid() == 0) {
        EXPECT_TRUE(outcome.Message.contains(".pdf cannot be written: " + platform::NotWritableWords()))
            << outcome.Message.toStdString();
        return;
    }
    // The learner's own folder made read-only: the learner gives the right back alone, by the command told, and
    // the document prints.
    EXPECT_TRUE(outcome.Message.contains(".pdf cannot be written: the folder '" + documents_.Path() +
                                         "' is yours, but its own rights do not let your account change it."))
        << outcome.Message.toStdString();
    // Runs the chmod commands quoted in the message, the way the learner would, to restore write
    // rights before printing again.
    testsupport::RunToldCommands(outcome.Message, "chmod");
    mdlPrint::PrintJob again("Learning cards");
    ASSERT_TRUE(again.IsOpen());
    Paint(again, 2);
    EXPECT_TRUE(again.End().Printed);
    EXPECT_EQ(documents_.Files().size(), 1);
}

// Destroying a painted job without calling End must not leave any file behind.
TEST_F(PrintJob, AJobDroppedBeforeItsEndLeavesNoFile) {
    {
        mdlPrint::PrintJob job("Learning cards");
        ASSERT_TRUE(job.IsOpen());
        Paint(job, 3);
    }
    EXPECT_TRUE(documents_.Files().isEmpty());
}

TEST_F(PrintJob, EndTellsTheSameOutcomeWhenAskedAgain) {
    mdlPrint::PrintJob job("List");
    Paint(job, 1);
    // A second End repeats the first outcome without writing another file, and the job counts as
    // closed once it has ended.
    const mdlPrint::PrintOutcome first = job.End();
    const mdlPrint::PrintOutcome second = job.End();
    EXPECT_TRUE(second.Printed);
    EXPECT_EQ(second.Message, first.Message);
    EXPECT_EQ(second.PdfPath, first.PdfPath);
    EXPECT_FALSE(job.IsOpen());
    EXPECT_EQ(documents_.Files().size(), 1);
}

// With the clock fixed, names are the title, the date, and the time with dashes. A repeated name
// gains " (2)". In the third case each of the six characters in "../../" becomes "_", and ':' is
// also replaced, so names stay inside the folder. A blank title falls back to a fixed default
// name.
TEST_F(PrintJob, FileNamesStayInTheDocumentsFolderAndNeverReplaceAnEarlierDocument) {
    testsupport::FakeClock clock(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    testsupport::ScopedClock useClock(clock);
    const struct {
        const char* document;
        const char* file;
    } cases[]{
        {"Vocabulary Learning List", "Vocabulary Learning List 2024-03-05 14-07-09.pdf"},
        {"Vocabulary Learning List", "Vocabulary Learning List 2024-03-05 14-07-09 (2).pdf"},
        {"Dictionary entry ../../etc/passwd", "Dictionary entry ______etc_passwd 2024-03-05 14-07-09.pdf"},
        {"Wörterbuch: Straße", "Wörterbuch_ Straße 2024-03-05 14-07-09.pdf"},
        {"   ", "Tolvane document 2024-03-05 14-07-09.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        mdlPrint::PrintJob job(c.document);
        Paint(job, 1);
        const mdlPrint::PrintOutcome outcome = job.End();
        ASSERT_TRUE(outcome.Printed) << outcome.Message.toStdString();
        EXPECT_EQ(outcome.PdfPath, documents_.Path() + "/" + c.file);
    }
    EXPECT_EQ(documents_.Files().size(), std::size(cases));
}

// What lies at a document's name, made before the job or while it prints (a link to nothing, a file of the
// learner's), stays as it is: the document takes the next free name.
TEST_F(PrintJob, ADocumentNeverReplacesWhatTookItsName) {
    testsupport::FakeClock clock(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    testsupport::ScopedClock useClock(clock);
    // The first name is the one the fixed clock gives a "List" document; the second is the first
    // free name after it.
    const QString first = documents_.Path() + "/List 2024-03-05 14-07-09.pdf";
    const QString second = documents_.Path() + "/List 2024-03-05 14-07-09 (2).pdf";
    ASSERT_TRUE(QDir().mkpath(documents_.Path()));
    // Each of a plain file and a link to a missing target is placed either before the job starts
    // or after painting but before End. In every case the document must take the second name and
    // leave what was there unchanged.
    for (const bool whilePrinting : {false, true}) {
        for (const bool link : {false, true}) {
            SCOPED_TRACE(std::string(link ? "a link to nothing" : "a file") +
                         (whilePrinting ? ", while printing" : ""));
            // The link points at a file that does not exist, so the name is taken even though
            // nothing can be read through it.
            const auto put = [&] {
                if (link) {
                    ASSERT_TRUE(QFile::link(documents_.Path() + "/gone", first));
                    return;
                }
                QFile file(first);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("The learner's own file.");
            };
            if (!whilePrinting) put();
            mdlPrint::PrintJob job("List");
            Paint(job, 1);
            if (whilePrinting) put();
            const mdlPrint::PrintOutcome outcome = job.End();
            ASSERT_TRUE(outcome.Printed) << outcome.Message.toStdString();
            EXPECT_EQ(outcome.PdfPath, second);
            EXPECT_EQ(QFileInfo(first).isSymLink(), link);
            if (!link) {
                EXPECT_EQ(ReadAll(first), "The learner's own file.");
            }
            EXPECT_TRUE(ReadAll(second).startsWith("%PDF"));
            // Both files are removed so the next case starts from an empty name again.
            ASSERT_TRUE(QFile::remove(first));
            ASSERT_TRUE(QFile::remove(second));
        }
    }
}

TEST_F(PrintJob, APrinterThePrintServiceDoesNotKnowIsAFailureNotASuccess) {
    // The list names a printer the system cannot reach (removed since the list was read).
    mdlPrint::ScopedPrinterList printers({{"Tolvane Test Printer That Is Not Installed"}, {}});
    mdlPrint::PrintJob job("List");
    EXPECT_FALSE(job.IsOpen());
    const mdlPrint::PrintOutcome outcome = job.End();
    EXPECT_FALSE(outcome.Printed);
    EXPECT_EQ(
        outcome.Message,
        "The document was not printed: the printer \"Tolvane Test Printer That Is Not Installed\" cannot be reached.");
    EXPECT_TRUE(documents_.Files().isEmpty());
}

} // namespace
