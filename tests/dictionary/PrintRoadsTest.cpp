// Every print job over every way the print service can take it: what the job answers, what the learner is
// told, what reached the printer and what is left in the documents folder.
#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PrintJobTestSupport.h"
#include "dictionary/PrintDocuments.h"
#include "platform/Settings.h"
#include "support/PrintServiceFake.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/ScopedPrintService.h"

namespace {

using testsupport::PrintServiceFake;

const QString kRoadPrinter = QStringLiteral("Office");
const QString kRoadTurnOver = QStringLiteral("Please turn over the page and then click OK to print the reverse side");

mdlPrint::PrintWordList RoadWords(int count) {
    mdlPrint::PrintWordList words;
    for (int i = 0; i < count; ++i) words.push_back({QStringLiteral("word%1").arg(i), QStringLiteral("Wort%1").arg(i)});
    return words;
}

// A print job as the learner starts it, and the documents it hands to the print service in order, with
// their pages; the learner is asked to turn the sheets over between two documents.
struct PrintJobRoad {
    const char* name;
    std::function<bool()> print;
    std::vector<std::pair<QString, int>> documents;
};

const PrintJobRoad kPrintJobRoads[] = {
    {"vocabulary list", [] { return mdlPrint::printVocabLists(RoadWords(100), 2); }, {{"Vocabulary Learning List", 2}}},
    {"learning cards",
     [] { return mdlPrint::printLearningCards(RoadWords(22), 5); },
     {{"Learning Cards front", 2}, {"Learning Cards reverse", 2}}},
    {"dictionary page",
     [] {
         return mdlPrint::printDicoEntrie({"noun", "apple", "a fruit", "An apple.", "Apfel", "Translation:", false});
     },
     {{"Dictionary entry apple", 1}}},
};

// A way the print service takes a document, and what becomes of one document that way.
struct PrinterWay {
    const char* name;
    QStringList printers;
    PrintServiceFake::Behaviour behaviour;
    bool printed; // the job says the document was printed
    QString told; // the beginning of what the learner is told of it; "" for nothing
    bool reachesPrinter;
    bool failsOnPrinter;
    bool leavesPdf; // a PDF of it is left in the documents folder
};

const PrinterWay kPrinterWays[] = {
    {"prints", {kRoadPrinter}, PrintServiceFake::Behaviour::Prints, true, {}, true, false, false},
    {"fails part way",
     {kRoadPrinter},
     PrintServiceFake::Behaviour::FailsPartWay,
     false,
     "The document was not printed: the printer \"Office\" reported an error.",
     true,
     true,
     false},
    {"no printer",
     {},
     PrintServiceFake::Behaviour::Prints,
     true,
     "No printer is installed: the document was saved as ",
     false,
     false,
     true},
    {"refused",
     {kRoadPrinter},
     PrintServiceFake::Behaviour::Refuses,
     false,
     "The document was not printed: the printer \"Office\" cannot be reached.",
     false,
     false,
     false},
};

class PrintRoads : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(platform::DeleteSetting("Kelmor", "TolvaneDemo\\printing")); }
    void TearDown() override { platform::DeleteSetting("Kelmor", "TolvaneDemo\\printing"); }

    testsupport::ProgramFixture fx{testsupport::ContentSchema()};
};

TEST_F(PrintRoads, EachJobTellsWhatBecameOfItsDocumentsAndLeavesOnlyAWholePdf) {
    for (const PrintJobRoad& job : kPrintJobRoads) {
        for (const PrinterWay& way : kPrinterWays) {
            SCOPED_TRACE(std::string(job.name) + ", " + way.name);
            printtest::ScopedDocumentsFolder documents;
            platform::ScopedDialogSeams seams;
            const PrintServiceFake service(way.printers, way.behaviour);
            const mdlPrint::ScopedPrintService use(service);

            // What a job of this way should come to: each document in turn, until one is not printed.
            QStringList told;
            QStringList onPrinter;
            QStringList pdfs;
            bool printed = true;
            for (std::size_t i = 0; i < job.documents.size() && printed; ++i) {
                const auto& [name, pages] = job.documents[i];
                if (i > 0) told << kRoadTurnOver;
                if (!way.told.isEmpty()) told << way.told;
                if (way.reachesPrinter) {
                    onPrinter << QStringLiteral("%1|%2|%3 pages|%4")
                                     .arg(kRoadPrinter, name)
                                     .arg(pages)
                                     .arg(way.failsOnPrinter ? "failed" : "printed");
                }
                if (way.leavesPdf) pdfs << name;
                printed = way.printed;
            }

            EXPECT_EQ(job.print(), printed);
            QStringList messages;
            for (const auto& request : seams.MessageBoxes()) messages << request.message;
            ASSERT_EQ(messages.size(), told.size()) << messages.join("\n").toStdString();
            for (qsizetype i = 0; i < told.size(); ++i) {
                EXPECT_TRUE(messages[i].startsWith(told[i])) << messages[i].toStdString();
            }
            QStringList reached;
            for (const PrintServiceFake::Document& document : service.Documents()) {
                EXPECT_FALSE(document.aborted) << document.name.toStdString();
                reached << QStringLiteral("%1|%2|%3 pages|%4")
                               .arg(document.printer, document.name)
                               .arg(document.pages)
                               .arg(document.failed ? "failed" : "printed");
            }
            EXPECT_EQ(reached, onPrinter);
            const QStringList left = documents.Files();
            ASSERT_EQ(left.size(), pdfs.size()) << left.join(", ").toStdString();
            for (qsizetype i = 0; i < pdfs.size(); ++i) {
                EXPECT_TRUE(left[i].startsWith(pdfs[i]) && left[i].endsWith(".pdf")) << left[i].toStdString();
                EXPECT_TRUE(messages.join("\n").contains(left[i])) << "the learner is told where it went";
            }
            EXPECT_TRUE(seams.ErrorReports().isEmpty());
        }
    }
}

} // namespace
