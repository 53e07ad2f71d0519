/*
 * Fakes a print service: Open hands out a FakeDocument that paints onto an in-memory PDF. When
 * that document is destroyed, it counts the pages in the PDF and appends its record to the list it
 * shares with the service. Because the list is shared, a document's record still arrives if the
 * document outlives the service.
 */
#include "support/PrintServiceFake.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <utility>

namespace testsupport {

namespace {

class FakeDocument : public printing::PrinterDocument {
public:
    FakeDocument(PrintServiceFake::Document Opened, const QPageSize& PageSize, bool FailsPartWay,
                 std::shared_ptr<QList<PrintServiceFake::Document>> Documents)
        : document_(std::move(Opened)), failsPartWay_(FailsPartWay), documents_(std::move(Documents)) {
        buffer_.open(QIODevice::WriteOnly);
        // Portrait at the requested size with zero margins, so the whole page can be painted.
        writer_.setPageLayout(QPageLayout(PageSize, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    }
    ~FakeDocument() override {
        const QByteArray pdf = buffer_.data();
        // Each page object reads "/Type /Page" followed by a line end or a space, which leaves out
        // the "/Type /Pages" tree node.
        document_.pages = int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
        // A failing printer reports its error only once at least one page was painted.
        document_.failed = failsPartWay_ && document_.pages > 0;
        documents_->append(document_);
    }
    FakeDocument(const FakeDocument&) = delete;
    FakeDocument& operator=(const FakeDocument&) = delete;

    QPagedPaintDevice* Device() override { return &writer_; }
    // The printer reports its error once the document's painting has ended with pages on it.
    bool Failed() const override { return failsPartWay_ && buffer_.size() > 0; }
    // The document is still recorded on destruction, with its pages counted, and marked aborted.
    void Abort() override { document_.aborted = true; }

private:
    PrintServiceFake::Document document_;
    bool failsPartWay_;
    std::shared_ptr<QList<PrintServiceFake::Document>> documents_;
    QBuffer buffer_;
    // Declared after buffer_, so the buffer exists when the writer is built on it and is destroyed
    // after the writer.
    QPdfWriter writer_{&buffer_};
};

} // namespace

PrintServiceFake::PrintServiceFake(QStringList Printers, Behaviour Takes)
    : printers_(std::move(Printers)), behaviour_(Takes) {}

QStringList PrintServiceFake::PrinterNames() const { return printers_; }

// value(0) gives an empty name when there are no printers.
QString PrintServiceFake::DefaultPrinterName() const { return printers_.value(0); }

std::unique_ptr<printing::PrinterDocument> PrintServiceFake::Open(const QString& Printer, const QString& DocumentName,
                                                                  const QPageSize& PageSize) const {
    // No document for a printer name not in the list, or when the service refuses.
    if (behaviour_ == Behaviour::Refuses || !printers_.contains(Printer)) return nullptr;
    return std::make_unique<FakeDocument>(Document{Printer, DocumentName}, PageSize,
                                          behaviour_ == Behaviour::FailsPartWay, documents_);
}

} // namespace testsupport
