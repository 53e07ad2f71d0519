#include "dictionary/PrintJob.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <optional>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "dictionary/PrintModule.h"
#include "dictionary/PrinterList.h"
#include "platform/AppError.h"
#include "platform/Clock.h"
#include "platform/DataFault.h"
#include "platform/OwnFiles.h"
#include "platform/TempFile.h"

namespace mdlPrint {

namespace {

const QString kNotPrinted = QStringLiteral("The document was not printed: %1");

// One pair of opposite margins across the printable area, and the name of that extent in the notes.
struct Across {
    const char* First;
    const char* Second;
    const char* Extent;
};

QString MarginNote(const char* side, int stored, int used, double extent, const char* extentName) {
    if (stored < 0 || stored > extent) {
        return QStringLiteral("The %1 margin of %2 mm lies outside the paper; %3 mm is used instead.")
            .arg(QLatin1String(side))
            .arg(stored)
            .arg(used);
    }
    return QStringLiteral("The %1 margin of %2 mm is narrowed to %3 mm so that the text keeps half the paper's %4.")
        .arg(QLatin1String(side))
        .arg(stored)
        .arg(used)
        .arg(QLatin1String(extentName));
}

void FitPair(int& first, int& second, double extent, const Across& names, QStringList& notes) {
    const int storedFirst = first;
    const int storedSecond = second;
    first = std::max(first, 0);
    second = std::max(second, 0);
    const int room = std::max(int(std::floor(extent / 2)), 0);
    const long long total = (long long)first + second;
    if (total > room) {
        first = int((long long)first * room / total);
        second = int((long long)second * room / total);
    }
    if (first != storedFirst) notes << MarginNote(names.First, storedFirst, first, extent, names.Extent);
    if (second != storedSecond) notes << MarginNote(names.Second, storedSecond, second, extent, names.Extent);
}

QPageSize PageSizeOf(int paperSize, QStringList& notes) {
    switch (paperSize) {
    case kPaperA4:
        return QPageSize(QPageSize::A4);
    case kPaperUSLetter:
        return QPageSize(QPageSize::Letter);
    default:
        notes << QStringLiteral("The paper size %1 is not known; A4 is used instead.").arg(paperSize);
        return QPageSize(QPageSize::A4);
    }
}

// The document's name as a file name: letters, digits, blanks, "-" and "_" stay, anything else (a path
// separator, a dot) becomes "_", so the file always lands in the folder it is meant for.
QString FileNameBase(const QString& documentName) {
    QString base;
    for (const QChar c : documentName.trimmed()) {
        base += (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_') ? c : QChar(u'_');
    }
    return base.isEmpty() ? QStringLiteral("Tolvane document") : base;
}

// The document's file in folder: its name and the time it was printed, and from the second document of that
// name and time on, its number.
QString PdfPath(const QString& folder, const QString& stem, int number) {
    return folder + u'/' + stem + (number == 1 ? QStringLiteral(".pdf") : QStringLiteral(" (%1).pdf").arg(number));
}

// How many documents of one name and time may be saved, before the folder is taken as one that takes none.
constexpr int kMostOfOneName = 1000;

// The PDF writer's way into its file. The writer does not look at what a write returns, and a nearly
// full disk or a file-size limit takes the first part of a write without an error, so this device counts the
// bytes it is given and the bytes the file took; after the first shortfall it takes nothing more.
class CountedOutput final : public QIODevice {
public:
    explicit CountedOutput(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    qint64 Given() const { return given_; }
    bool TookAll() const { return taken_ == given_; }
    // Why the file took less than it was given: the system's error.
    int Error() const { return error_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        const bool whole = TookAll();
        given_ += length;
        if (!whole) return -1;
        // A write cut short says nothing of why: the write of the rest that follows it fails with the cause.
        for (qint64 left = length; left > 0;) {
            const ssize_t written = ::write(fd_, data + (length - left), std::size_t(left));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                error_ = written < 0 ? errno : EIO;
                return -1;
            }
            taken_ += written;
            left -= written;
        }
        return length;
    }

private:
    int fd_;
    qint64 given_ = 0;
    qint64 taken_ = 0;
    int error_ = 0;
};

// Why a PDF could not be saved, in the words of its cause.
QString NotSaved(const QString& path, long error) {
    return platform::WriteFailedWords("the file " + QDir::toNativeSeparators(path), path, error);
}

} // namespace

FittedMargins FitMarginsToPaper(const PageMargins& Stored, const QSizeF& PrintableMm) {
    FittedMargins fitted{Stored, {}};
    FitPair(fitted.Margins.Left, fitted.Margins.Right, PrintableMm.width(), {"left", "right", "width"}, fitted.Notes);
    FitPair(fitted.Margins.Top, fitted.Margins.Bottom, PrintableMm.height(), {"top", "bottom", "height"}, fitted.Notes);
    return fitted;
}

QString PdfFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

struct PrintJob::Impl {
    QStringList notes;
    std::optional<PrintOutcome> outcome; // set once the job failed to open or has ended
    QString printerName;                 // the printer, or "" when the document goes to PDF
    QString pdfFolder;
    QString pdfStem; // the document's name and time, the first part of its file's name
    int pdfNumber = 1;
    QString pdfPath;
    int pdfError = 0;       // why the PDF could not be saved
    bool pdfSynced = false; // whether the saved PDF's name was synced to the disk
    std::unique_ptr<printing::PrinterDocument> printer;
    std::optional<platform::TempFile> pdfFile;
    std::unique_ptr<CountedOutput> pdfOutput;
    std::unique_ptr<QPdfWriter> pdfWriter;
    QPagedPaintDevice* device = nullptr;
    std::unique_ptr<QPainter> painter;
    QSizeF printable;
    PageMargins margins;

