/*
 * Drives printVocabLists, printLearningCards and printDicoEntrie end to end with an empty printer
 * list, so each document is saved as a PDF in a scoped documents folder. Message boxes and error
 * reports are captured by the dialog seams instead of being shown. The fixture clears the stored
 * print settings before and after each test, so paper size and margins start from their defaults.
 * Tests check the PDFs' page counts, the order and wording of messages, the failure paths, and how
 * oversized margins are fitted on the dictionary page.
 */
#include "dictionary/PrintDocuments.h"

#include <QFile>

#include <memory>

#include <gtest/gtest.h>

#include "PrintJobTestSupport.h"
#include "dictionary/PrintJob.h"
#include "dictionary/PrintSettings.h"
#include "dictionary/PrinterList.h"
#include "platform/DataFault.h"
#include "platform/Settings.h"
#include "support/HeldFile.h"
#include "support/PrintSurfaceRecorder.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/ScopedPrinterList.h"

namespace {

// Counts page objects by "/Type /Page" followed by a newline, carriage return or space. The page
// tree's "/Type /Pages" therefore isn't counted. The result is -1 when the file cannot be read.
int PdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = file.readAll();
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
}

mdlPrint::PrintWordList PrintDocumentsWords(int count) {
    mdlPrint::PrintWordList words;
    for (int i = 0; i < count; ++i) words.push_back({QStringLiteral("word%1").arg(i), QStringLiteral("Wort%1").arg(i)});
    return words;
}

class PrintDocuments : public ::testing::Test {
protected:
    // Asserting here stops the test when the stored settings cannot be cleared, instead of running
    // it on leftover values.
    void SetUp() override { ASSERT_TRUE(platform::DeleteSetting("Kelmor", "TolvaneDemo\\printing")); }
    void TearDown() override { platform::DeleteSetting("Kelmor", "TolvaneDemo\\printing"); }

    // Collects the texts of every message box in the order they were raised.
    QStringList Messages() const {
        QStringList texts;
        for (const auto& request : seams.MessageBoxes()) texts << request.message;
        return texts;
    }
    // Saved files begin with the document's title, so a prefix finds a document whatever timestamp
    // follows. Returns an empty string when no file matches.
    QString Pdf(const QString& startsWith) const {
        for (const QString& file : documents.Files())
            if (file.startsWith(startsWith)) return documents.Path() + "/" + file;
        return {};
    }
    // A plain file at the folder's path keeps the job from creating the documents folder. The
    // QFile closes when it goes out of scope.
    void BlockDocumentsFolder() {
        QFile blocker(documents.Path());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    testsupport::ProgramFixture fx{testsupport::ContentSchema()};
    mdlPrint::ScopedPrinterList noPrinter{{{}, {}}};
    printtest::ScopedDocumentsFolder documents;
    platform::ScopedDialogSeams seams;
};

TEST_F(PrintDocuments, AListGoesToAPdfOfItsPagesAndSaysWhere) {
    // A limit of 2 pages cuts the 100 words down to two printed pages, and the single message
    // names the saved file.
    EXPECT_TRUE(mdlPrint::printVocabLists(PrintDocumentsWords(100), 2));
    const QString pdf = Pdf("Vocabulary Learning List");
    ASSERT_FALSE(pdf.isEmpty()) << documents.Files().join(", ").toStdString();
    EXPECT_EQ(PdfPages(pdf), 2);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().front().contains(QFileInfo(pdf).fileName())) << Messages().front().toStdString();
}

// Cards raise three messages in order: the saved front, a prompt with an empty title to turn the
// sheet over, and the saved reverse.
TEST_F(PrintDocuments, CardsPrintTheFrontThenAskToTurnOverThenPrintTheReverse) {
    EXPECT_TRUE(mdlPrint::printLearningCards(PrintDocumentsWords(22), 5));
    const QString front = Pdf("Learning Cards front");
    const QString reverse = Pdf("Learning Cards reverse");
    ASSERT_FALSE(front.isEmpty());
    ASSERT_FALSE(reverse.isEmpty());
    EXPECT_EQ(PdfPages(front), 2);
    EXPECT_EQ(PdfPages(reverse), 2);
    ASSERT_EQ(Messages().size(), 3);
    EXPECT_TRUE(Messages()[0].contains(QFileInfo(front).fileName()));
    EXPECT_EQ(Messages()[1], "Please turn over the page and then click OK to print the reverse side");
    EXPECT_TRUE(Messages()[2].contains(QFileInfo(reverse).fileName()));
    EXPECT_TRUE(seams.MessageBoxes()[1].title.isEmpty());
}

