// A file a road of the learner's wrote whole and named, whose folder the disk then failed to sync: it stands whole
// at its name, and is told as kept, but perhaps not through a loss of power, as a note of a result is told.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

#include "PrintJobTestSupport.h"
#include "dictionary/PrintJob.h"
#include "dictionary/PrintSettings.h"
#include "dictionary/PrinterList.h"
#include "platform/Settings.h"
#include "platform/TempFile.h"
#include "support/ScopedDialogSeams.h"
#include "support/ScopedFolderSyncFailure.h"
#include "support/ScopedPrinterList.h"

namespace {

// What a road wrote, as it tells it.
struct Written {
    bool kept = false;
    QString told;
    QString path;
    bool whole = false; // the file at path holds what the road wrote
};

} // namespace

TEST(NamedWholeNotSynced, EachRoadTellsItsFileAsWrittenButPerhapsNotLasting) {
    const printtest::ScopedDocumentsFolder documents;
    const mdlPrint::ScopedPrinterList noPrinter{{{}, {}}};
    const platform::ScopedDialogSeams seams;
    const struct {
        const char* name;
        // Makes the road's folder as the road finds it; gives it.
        std::function<QString()> folder;
        std::function<Written()> write;
    } roads[] = {
        {"the print settings",
         [] {
             EXPECT_EQ(mdlPrint::setPaperSize(mdlPrint::kPaperA4), "");
             return platform::SettingsFolder("Kelmor");
         },
         [] {
             const QString notSaved = mdlPrint::setPaperSize(mdlPrint::kPaperUSLetter);
             return Written{notSaved.isEmpty(),
                            notSaved.isEmpty() ? platform::SettingsSavedMessage("Kelmor") : notSaved,
                            platform::SettingsFolder("Kelmor") + "/Kelmor.ini",
                            mdlPrint::getPaperSize() == mdlPrint::kPaperUSLetter};
         }},
        {"a printed document",
         [&] {
             EXPECT_TRUE(QDir().mkpath(documents.Path()));
             return documents.Path();
         },
         [] {
             mdlPrint::PrintJob job("List");
             EXPECT_TRUE(job.IsOpen());
             job.Painter()->drawText(QPointF(100, 100), QStringLiteral("a word"));
             const mdlPrint::PrintOutcome outcome = job.End();
             QFile pdf(outcome.PdfPath);
             const bool whole = pdf.open(QIODevice::ReadOnly) && pdf.readAll().trimmed().endsWith("%%EOF");
             return Written{outcome.Printed, outcome.Message, outcome.PdfPath, whole};
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        const QString folder = road.folder();
        Written written;
        {
            const testsupport::ScopedFolderSyncFailure failing(folder);
            written = road.write();
        }
        EXPECT_TRUE(written.kept) << written.told.toStdString();
        EXPECT_TRUE(written.whole);
        EXPECT_TRUE(written.told.contains(written.path)) << written.told.toStdString();
        EXPECT_TRUE(written.told.endsWith(", but " + platform::NotSyncedWords("the file")))
            << written.told.toStdString();
    }
    platform::DeleteSetting("Kelmor", "TolvaneDemo\\printing");
}
