// Every file the program names whole: the learners' file a first start builds, a printed PDF, a help page saved
// (a settings save is checked with the settings, a note of a result not stored with the notes, in the exams'
// tests). What it holds reaches the disk before it bears its name, and its name after that, each once: a crash
// leaves the file whole under its name, or leaves nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPointF>

#include <functional>

#include "dictionary/PrintJobTestSupport.h"

#include "app/mdlGlobalConst.h"
#include "dictionary/PrintJob.h"
#include "dictionary/PrinterList.h"
#include "help/cLibrary.h"
#include "help/mResource.h"
#include "platform/DataStore.h"
#include "platform/DiskSync.h"
#include "support/ProgramFixture.h"
#include "support/ScopedPrinterList.h"
#include "support/ScopedSyncRecorder.h"
#include "support/TestEnvironment.h"

namespace {

using platform::Synced;

// A road that names a file whole, and the path it named.
struct NamingRoad {
    const char* name;
    std::function<QString()> write;
};

const NamingRoad kRoads[] = {
    {"the learners' file of a first start",
     [] {
         const QString learners = mdlGlobalConst::LearnersDatabasePath();
         QFile::remove(learners);
         platform::PrepareLearnersFile(mdlGlobalConst::ContentDatabasePath(), learners);
         return learners;
     }},
    {"a printed document",
     [] {
         mdlPrint::PrintJob job("List");
         EXPECT_TRUE(job.IsOpen());
         if (job.IsOpen()) job.Painter()->drawText(QPointF(100, 100), "A word and its meaning");
         const mdlPrint::PrintOutcome printed = job.End();
         EXPECT_TRUE(printed.Printed) << printed.Message.toStdString();
         return printed.PdfPath;
     }},
    {"a help page saved",
     [] {
         cLibrary help;
         help.setFilename(testsupport::ProgramDir() + "/tvHlpDemo.dll");
         const QString path = testsupport::MakeTempDir("help-page") + "/HLP0001.tmp";
         mResource::ExtractResource(help.hModule(), "29", "HELPFILE", path);
         return path;
     }},
};

TEST(Syncs, EveryFileNamedWholeIsSyncedBeforeItIsNamedAndItsNameAfterEachOnce) {
    const testsupport::ProgramFixture fx({}, false);
    printtest::ScopedDocumentsFolder documents;
    const mdlPrint::ScopedPrinterList noPrinter({{}, {}});
    for (const NamingRoad& road : kRoads) {
        SCOPED_TRACE(road.name);
        const testsupport::ScopedSyncRecorder syncs;
        const QString named = road.write();
        ASSERT_TRUE(QFileInfo::exists(named)) << named.toStdString();
        EXPECT_TRUE(syncs.SyncedBeforeNamed(named));
        EXPECT_EQ(syncs.CountOf(named, Synced::FileData), 1);
        EXPECT_EQ(syncs.CountOf(QFileInfo(named).absolutePath(), Synced::FolderNames), 1);
    }
}

} // namespace