TEST_F(PrintDocuments, NothingToPrintPrintsNothingAndClaimsNothing) {
    // A page limit of 0, or an empty list, returns false without creating a file, showing a
    // message or filing an error report.
    EXPECT_FALSE(mdlPrint::printVocabLists(PrintDocumentsWords(40), 0));
    EXPECT_FALSE(mdlPrint::printLearningCards(PrintDocumentsWords(40), 0));
    EXPECT_FALSE(mdlPrint::printVocabLists({}, 3));
    EXPECT_TRUE(documents.Files().isEmpty());
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

TEST_F(PrintDocuments, AFailedJobIsNoSuccessAndTheCardsStopBeforeTheReverse) {
    BlockDocumentsFolder();
    EXPECT_FALSE(mdlPrint::printVocabLists(PrintDocumentsWords(10), 1));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith("The document was not printed")) << Messages()[0].toStdString();

    // The cards add only one message, so after the front fails the prompt to turn over and the
    // reverse are both skipped.
    EXPECT_FALSE(mdlPrint::printLearningCards(PrintDocumentsWords(10), 1));
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_TRUE(Messages()[1].startsWith("The document was not printed"));

    DictionaryPageLayout::Entry entry{"noun", "apple", "a fruit", "An apple.", "Apfel", "Translation:", false};
    EXPECT_FALSE(mdlPrint::printDicoEntrie(entry));
    EXPECT_EQ(Messages().size(), 3);
}

// 595 and 612 are the widths in points of A4 and US Letter, so the MediaBox shows which stored
// size the page used.
TEST_F(PrintDocuments, TheDictionaryPageTakesTheStoredPaperSize) {
    DictionaryPageLayout::Entry entry{"noun", "apple", "a fruit", "An apple.", "Apfel", "Translation:", false};
    struct Case {
        int paper;
        const char* mediaBox;
    } cases[] = {{mdlPrint::kPaperA4, "/MediaBox [0 0 595"}, {mdlPrint::kPaperUSLetter, "/MediaBox [0 0 612"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        mdlPrint::setPaperSize(c.paper);
        // Removing earlier files lets Pdf find the file saved for this case rather than the
        // previous one.
        for (const QString& file : documents.Files()) QFile::remove(documents.Path() + "/" + file);
        EXPECT_TRUE(mdlPrint::printDicoEntrie(entry));
        const QString pdf = Pdf("Dictionary entry apple");
        ASSERT_FALSE(pdf.isEmpty());
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(c.mediaBox));
        EXPECT_EQ(PdfPages(pdf), 1);
    }
}

// The margin notes come before the message naming the saved file. The page is then recorded with
// the same fitted margins to show that the narrowed column still prints the whole definition.
TEST_F(PrintDocuments, MarginsThatLeaveTooLittleWidthShrinkToAUsableColumnWithATrueNote) {
    // The largest margin the printer settings dialog stores, beside an ordinary one.
    mdlPrint::setLeftMargin(32767);
    mdlPrint::setRightMargin(4);
    DictionaryPageLayout::Entry entry{
        "noun",
        "card",
        "a piece of stiff paper with a picture and a message; a small piece of plastic for paying",
        "She sent me a card from Rome.",
        "Karte",
        "Translation:",
        false};
    EXPECT_TRUE(mdlPrint::printDicoEntrie(entry));
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().value(0).toStdString();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith(
        "The left margin of 32767 mm lies outside the paper; 104 mm is used instead.\n"
        "The right margin of 4 mm is narrowed to 0 mm so that the text keeps half the paper's width.\n"
        "No printer is installed: the document was saved as "))
        << Messages()[0].toStdString();

    // The column those margins leave holds the whole definition.
    platform::RecordingPrintSurface page;
    const mdlPrint::FittedMargins fitted = mdlPrint::FitMarginsToPaper({32767, 4, 2, 2}, QSizeF(210, 297));
    DictionaryPageLayout::Print(page, entry, fitted.Margins, QDate(2024, 3, 5));
    QStringList printed;
    for (const auto& text : page.Pages().front().texts) printed << text.text;
    const qsizetype from = printed.indexOf("Definition:") + 1;
    const qsizetype to = printed.indexOf("Example:") - 1; // after the empty line that ends the block
    ASSERT_GT(from, 0);
    ASSERT_GT(to, from);
    // Joining the lines and collapsing their spaces undoes the wrapping, so the text must equal
    // the definition word for word.
    EXPECT_EQ(printed.mid(from, to - from).join(u' ').simplified(), entry.Definition);
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

} // namespace

TEST_F(PrintDocuments, AListWhoseLearnersNameCannotBeReadIsNotPrintedAndTheCauseIsTold) {
    // With SQLite's busy timeout set to 0, the held file fails at once instead of waiting.
    fx.Db().OpenRecordset("PRAGMA busy_timeout = 0");
    auto hold = std::make_unique<testsupport::HeldFile>(mdlGlobalConst::LearnersDatabasePath());
    EXPECT_FALSE(mdlPrint::printVocabLists(PrintDocumentsWords(10), 1));
    EXPECT_TRUE(documents.Files().isEmpty());
    // The failure is told as one message: a heading line, a blank line, then the in-use cause
    // naming the learners' database path. No PDF and no error report come with it.
    EXPECT_EQ(Messages(), QStringList{"Your vocabulary list was not printed.\r\n\r\n" +
                                      platform::LearnersFileMessage(platform::DataFault::InUse,
                                                                    mdlGlobalConst::LearnersDatabasePath())});
    EXPECT_TRUE(seams.ErrorReports().isEmpty());

    // Once the file is released, the same call prints.
    hold.reset();
    EXPECT_TRUE(mdlPrint::printVocabLists(PrintDocumentsWords(10), 1));
    EXPECT_FALSE(Pdf("Vocabulary Learning List").isEmpty());
}
