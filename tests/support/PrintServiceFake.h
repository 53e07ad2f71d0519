#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "printing/PrintService.h"

namespace testsupport {

// A print service with a fixed list of printers, whose printers take documents as the service is told:
// each document is painted on an in-memory PDF writer, and what the printers were handed is kept.
class PrintServiceFake : public printing::PrintService {
public:
    enum class Behaviour {
        Prints,       // a document is printed whole
        FailsPartWay, // the document's pages are painted, then the printer reports an error
        Refuses,      // the service opens no document on the printer
    };

    // One document the service opened, as it ended.
    struct Document {
        QString printer;
        QString name;
        int pages = 0;        // the pages painted on it
        bool failed = false;  // the printer reported an error
        bool aborted = false; // dropped: nothing of it reached the printer
    };

    PrintServiceFake(QStringList Printers, Behaviour Takes);

    QStringList PrinterNames() const override;
    QString DefaultPrinterName() const override;
    std::unique_ptr<printing::PrinterDocument> Open(const QString& Printer, const QString& DocumentName,
                                                    const QPageSize& PageSize) const override;

    // The documents opened so far, each as it ended (a document still open is not among them).
    const QList<Document>& Documents() const { return *documents_; }

private:
    QStringList printers_;
    Behaviour behaviour_;
    std::shared_ptr<QList<Document>> documents_ = std::make_shared<QList<Document>>();
};

} // namespace testsupport
