#pragma once

#include <QString>

#include <utility>

#include "app/mdlCommon.h"
#include "platform/AppError.h"
#include "platform/DataFault.h"

class QWidget;

// What the learner is told when the learners' file fails them: what failed and what to do, in plain words
// with the file's path. The statement and the engine's message go no further than the error report.
namespace LearnersFile {

// The learner's words for a failure of the kind fault.
QString Told(platform::DataFault fault);

// The learner's words for e when it is a failure of a data file itself, one the learner can act on (in use by
// another program, disk full, not writable, damaged), told by the file that failed: a step on the learners'
// file may read the program's content file too; empty for any other failure.
QString Trouble(const platform::AppError& e);

// Runs step, which works on the learners' file. A failure of the file itself is told to the learner over
// owner, after `failed` (what did not happen, as "Could not delete user Ann") when that is given, and the
// step counts as not done (false); any other failure goes on to the caller.
template <class Step>
bool Telling(QWidget* owner, const QString& failed, Step&& step) {
    try {
        step();
        return true;
    } catch (const platform::AppError& e) {
        const QString trouble = Trouble(e);
        if (trouble.isEmpty()) throw;
        mdlCommon::ShowMessage(owner, failed.isEmpty() ? trouble : failed + QStringLiteral("\r\n\r\n") + trouble);
        return false;
    }
}

template <class Step>
bool Telling(QWidget* owner, Step&& step) {
    return Telling(owner, QString(), std::forward<Step>(step));
}

} // namespace LearnersFile
