#include "dictionary/PrintModule.h"

#include <QFile>

#include "app/mdlGlobalConst.h"
#include "platform/LoadedLibrary.h"

namespace mdlPrint {

const printing::PrintService& LoadPrintModule(const QString& Folder) {
    const QByteArray path = QFile::encodeName(Folder + QLatin1String(printing::kPrintModuleFile));
    const platform::RequiredLibrary module(path.constData(), QStringLiteral("mdlPrint"), QStringLiteral("print"));
    printing::PrintServiceFunction service = nullptr;
    module.Resolve(service, printing::kPrintServiceFunction);
    return *service();
}

const printing::PrintService& PrintService() {
    static platform::LoadedOnce<const printing::PrintService*> service(
        +[] { return &LoadPrintModule(mdlGlobalConst::AppPath()); });
    return *service.Get();
}

} // namespace mdlPrint
