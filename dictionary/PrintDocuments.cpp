/*
 * Builds the three printouts the learner can ask for: each checks that there is something to
 * print, fills its layout's document and hands RunDocument a callback that paints it. RunDocument
 * opens a PrintJob, wraps the job's painter in a print surface whose page breaks call the job's
 * NewPage, lets the callback paint with the margins the job has fitted, ends the job and shows
 * whatever message it returns. Each printout keeps a step number that is passed to the error
 * report if anything throws. The learning cards run two jobs in a fixed order, front then reverse,
 * with a prompt between them.
 */
#include "dictionary/PrintDocuments.h"

#include "app/Forms.h"
#include "app/LearnersFile.h"
#include "app/mdlCommon.h"
#include "app/mdlDictionary.h"
#include "app/mdlUser.h"
#include "common/mdlError.h"
#include "dictionary/LearningCardsLayout.h"
#include "dictionary/PrintJob.h"
#include "dictionary/PrintSettings.h"
#include "dictionary/VocabularyListLayout.h"
#include "platform/Clock.h"
#include "platform/PrintSurfacePainter.h"

namespace mdlPrint {

namespace {

// Lays out one document on the job's pages; returns the number of pages it printed.
using Layout = std::function<int(platform::PrintSurface& Printer, const PageMargins& Margins)>;

// The first entry of Forms::All(), used as the owner of every message box these printouts show.
QWidget* MessageOwner() { return Forms::All().value(0); }

// Opens a job, lays the document out on it and hands it over; tells the learner what the job has to say.
// A failure of the layout drops the job, so nothing of it is printed.
bool RunDocument(const QString& Name, int PaperSize, const Layout& LayOut) {
    PrintJob job(Name, PaperSize);
    if (job.IsOpen()) {
        // The surface exists only while the job is open, and its page-break callback holds the job
        // by reference, so it is scoped inside this block and never outlives the job.
        platform::PainterPrintSurface surface(*job.Painter(), job.DotsPerMm(), job.PrintableSizeMm(),
                                              [&job] { return job.NewPage(); });
        LayOut(surface, job.Margins());
    }
    // End() is called even when the job never opened, so the reason it failed still reaches the
    // learner; in that case Printed comes back false.
    const PrintOutcome outcome = job.End();
    if (!outcome.Message.isEmpty()) mdlCommon::ShowMessage(MessageOwner(), outcome.Message);
    return outcome.Printed;
}

} // namespace

bool printVocabLists(const PrintWordList& List, int MaxPages) {
    // Step 100 covers the preparation and 110 the job itself; the catch block reports whichever
    // was reached last.
    int step = 100;
    try {
        // With one page as the minimum, zero pages means there is nothing to print, so no job is
        // opened and no message is shown.
        if (VocabularyListLayout::PageCount(long(List.size()), 1, MaxPages) == 0) return false;
        VocabularyListLayout::Document doc;
        doc.Words = &List;
        doc.MaxPages = MaxPages;
        // The learner's full name is read through Telling; when Telling answers false, the list is
        // abandoned before any job opens.
        if (!LearnersFile::Telling(MessageOwner(), QStringLiteral("Your vocabulary list was not printed."),
                                   [&doc] { doc.UserFullName = mdlUser::GetUserFullName(); })) {
            return false;
        }
        doc.Language = mdlDictionary::GetDicoLanguage();
        doc.Today = platform::Now().date();
        step = 110;
        return RunDocument(QStringLiteral("Vocabulary Learning List"), kPaperA4,
                           [&](platform::PrintSurface& Printer, const PageMargins& Margins) {
                               // The margins are known only once the job has opened and fitted the
                               // stored ones to the paper, so they are copied into doc here rather
                               // than earlier.
                               doc.Margins = Margins;
                               return VocabularyListLayout::Print(Printer, doc);
                           });
    } catch (...) {
        mdlError::ReportError(QStringLiteral("Tolvane.mdlPrint.printVocabLists"), mdlError::LineDetail(step));
        return false;
    }
}

bool printLearningCards(const PrintWordList& List, int MaxPages) {
    int step = 100;
    try {
        if (LearningCardsLayout::PageCount(long(List.size()), MaxPages) == 0) return false;
        LearningCardsLayout::Document doc;
        doc.Words = &List;
        doc.MaxPages = MaxPages;
        doc.Language = mdlDictionary::GetDicoLanguage();
        // Turns a side's print function into a Layout that copies the job's margins into the
        // shared doc and then prints; doc is captured by reference and outlives both jobs.
        auto side = [&doc](auto print) {
            return [&doc, print](platform::PrintSurface& Printer, const PageMargins& Margins) {
                doc.Margins = Margins;
                return print(Printer, doc);
            };
        };
        step = 110;
        // If the front side fails, the prompt is never shown and the reverse side is never
        // attempted.
        if (!RunDocument(QStringLiteral("Learning Cards front"), kPaperA4, side(&LearningCardsLayout::PrintFront))) {
            return false;
        }
        step = 120;
        // Shown between the two jobs, once the front job has been handed over.
        mdlCommon::ShowMessage(MessageOwner(),
                               QStringLiteral("Please turn over the page and then click OK to print the reverse side"));
        step = 130;
        // The answer is the reverse job's result, so true means both sides printed.
        return RunDocument(QStringLiteral("Learning Cards reverse"), kPaperA4,
                           side(&LearningCardsLayout::PrintReverse));
    } catch (...) {
        mdlError::ReportError(QStringLiteral("Tolvane.mdlPrint.printLearningCards"), mdlError::LineDetail(step));
        return false;
    }
}

bool printDicoEntrie(const DictionaryPageLayout::Entry& Entry) {
    try {
        const QDate today = platform::Now().date();
        // Takes the paper size from the settings and checks no page count; the date is read once,
        // before the job opens.
        return RunDocument(QStringLiteral("Dictionary entry ") + Entry.Word, getPaperSize(),
                           [&](platform::PrintSurface& Printer, const PageMargins& Margins) {
                               return DictionaryPageLayout::Print(Printer, Entry, Margins, today);
                           });
    } catch (...) {
        mdlError::ReportError(QStringLiteral("Tolvane.mdlPrint.printDicoEntrie"), mdlError::LineDetail(100));
        return false;
    }
}

} // namespace mdlPrint
