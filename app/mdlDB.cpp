#include "app/mdlDB.h"

#include <QCoreApplication>

#include "app/mdlGlobalConst.h"
#include "common/mdlError.h"
#include "platform/AppError.h"

namespace mdlDB {

bool CheckConnection() {
    if (mdlGlobalConst::gDatabase) {
        try {
            mdlGlobalConst::gDatabase->OpenRecordset("SELECT * FROM Users");
            return true;
        } catch (const platform::AppError&) {}
    }
    mdlGlobalConst::EnsureDBOpen();
    return false;
}

void CloseDBAndEnd() {
    // Every write was committed when it was made; a close that fails loses nothing.
    mdlError::IgnoringFailure([] { mdlGlobalConst::CloseDB(); });
    QCoreApplication::exit(0);
}

} // namespace mdlDB
