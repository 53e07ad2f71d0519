#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <future>
#include <memory>
#include <optional>

#include "platform/Database.h"
#include "platform/Settings.h"

class QWidget;

// The steps of the program's start that need no window: connection, current user, install folder,
// screen metrics, sound flag and dictionary language, in that order. The learners' file is checked on a
// thread of its own meanwhile, and joins the connection once the first window is shown: it is read and
// written only after its check.
namespace StartUp {

struct Outcome {
    // Empty when the run can go on; otherwise the one message that explains why the program stops.
    QString Failure;
    // A notice to show once while the run goes on (a settings store that cannot be read or written).
    QString Notice;
};

// What steps 2 to 4 give, the steps that need neither the application nor a window.
struct FirstSteps {
    std::unique_ptr<platform::Database> Data; // step 2: the content file's connection, its tables checked
    QString CurrentUser;                      // step 3
    QString Notice;                           // a settings store that cannot be read or written (step 4)
    // Why the store cannot be written, where the notice tells it.
    std::optional<platform::SettingsNotSaved> SettingsNotSaved;
};

// Steps 2 to 4, in order; raises AppError when step 2 fails. Runs on a thread of its own while the
// application is made: it touches no process-wide value.
FirstSteps RunFirstSteps();

// The learners' file made, checked and brought up to today's layout, or refused (AppError), on
// connections of its own: nothing is written to it before its check. Runs on a thread of its own while the
// application is made and the first window shown: it touches no process-wide value.
void PrepareLearners();

// Steps 2 to 6, steps 2 to 4 being what `firstSteps` (RunFirstSteps, on a thread of its own in the
// program) gives.
Outcome PrepareRun(std::future<FirstSteps>& firstSteps);

// Runs the events of `window`, just shown, until it is exposed and so painted, closed, or `learners` is
// ready; the learner's input and the timers wait meanwhile, for nothing may read the learners' file yet.
void ShowWhilePreparing(QWidget& window, const std::future<void>& learners);

// Step 7, after PrepareRun: the learners' file that `learners` (PrepareLearners) prepared joins the run's
// connection, and the current user's dictionary language is read from it. A failure of either is the run's
// one message.
Outcome JoinLearners(std::future<void>& learners);

// Tells the learner, once, the results of papers that an earlier run could not store (UnstoredResults).
void TellUnstoredResults();

// A write past the process's file-size limit (`ulimit -f`) fails with EFBIG, which the road that writes tells
// as it tells any refused write, instead of ending the process by SIGXFSZ with the learner's work half
// written. The start makes it so before anything is written.
void WritesPastTheSizeLimitFail();

// Whether a graphical display is named to show windows on.
bool HasDisplay();

// The one line that tells the learner that no display could be reached, with where the program looked: the
// variables of `environment` that name a display.
QString NoDisplayMessage(const QProcessEnvironment& environment);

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
