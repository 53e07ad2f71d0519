#include "app/mdlDB.h"

#include <QCoreApplication>

#include "app/mdlGlobalConst.h"
#include "platform/AppError.h"

namespace mdlDB {

bool CheckConnection() {
    if (mdlGlobalConst::gDatabase) {
        try {
            mdlGlobalConst::gDatabase->OpenRecordset("SELECT * FROM Users");
            return true;
        } catch (const platform::AppError&) {
        }
    }
    mdlGlobalConst::EnsureDBOpen();
    return false;
}

void CloseDBAndEnd() {
    try {
        mdlGlobalConst::CloseDB();
    } catch (...) {
    }
    QCoreApplication::exit(0);
}

} // namespace mdlDB
