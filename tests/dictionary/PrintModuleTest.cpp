/*
 * Tests how the print module, a shared library looked up in a folder, gets loaded. The first test
 * hides the machine's print service behind an environment variable and sends one job with no
 * printer. It then checks that the module beside the program was mapped, that the job counts as
 * printed and that exactly one PDF was left in the test's documents folder. The second test puts
 * nothing, a plain text file, or a library without the print service under the module's file name
 * in a fresh folder. It expects LoadPrintModule to throw an AppError that names that file and the
 * reason.
 */
#include "dictionary/PrintModule.h"

#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include "PrintJobTestSupport.h"
#include "app/mdlGlobalConst.h"
#include "dictionary/PrintJob.h"
#include "dictionary/PrinterList.h"
#include "platform/AppError.h"
#include "platform/Settings.h"
#include "support/ScopedDialogSeams.h"

namespace {

// Whether the process has the print module of Folder mapped, without loading it.
bool ModuleMapped(const QString& folder) {
    // RTLD_NOLOAD makes dlopen return a handle only if the library is already in the process, so
    // this check never loads the module itself; dlclose then drops the reference that the check
    // took.
    void* handle = dlopen(QFile::encodeName(folder + "libtvprint.so").constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// The system's print service as a test sees it: one that answers at once with no printer, whatever the
// machine has installed (the print service's clients ask the server this variable names).
class NoPrintServer {
public:
    NoPrintServer() {
        saved_ = qgetenv(kVariable);
        // The socket lies in a folder that was just made, so the print service's clients are
        // pointed at an address that answers with no printer.
        qputenv(kVariable, QFile::encodeName(testsupport::MakeTempDir("cups") + "/no-server.sock"));
    }
    ~NoPrintServer() { qputenv(kVariable, saved_); }
    NoPrintServer(const NoPrintServer&) = delete;
    NoPrintServer& operator=(const NoPrintServer&) = delete;

private:
    static constexpr char kVariable[] = "CUPS_SERVER";
    QByteArray saved_;
};

TEST(PrintModule, APrintWithNoPrinterAsksTheModuleBesideTheProgramAndGoesToAPdf) {
    // Clears any stored printing settings, so a printer chosen in an earlier run cannot steer this
    // job.
    ASSERT_TRUE(platform::DeleteSetting("Kelmor", "TolvaneDemo\\printing"));
    const NoPrintServer noServer;
    const printtest::ScopedDocumentsFolder documents;
    const platform::ScopedDialogSeams seams;

    // Asking for the printer list is what maps the module, and the ModuleMapped check below relies
    // on that.
    EXPECT_TRUE(mdlPrint::Printers().DeviceNames.isEmpty());
    mdlPrint::PrintJob job("Vocabulary Learning List");
    ASSERT_TRUE(job.IsOpen());
    job.Painter()->drawText(QPointF(10, 10), QStringLiteral("apple"));
    const mdlPrint::PrintOutcome outcome = job.End();

    EXPECT_TRUE(ModuleMapped(mdlGlobalConst::AppPath())) << "the list came from the module";
    EXPECT_TRUE(outcome.Printed) << outcome.Message.toStdString();
    ASSERT_EQ(documents.Files().size(), 1);
    QFile pdf(outcome.PdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_TRUE(seams.ErrorReports().empty());
    platform::DeleteSetting("Kelmor", "TolvaneDemo\\printing");
}

TEST(PrintModule, AMissingOrBrokenModuleIsAnErrorNamingItNeverACrash) {
    enum class Placed { Nothing, NotALibrary, LibraryWithoutTheService };
    const struct {
        Placed placed;
        const char* ends;
    } cases[] = {
        {Placed::Nothing, "No such file or directory"},
        {Placed::NotALibrary, ""},
        {Placed::LibraryWithoutTheService, "tolvane_print_service is missing"},
    };
    for (const auto& c : cases) {
        // The enum value, 0 to 2, is printed with any failure in this case.
        SCOPED_TRACE(int(c.placed));
        // Each case gets a fresh folder, so a file placed for one case is never seen by the next;
        // the expected message is the folder joined straight to the library name.
        const QString folder = testsupport::MakeTempDir("module") + "/";
        const QString path = folder + "libtvprint.so";
        if (c.placed == Placed::NotALibrary) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a library\n");
        } else if (c.placed == Placed::LibraryWithoutTheService) {
            // Copies a library built beside the program that lacks the entry point whose absence
            // the expected message names.
            ASSERT_TRUE(QFile::copy(mdlGlobalConst::AppPath() + "libtvnoprintmodule.so", path));
        }
        try {
            mdlPrint::LoadPrintModule(folder);
            // Reached only if LoadPrintModule returned without throwing.
            ADD_FAILURE() << "no error raised";
        } catch (const platform::AppError& error) {
            EXPECT_EQ(error.Number(), platform::Err::ObjectError);
            EXPECT_EQ(error.Source(), "mdlPrint");
            const QString description = error.Description();
            EXPECT_TRUE(description.startsWith("The print library " + path + " cannot be used: "))
                << description.toStdString();
            // Any description ends with the empty string, so for a file that is not a library only
            // the start of the message is checked.
            EXPECT_TRUE(description.endsWith(QLatin1String(c.ends))) << description.toStdString();
        }
    }
}

} // namespace
