#include "app/LearnersFile.h"

#include "app/mdlGlobalConst.h"

namespace LearnersFile {

QString Told(platform::DataFault fault) {
    return platform::LearnersFileMessage(fault, mdlGlobalConst::LearnersDatabasePath());
}

QString Trouble(const platform::AppError& e) {
    const platform::DataFault fault = platform::FaultOf(e);
    return fault == platform::DataFault::Other ? QString() : Told(fault);
}

} // namespace LearnersFile
