#pragma once

// The ways the learners' file can fail a write, for the tests of the roads that write to it.

#include <QString>

#include <functional>
#include <memory>

#include "app/mdlGlobalConst.h"
#include "platform/DataFault.h"
#include "support/HeldFile.h"
#include "support/ProgramFixture.h"

namespace examtest {

// Each fault is made as it happens to a learner: another program in the middle of a write, no room left, a
// file that may only be read. make starts it and gives what ends it; a connection closed meanwhile took
// its own limits with it.
struct FileFault {
    const char* name;
    platform::DataFault fault;
    std::function<std::function<void()>(testsupport::ProgramFixture&)> make;
};

inline const FileFault kFileFaults[] = {
    {"held by another program", platform::DataFault::InUse,
     [](testsupport::ProgramFixture&) {
         auto hold = std::make_shared<testsupport::HeldFile>(mdlGlobalConst::LearnersDatabasePath());
         return [hold] { hold->Release(); };
     }},
    {"disk full", platform::DataFault::DiskFull,
     [](testsupport::ProgramFixture& fx) {
         // The file may not grow, and the learner's long name needs pages of its own.
         fx.Db().Execute("UPDATE Users SET FirstName = ? WHERE Username = 'anna'", {QString(10000, u'A')});
         fx.Db().OpenRecordset("PRAGMA learners.max_page_count = 1");
         return [] {
             if (mdlGlobalConst::gDatabase) {
                 mdlGlobalConst::gDatabase->OpenRecordset("PRAGMA learners.max_page_count = 1073741823");
             }
         };
     }},
    {"may only be read", platform::DataFault::NotWritable,
     [](testsupport::ProgramFixture& fx) {
         fx.Db().OpenRecordset("PRAGMA query_only = 1");
         return [] {
             if (mdlGlobalConst::gDatabase) mdlGlobalConst::gDatabase->OpenRecordset("PRAGMA query_only = 0");
         };
     }},
};

} // namespace examtest