    void Fail(const QString& reason) {
        PrintOutcome failed;
        failed.Message = kNotPrinted.arg(reason);
        outcome = failed;
    }

    void OpenPrinter(const QString& name, const QString& documentName, const QPageSize& pageSize) {
        printerName = name;
        printer = PrintService().Open(name, documentName, pageSize);
        if (!printer) {
            Fail(QStringLiteral("the printer \"%1\" cannot be reached.").arg(name));
            return;
        }
        device = printer->Device();
    }

    void OpenPdf(const QString& documentName, const QPageSize& pageSize) {
        const QString folder = PdfFolder();
        if (folder.isEmpty() || !QDir().mkpath(folder)) {
            Fail(QStringLiteral("no printer is installed and the documents folder %1 cannot be created.")
                     .arg(QDir::toNativeSeparators(folder)));
            return;
        }
        pdfFolder = folder;
        pdfStem = FileNameBase(documentName) + u' ' + platform::Now().toString("yyyy-MM-dd HH-mm-ss");
        pdfPath = PdfPath(folder, pdfStem, pdfNumber);
        // Written without a name and named when whole, under a name no file has: a document never replaces
        // an earlier one, nor a file or a link of the learner's, and a print cut short leaves nothing.
        try {
            pdfFile.emplace(platform::TempFile::Unnamed(folder));
        } catch (const platform::AppError& e) {
            Fail("no printer is installed, and " + NotSaved(pdfPath, e.LastSystemError()));
            return;
        }
        pdfOutput = std::make_unique<CountedOutput>(pdfFile->Handle());
        pdfWriter = std::make_unique<QPdfWriter>(pdfOutput.get());
        pdfWriter->setTitle(documentName);
        pdfWriter->setCreator(QStringLiteral("Tolvane"));
        pdfWriter->setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
        device = pdfWriter.get();
    }

    void Begin(const PageMargins& stored) {
        painter = std::make_unique<QPainter>();
        if (!painter->begin(device)) {
            painter.reset();
            Fail(printerName.isEmpty()
                     ? QStringLiteral("the file %1 cannot be written.").arg(QDir::toNativeSeparators(pdfPath))
                     : QStringLiteral("the printer \"%1\" did not accept it.").arg(printerName));
            return;
        }
        printable = device->pageLayout().paintRect(QPageLayout::Millimeter).size();
        FittedMargins fitted = FitMarginsToPaper(stored, printable);
        margins = fitted.Margins;
        notes += fitted.Notes;
    }

    // Whether the painted document is in the file under its name: every byte the PDF writer produced
    // taken, the file of that size, synced to the disk and then named (its name synced, or pdfSynced false).
    // Otherwise no part of the file stays behind, and pdfError says why.
    bool SavePdf(bool painted) {
        struct stat written {};
        if (!painted || !pdfOutput->TookAll()) {
            pdfError = pdfOutput->Error() != 0 ? pdfOutput->Error() : EIO;
        } else if (::fstat(pdfFile->Handle(), &written) != 0 || written.st_size != pdfOutput->Given()) {
            // Every byte was taken, yet the file holds another count of them: the file system lost some.
            pdfError = EIO;
        } else {
            pdfError = Name();
        }
        pdfFile.reset();
        return pdfError == 0;
    }

