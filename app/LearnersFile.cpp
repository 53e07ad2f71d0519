/*
 * Supplies the learners' file path to the platform messages that word a failure on it.
 */
#include "app/LearnersFile.h"

#include "app/mdlGlobalConst.h"

namespace LearnersFile {

QString Told(platform::DataFault fault) {
    return platform::LearnersFileMessage(fault, mdlGlobalConst::LearnersDatabasePath());
}

QString Trouble(const platform::AppError& e) {
    return platform::DataFileMessage(e, mdlGlobalConst::LearnersDatabasePath());
}

} // namespace LearnersFile
