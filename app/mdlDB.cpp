#include "app/mdlDB.h"

#include <QCoreApplication>

#include "app/mdlGlobalConst.h"
#include "navigation/mdlMenu.h"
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

MenuEntryList GetTopMenuEntries(int Index) {
    mdlGlobalConst::EnsureDBOpen();
    platform::Recordset rs = mdlMenu::GetMenuRecordset(QString::number(Index));
    MenuEntryList list;
    list.Count = static_cast<int>(rs.RecordCount());
    list.Entries.reserve(2 * list.Count + 1);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        list.Entries.append(rs.Fields("Caption").Value());
        list.Entries.append(rs.Fields("Submenu").Value());
    }
    list.Entries.append(QVariant());
    return list;
}

void CloseDBAndEnd() {
    try {
        mdlGlobalConst::CloseDB();
    } catch (...) {
    }
    QCoreApplication::exit(0);
}

} // namespace mdlDB
