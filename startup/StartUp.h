#pragma once

#include <QString>

#include <future>
#include <memory>

#include "platform/Database.h"

// The steps of the program's start that need no window: connection, current user, install folder,
// screen metrics, sound flag and dictionary language, in that order.
namespace StartUp {

struct Outcome {
    // Empty when the run can go on; otherwise the one message that explains why the program stops.
    QString Failure;
    // A notice to show once while the run goes on (a settings store that cannot be read or written).
    QString Notice;
};

// What steps 2 to 4 give, the steps that need neither the application nor a window.
struct FirstSteps {
    std::unique_ptr<platform::Database> Data; // step 2: the connection, its content file checked
    QString CurrentUser;                      // step 3
    QString Notice;                           // a settings store that cannot be read or written (step 4)
};

// Steps 2 to 4, in order; raises AppError when step 2 fails. Runs on a thread of its own while the
// application is made: it touches no process-wide value.
FirstSteps RunFirstSteps();

// Steps 2 to 7, steps 2 to 4 being what `firstSteps` (RunFirstSteps, on a thread of its own in the
// program) gives.
Outcome PrepareRun(std::future<FirstSteps>& firstSteps);

// Tells the learner, once, the results of papers that an earlier run could not store (UnstoredResults).
void TellUnstoredResults();

// Whether a graphical display is there to show windows on.
bool HasDisplay();

// The end a signal asks for (the session ends, the terminal goes): a running exam paper is ended as its
// clock would end it, its points stored, then the program ends as its "exit" command ends it.
void EndRun();

// The program's exit code once its event loop has returned loopCode: an end that went as planned still
// fails when the result of a paper of this run could not be stored.
int ExitCode(int loopCode);

} // namespace StartUp

// mdlUser keeps the name its callers know; the rest of it, the learners' accounts, is in app/mdlUser.h and
// app/CurrentUserSetting.h.
namespace mdlUser {

// The entry procedure of the program.
int Main(int argc, char** argv);

} // namespace mdlUser
