/*
 * Supplies the print service. A service installed through SetPrintService takes precedence;
 * otherwise the module file in the program's folder is loaded through LoadedOnce and its exported
 * function is called. The installed pointer lives in one function-local static shared by both
 * calls.
 */
#include "dictionary/PrintModule.h"

#include <QFile>

#include <utility>

#include "app/mdlGlobalConst.h"
#include "platform/LoadedLibrary.h"

namespace mdlPrint {

const printing::PrintService& LoadPrintModule(const QString& Folder) {
    const QByteArray path = QFile::encodeName(Folder + QLatin1String(printing::kPrintModuleFile));
    const platform::RequiredLibrary module(path.constData(), QStringLiteral("mdlPrint"), QStringLiteral("print"));
    printing::PrintServiceFunction service = nullptr;
    // Resolve fills service with the module's exported service function, found by the name
    // kPrintServiceFunction.
    module.Resolve(service, printing::kPrintServiceFunction);
    return *service();
}

namespace {

const printing::PrintService*& Installed() {
    static const printing::PrintService* installed = nullptr;
    return installed;
}

} // namespace

const printing::PrintService& PrintService() {
    if (const printing::PrintService* installed = Installed()) return *installed;
    static platform::LoadedOnce<const printing::PrintService*> service(
        +[] { return &LoadPrintModule(mdlGlobalConst::AppPath()); });
    return *service.Get();
}

const printing::PrintService* SetPrintService(const printing::PrintService* Service) {
    // std::exchange stores the new pointer and returns the one it replaces.
    return std::exchange(Installed(), Service);
}

} // namespace mdlPrint