    // Gives the whole file the first free name of the document's; 0, or why it could not.
    int Name() {
        for (;; ++pdfNumber) {
            pdfPath = PdfPath(pdfFolder, pdfStem, pdfNumber);
            const platform::TouchOutcome named = pdfFile->Name(platform::OwnFile::PrintedPdf, pdfPath);
            if (named.touched == platform::Touched::Occupied && pdfNumber < kMostOfOneName) continue;
            pdfSynced = named.Done();
            if (named.Done() || named.named) return 0;
            return named.touched == platform::Touched::Failed ? named.error : EEXIST;
        }
    }

    PrintOutcome Finish() {
        const bool painted = painter->end();
        PrintOutcome done;
        if (!printerName.isEmpty()) {
            done.Printed = painted && !printer->Failed();
            done.Message =
                done.Printed
                    ? QString()
                    : kNotPrinted.arg(QStringLiteral("the printer \"%1\" reported an error.").arg(printerName));
        } else {
            done.Printed = SavePdf(painted);
            done.Message = done.Printed ? QStringLiteral("No printer is installed: the document was saved as %1")
                                              .arg(QDir::toNativeSeparators(pdfPath))
                                        : kNotPrinted.arg(NotSaved(pdfPath, pdfError));
            if (done.Printed && !pdfSynced) done.Message += ", but " + platform::NotSyncedWords("the file");
            if (done.Printed) done.PdfPath = pdfPath;
        }
        return done;
    }
};

PrintJob::PrintJob(const QString& DocumentName, int PaperSize) : impl_(std::make_unique<Impl>()) {
    const QPageSize pageSize = PageSizeOf(PaperSize, impl_->notes);
    try {
        const InstalledPrinters printers = Printers();
        if (printers.DeviceNames.isEmpty()) {
            impl_->OpenPdf(DocumentName, pageSize);
        } else {
            const int index = getPrinterIndex();
            impl_->OpenPrinter(printers.DeviceNames.value(index, printers.DeviceNames.first()), DocumentName, pageSize);
        }
    } catch (const platform::AppError& e) {
        // The print service cannot be asked (its module is missing or damaged): the job says so as it says
        // any other reason it did not print.
        impl_->Fail(e.Description());
    }
    if (!impl_->outcome) {
        impl_->Begin({getLeftMargin(), getRightMargin(), getTopMargin(), getBottomMargin()});
    }
}

PrintJob::~PrintJob() {
    if (impl_->outcome || !impl_->painter) return;
    // Dropped before End(): nothing reaches the printer, and the unfinished PDF is thrown away.
    if (impl_->printer) impl_->printer->Abort();
    impl_->painter->end();
}

bool PrintJob::IsOpen() const { return !impl_->outcome; }

QPainter* PrintJob::Painter() const { return IsOpen() ? impl_->painter.get() : nullptr; }

double PrintJob::DotsPerMm() const { return IsOpen() ? impl_->device->logicalDpiX() / 25.4 : 0.0; }

QSizeF PrintJob::PrintableSizeMm() const { return IsOpen() ? impl_->printable : QSizeF(); }

PageMargins PrintJob::Margins() const { return IsOpen() ? impl_->margins : PageMargins{}; }

QRectF PrintJob::PageRectMm() const {
    if (!IsOpen()) return {};
    const PageMargins& m = impl_->margins;
    return QRectF(m.Left, m.Top, impl_->printable.width() - m.Left - m.Right,
                  impl_->printable.height() - m.Top - m.Bottom);
}

bool PrintJob::NewPage() { return IsOpen() && impl_->device->newPage(); }

PrintOutcome PrintJob::End() {
    if (!impl_->outcome) impl_->outcome = impl_->Finish();
    PrintOutcome outcome = *impl_->outcome;
    if (!impl_->notes.isEmpty()) {
        outcome.Message = (impl_->notes + QStringList{outcome.Message}).join(u'\n').trimmed();
    }
    return outcome;
}

} // namespace mdlPrint
