#include "dictionary/PrintDocuments.h"

#include <QFile>

#include <gtest/gtest.h>

#include "PrintJobTestSupport.h"
#include "dictionary/PrinterList.h"
#include "dictionary/PrintSettings.h"
#include "platform/DialogSeams.h"
#include "platform/Settings.h"
#include "support/ProgramFixture.h"

namespace {

QString SchemaSql() {
    QFile schema(testsupport::SourceDir() + "/data/db/schema.sql");
    EXPECT_TRUE(schema.open(QIODevice::ReadOnly));
    return QString::fromUtf8(schema.readAll());
}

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
    void SetUp() override { ASSERT_TRUE(platform::DeleteSetting("Kelmor", "TolvaneDemo\\printing")); }
    void TearDown() override { platform::DeleteSetting("Kelmor", "TolvaneDemo\\printing"); }

    QStringList Messages() const {
        QStringList texts;
        for (const auto& request : seams.MessageBoxes()) texts << request.message;
        return texts;
    }
    QString Pdf(const QString& startsWith) const {
        for (const QString& file : documents.Files())
            if (file.startsWith(startsWith)) return documents.Path() + "/" + file;
        return {};
    }
    void BlockDocumentsFolder() {
        QFile blocker(documents.Path());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    testsupport::ProgramFixture fx{SchemaSql()};
    mdlPrint::ScopedPrinterList noPrinter{{{}, {}}};
    printtest::ScopedDocumentsFolder documents;
    platform::ScopedDialogSeams seams;
};

TEST_F(PrintDocuments, AListGoesToAPdfOfItsPagesAndSaysWhere) {
    EXPECT_TRUE(mdlPrint::printVocabLists(PrintDocumentsWords(100), 2));
    const QString pdf = Pdf("Vocabulary Learning List");
    ASSERT_FALSE(pdf.isEmpty()) << documents.Files().join(", ").toStdString();
    EXPECT_EQ(PdfPages(pdf), 2);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().front().contains(QFileInfo(pdf).fileName())) << Messages().front().toStdString();
}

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

    EXPECT_FALSE(mdlPrint::printLearningCards(PrintDocumentsWords(10), 1));
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_TRUE(Messages()[1].startsWith("The document was not printed"));

    DictionaryPageLayout::Entry entry{"noun", "apple", "a fruit", "An apple.", "Apfel", "Translation:", false};
    EXPECT_FALSE(mdlPrint::printDicoEntrie(entry));
    EXPECT_EQ(Messages().size(), 3);
}

TEST_F(PrintDocuments, TheDictionaryPageTakesTheStoredPaperSize) {
    DictionaryPageLayout::Entry entry{"noun", "apple", "a fruit", "An apple.", "Apfel", "Translation:", false};
    struct Case {
        int paper;
        const char* mediaBox;
    } cases[] = {{mdlPrint::kPaperA4, "/MediaBox [0 0 595"}, {mdlPrint::kPaperUSLetter, "/MediaBox [0 0 612"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        mdlPrint::setPaperSize(c.paper);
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

} // namespace
