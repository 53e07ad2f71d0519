// Every road of the program that reads or writes the learners' file, walked as a learner walks it while
// the file fails them in each way it can: another program holding it (for everything, or for writing
// only), a file that may only be read, a full disk, a system that refuses its writes (a file locked against
// changes, a disk that may only be read, a file or folder the account may not write). The learner is told the cause in
// plain words with the file's path, the file stays as it was, nothing claims success, the program runs on, and the same
// road works once the file is free again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "dictionary/PrintJobTestSupport.h"
#include "exams/ExamFixture.h"

#include "app/frmChangePassword.h"
#include "app/frmModifyUser.h"
#include "app/frmNewUser.h"
#include "app/mdlUser.h"
#include "controls/UcButton.h"
#include "controls/UcGanzesc.h"
#include "controls/UcRadioButton.h"
#include "controls/UcSearchHeader.h"
#include "controls/UcTextField.h"
#include "dictionary/PrintDocuments.h"
#include "dictionary/PrinterList.h"
#include "dictionary/frmDictionary.h"
#include "navigation/MenuClicks.h"
#include "navigation/PasswordTries.h"
#include "navigation/frmMain.h"
#include "navigation/frmPassword.h"
#include "platform/DataFault.h"
#include "support/HeldFile.h"
#include "support/ScopedFullDisk.h"
#include "support/ScopedImmutable.h"
#include "support/ScopedPrinterList.h"
#include "support/ScopedRefusedWrites.h"
#include "support/TestEnvironment.h"

namespace {

using mdlGlobalConst::gCurrentUser;

void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(40, 12)); }

// Words of the statement or the engine, never of what the learner is told.
bool SpeaksSql(const QString& text) {
    for (const char* inner : {"SELECT", "INSERT", "UPDATE", "DELETE", "FROM", "Users", "ExamResults", "= ?",
                              "database is locked", "disk is full", "readonly", "read-only", "SQL"}) {
        if (text.contains(QLatin1String(inner))) return true;
    }
    return false;
}

class Roads;

enum class Reach { Reads, Writes };

struct Road {
    const char* name;
    Reach reach;
    // Walks the road as the learner does.
    std::function<void(Roads&)> walk;
    // Whether what the learner asked for was done.
    std::function<bool(Roads&)> done;
    // What the road says when it is done: never said while the file fails it.
    QString doneSays = {};
    // The statements of the program the road writes with, as the program's source spells them (their first
    // string): every statement that writes the learners' tables is walked by a road.
    QStringList writes = {};
};

struct Fault {
    const char* name;
    platform::DataFault kind;
    // Whether reads fail as well as writes.
    bool failsReads;
    // Makes the fault; what it gives back ends it. Nothing when the fault cannot be made here (a flag only
    // some accounts may set, rights that do not hold for root).
    std::function<std::function<void()>(Roads&)> make;
};

const std::vector<Road>& AllRoads();
const std::vector<Fault>& AllFaults();

class Roads : public examtest::ExamTest, public ::testing::WithParamInterface<std::pair<std::size_t, std::size_t>> {
protected:
    Roads()
        : ExamTest(examtest::ExamContentSql() +
                   "INSERT INTO Dictionary (ID, ENGLISH, TYPE, WDESC, Example, FRENCH) "
                   "VALUES (1, 'bake', 'verb', 'To cook in an oven.', 'We bake bread.', 'cuire');"),
          usualStoreWait_(std::exchange(mdlExams::gPaperRun.storeWaitMs, 0)) {
        // The program would wait for the other program a moment; the test does not.
        fx.Db().OpenRecordset("PRAGMA busy_timeout = 0");
        fx.Db().Execute("UPDATE Users SET DicoPref = 'FRENCH' WHERE Username = 'anna'");
        fx.Db().Execute("INSERT INTO Users (Username, Password, DicoPref) VALUES ('bob', 'none', 'GREEK'), "
                        "('cy', ?, NULL), ('ivy', 'none', 'INTVER')",
                        {mdlUser::StoredPasswordForm("abc")});
        fx.Db().Execute("INSERT INTO ExamResults (Account, Username, ExamNr, Paper3Result) "
                        "VALUES ('anna', 'Anna Berg', 1, 5)");
    }
    ~Roads() override { mdlExams::gPaperRun.storeWaitMs = usualStoreWait_; }

public:
    static ExerciseScreen& Main() { return *MainScreen(); }
    // A click on leaf Button of layer Layer of the main screen, under ParentPath.
    static void Leaf(int Layer, const QString& ParentPath, const QString& Button) {
        ExerciseScreen& main = Main();
        main.mnTV(Layer)->setParentMenu(ParentPath);
        mdlMenu::MenuClick(&main, Layer, 0, Button, false, 0, 0);
    }
    long Rows(const QString& sql) { return fx.Db().OpenRecordset(sql).RecordCount(); }
    QString StoredOf(const QString& column, const QString& user) {
        return fx.Db()
            .OpenRecordset("SELECT " + column + " FROM Users WHERE Username = ?", {user})
            .Fields(column)
            .ToString();
    }
    static QByteArray FileBytes() {
        QFile file(mdlGlobalConst::LearnersDatabasePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList MessagesSince(std::size_t first) const { return Messages().mid(qsizetype(first)); }
    // The dictionary screen, opened anew as the learner opens it, in the language the run reads.
    frmDictionary& OpenDictionary() {
        dictionary_ = std::make_unique<frmDictionary>();
        dictionary_->setPlayer([](const QString&) {});
        dictionary_->Load();
        dictionary_->tmrClear()->stop();
        return *dictionary_;
    }
    frmDictionary& Dictionary() { return *dictionary_; }
    // Whether a document whose name starts with name was printed into the learner's documents.
    bool Printed(const QString& name) const {
        const QStringList files = documents_.Files();
        return std::any_of(files.begin(), files.end(), [&name](const QString& file) { return file.startsWith(name); });
    }

    // What a dialog the road opened showed, when it was shown.
    QString shown;
    bool wasShown = false;
    testsupport::ProgramFixture& Fixture() { return fx; }
    platform::ScopedDialogSeams& Seams() { return seams; }
    qint64 Now() const { return clock.MonotonicMs(); }
    using ExamTest::Messages;

private:
    int usualStoreWait_;
    PasswordTries::Scoped tries_;
    // Pages are printed into documents, never to a printer.
    printtest::ScopedDocumentsFolder documents_;
    mdlPrint::ScopedPrinterList noPrinter_{{{}, {}}};
    std::unique_ptr<frmDictionary> dictionary_;
};

// Runs act on the dialog of class Dialog once it is shown modally, and closes it.
template <class Dialog>
void WhenShown(QObject* context, std::function<void(Dialog&)> act, int attempts = 100) {
    QTimer::singleShot(0, context, [context, act = std::move(act), attempts]() mutable {
        QPointer<Dialog> dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (attempts > 0) WhenShown<Dialog>(context, std::move(act), attempts - 1);
            return;
        }
        act(*dialog);
        if (dialog && dialog->isVisible()) dialog->reject();
    });
}

// The exam results the leaf of that caption shows.
Road ResultsRoad(const char* name, const char* leaf) {
    return {name, Reach::Reads,
            [leaf](Roads& t) {
                gCurrentUser = "anna";
                t.wasShown = false;
                QObject watch;
                WhenShown<frmExamResults>(&watch, [&t](frmExamResults&) { t.wasShown = true; });
                Roads::Leaf(1, "0:exam results", leaf);
            },
            [](Roads& t) { return t.wasShown; }};
}

// Paper 3 of anna's exam, running with no screen, its first part answered for one point; the exam's result
// is stored in the row of storedId, a new row when 0. The learner gives up trying to store it.
// The first string of the statement a paper's end continues its exam's row with.
const QString kContinueTheRow = "UPDATE ExamResults SET Username = ?, ExamDate = CASE WHEN ExamDate IS NULL AND ";

Road PaperStoreRoad(const char* name, qint32 exam, qint32 storedId, qint32 paperNr, QStringList writes) {
    ExamResult earlier;
    earlier.ID = storedId;
    earlier.ExamNr = exam;
    return {name,
            Reach::Writes,
            [earlier, paperNr](Roads& t) {
                gCurrentUser = "anna";
                mdlExams::gPaperRun.paper = std::make_unique<clsPaper>();
                mdlExams::gPaperRun.paper->setExamNr(earlier.ExamNr);
                mdlExams::gPaperRun.paper->setPaperNr(paperNr);
                mdlExams::gPaperRun.result = earlier;
                mdlExams::gExamState = ExamState{true, t.Now(), 60, earlier.ExamNr, paperNr};
                clsQuestion& question = mdlExams::gPaperRun.paper->Parts(1).Questions(0);
                question.InitQuestion(0, "1");
                // The first answer of a multiple-choice paper is B.
                question.setUserAnswer(paperNr == 1 ? "B" : "1");
                t.Seams().AnswerMessageBox(platform::MsgOK);
                t.Seams().AnswerMessageBox(platform::MsgNo);
                t.Seams().AnswerMessageBox(platform::MsgOK);
                testing::internal::CaptureStderr();
                mdlExams::EndPaper(false);
                testing::internal::GetCapturedStderr();
            },
            [exam, paperNr](Roads& t) {
                return t.Rows("SELECT * FROM ExamResults WHERE ExamNr = " + QString::number(exam) + " AND Paper" +
                              QString::number(paperNr) + "Result = 1") == 1;
            },
            {},
            writes};
}

const std::vector<Road>& AllRoads() {
    static const std::vector<Road> roads{
        {"SignIn", Reach::Reads,
         [](Roads&) {
             gCurrentUser = "anna";
             frmMain::setFirstTickDone(false);
             dynamic_cast<frmMain*>(Roads::Main().Window())->tmrClear_Timer();
         },
         [](Roads&) { return gCurrentUser == "anna"; }},
        {"PasswordPrompt", Reach::Reads,
         [](Roads&) {
             gCurrentUser = "anna";
             frmPassword prompt;
             prompt.setCurrUser("cy");
             prompt.show();
             prompt.txtPassword()->setText("abc");
             Click(prompt.cmdOK());
         },
         [](Roads&) { return gCurrentUser == "cy"; }},
        {"NewUser",
         Reach::Writes,
         [](Roads&) {
             frmNewUser dialog(Roads::Main().Window());
             dialog.show();
             dialog.txtUserProperties(0)->setText("zoe");
             dialog.txtUserProperties(2)->setText("Zoe");
             dialog.txtUserProperties(3)->setText("Hart");
             Click(dialog.cmdSave());
         },
         [](Roads& t) { return t.Rows("SELECT * FROM Users WHERE Username = 'zoe'") == 1; },
         "Saved user : zoe",
         {"INSERT INTO Users (Username, Password, FirstName, LastName, DicoPref) VALUES (?, ?, ?, ?, ?)"}},
        {"UserSettingsOpen", Reach::Reads,
         [](Roads& t) {
             gCurrentUser = "anna";
             t.wasShown = false;
             QObject watch;
             WhenShown<frmModifyUser>(&watch, [&t](frmModifyUser& dialog) {
                 t.wasShown = true;
                 t.shown = dialog.SelectedLanguage();
             });
             Roads::Leaf(1, "0:user:current user: anna", "modify settings");
         },
         [](Roads& t) { return t.wasShown && t.shown == "French"; }},
        {"UserSettingsSave",
         Reach::Writes,
         [](Roads&) {
             gCurrentUser = "anna";
             frmModifyUser dialog(Roads::Main().Window());
             if (!dialog.StoredLanguageRead()) return;
             dialog.show();
             Click(dialog.UcLang(5)); // Spanish
             Click(dialog.cmdSave());
         },
         [](Roads& t) { return t.StoredOf("DicoPref", "anna") == "SPANISH"; },
         "Your settings have been saved",
         {"UPDATE Users SET DicoPref = ? WHERE Username = ?"}},
        {"ChangePassword",
         Reach::Writes,
         [](Roads&) {
             gCurrentUser = "anna";
             frmChangePassword dialog(Roads::Main().Window());
             dialog.show();
             dialog.txtUserProperties(1)->setText("pw");
             dialog.txtUserProperties(2)->setText("pw");
             Click(dialog.cmdSave());
         },
         [](Roads& t) { return mdlUser::PasswordMatches(t.StoredOf("Password", "anna"), "pw"); },
         "Password changed for user anna",
         {"UPDATE Users SET Password = ? WHERE Username = ?"}},
        {"DeleteUser",
         Reach::Writes,
         [](Roads& t) {
             gCurrentUser = "bob";
             t.Seams().AnswerMessageBox(platform::MsgYes);
             Roads::Leaf(1, "0:user:current user: bob", "delete user");
         },
         [](Roads& t) { return t.Rows("SELECT * FROM Users WHERE Username = 'bob'") == 0; },
         "User : bob was deleted",
         {"DELETE FROM Users WHERE Username = ?"}},
        {"AccountList", Reach::Reads,
         [](Roads&) {
             ExerciseScreen& main = Roads::Main();
             main.clearMenu();
             main.mnTV(0)->setParentMenu("0:user");
             mdlMenu::MenuClick(&main, 0, 1, "switch user", true, 0, 0);
         },
         [](Roads&) {
             ExerciseScreen& main = Roads::Main();
             return !main.mnTV(1)->isHidden() && navtest::Captions(main, 1).contains("bob");
         }},
        {"SwitchUser", Reach::Reads,
         [](Roads&) {
             gCurrentUser = "anna";
             Roads::Leaf(1, "0:user:switch user", "bob");
         },
         [](Roads&) { return gCurrentUser == "bob" && mdlGlobalConst::gDicoLanguage == "GREEK"; }},
        ResultsRoad("LatestExamResult", "latest exam result"),
        ResultsRoad("AllExamResults", "all exam results"),
        {"PaperStart", Reach::Reads,
         [](Roads& t) {
             t.Seams().AnswerMessageBox(platform::MsgYes);
             Roads::Leaf(2, "3:practice exam 1:Use of English", "part 1");
         },
         [](Roads&) { return mdlExams::GetExamState().IsActive; }},
        // A new exam: no row is continued, and one is added.
        PaperStoreRoad(
            "PaperStore", 2, 0, 3,
            {kContinueTheRow, "INSERT INTO ExamResults (Account, Username, ExamNr, ExamDate, Paper1Result, "}),
        // Anna's exam 1, whose stored row (5 points for paper 3) takes paper 1's points.
        PaperStoreRoad("PaperStoreOfAnExamBegun", 1, 1, 1, {kContinueTheRow}),
        {"DictionaryOpen", Reach::Reads,
         [](Roads& t) {
             gCurrentUser = "anna";
             mdlGlobalConst::gDicoLanguage = "FRENCH";
             t.OpenDictionary();
         },
         [](Roads& t) { return !t.Dictionary().UcDico()->IntVersion(); }},
        {"DictionaryPagePrint", Reach::Reads,
         [](Roads& t) {
             gCurrentUser = "anna";
             mdlGlobalConst::gDicoLanguage = "FRENCH";
             frmDictionary& dictionary = t.OpenDictionary();
             dictionary.ClickRow("bake", 0);
             emit dictionary.header2()->Click(2);
         },
         [](Roads& t) { return t.Printed("Dictionary entry bake"); }, "Printing dictionary page for bake"},
        {"VocabularyListPrint", Reach::Reads,
         [](Roads&) {
             gCurrentUser = "anna";
             mdlPrint::printVocabLists({{"bake", "cuire"}}, 1);
         },
         [](Roads& t) { return t.Printed("Vocabulary Learning List"); }},
        {"TranslationExercises", Reach::Reads,
         [](Roads&) {
             gCurrentUser = "ivy";
             Roads::Leaf(1, "4:exercises", "translation");
         },
         [](Roads& t) {
             return t.Messages().endsWith("You cannot run translation exercises in the international mode.");
         }},
    };
    return roads;
}

// The system refuses every write to the learners' file with error, through whatever handle.
Fault RefusedWrites(const char* name, int error) {
    return {name, platform::DataFault::NotWritable, false, [error](Roads&) {
                auto refused = std::make_shared<std::optional<testsupport::ScopedRefusedWrites>>();
                refused->emplace(mdlGlobalConst::LearnersDatabasePath(), error);
                return [refused] { refused->reset(); };
            }};
}

const std::vector<Fault>& AllFaults() {
    static const std::vector<Fault> faults{
        {"HeldByAnotherProgram", platform::DataFault::InUse, true,
         [](Roads&) {
             auto hold = std::make_shared<testsupport::HeldFile>(mdlGlobalConst::LearnersDatabasePath());
             return [hold] { hold->Release(); };
         }},
        {"HeldForWritingByAnotherProgram", platform::DataFault::InUse, false,
         [](Roads&) {
             auto hold = std::make_shared<testsupport::HeldFile>(mdlGlobalConst::LearnersDatabasePath(),
                                                                 testsupport::HeldFile::Hold::ForWriting);
             return [hold] { hold->Release(); };
         }},
        {"MayOnlyBeRead", platform::DataFault::NotWritable, false,
         [](Roads& t) {
             t.Fixture().Db().OpenRecordset("PRAGMA query_only = 1");
             return [&t] { t.Fixture().Db().OpenRecordset("PRAGMA query_only = 0"); };
         }},
        {"DiskFull", platform::DataFault::DiskFull, false,
         [](Roads&) {
             auto full = std::make_shared<std::optional<testsupport::ScopedFullDisk>>();
             full->emplace();
             return [full] { full->reset(); };
         }},
        // A file another program gave rules of its own that refuse every change of the learners' tables.
        {"RulesOfItsOwnRefuseChanges", platform::DataFault::Damaged, false,
         [](Roads& t) {
             QString rules, drops;
             for (const char* table : {"Users", "ExamResults"}) {
                 for (const char* change : {"INSERT", "UPDATE", "DELETE"}) {
                     const QString rule = QString("Refuse%1%2").arg(change, table);
                     rules += "CREATE TRIGGER learners." + rule + " BEFORE " + change + " ON " + table +
                              " BEGIN SELECT RAISE(ABORT, 'no'); END;";
                     drops += "DROP TRIGGER learners." + rule + ";";
                 }
             }
             t.Fixture().Db().ExecuteScript(rules);
             return [&t, drops] { t.Fixture().Db().ExecuteScript(drops); };
         }},
        RefusedWrites("LockedAgainstChanges", EPERM),
        RefusedWrites("OnADiskThatMayOnlyBeRead", EROFS),
        RefusedWrites("RefusedToTheAccount", EACCES),
        // The same, as the system does it: the file locked against changes after the program opened it.
        {"MadeImmutable", platform::DataFault::NotWritable, false,
         [](Roads&) -> std::function<void()> {
             const QString path = mdlGlobalConst::LearnersDatabasePath();
             if (!testsupport::SetImmutable(path, true)) return {};
             return [path] { testsupport::SetImmutable(path, false); };
         }},
        // Rights only an account other than root meets: the folder may not be written, so no journal can be
        // made beside the file, and the file itself may only be read.
        {"FolderAndFileMayOnlyBeRead", platform::DataFault::NotWritable, false,
         [](Roads&) -> std::function<void()> {
             if (::geteuid() == 0) return {};
             const QByteArray file = QFile::encodeName(mdlGlobalConst::LearnersDatabasePath());
             const QByteArray folder = QFile::encodeName(QFileInfo(mdlGlobalConst::LearnersDatabasePath()).path());
             ::chmod(file.constData(), 0400);
             ::chmod(folder.constData(), 0500);
             return [file, folder] {
                 ::chmod(folder.constData(), 0700);
                 ::chmod(file.constData(), 0600);
             };
         }},
    };
    return faults;
}

// The pairs of a road and a fault that stops it: a fault of writes stops only the roads that write.
std::vector<std::pair<std::size_t, std::size_t>> StoppedRoads() {
    std::vector<std::pair<std::size_t, std::size_t>> cases;
    for (std::size_t r = 0; r < AllRoads().size(); ++r) {
        for (std::size_t f = 0; f < AllFaults().size(); ++f) {
            if (AllFaults()[f].failsReads || AllRoads()[r].reach == Reach::Writes) cases.emplace_back(r, f);
        }
    }
    return cases;
}

TEST_P(Roads, TheCauseIsToldTheFileKeptNothingClaimedAndTheRoadWorksOnceTheFileIsFree) {
    const Road& road = AllRoads()[GetParam().first];
    const Fault& fault = AllFaults()[GetParam().second];
    Main();
    const std::function<void()> end = fault.make(*this);
    if (!end) GTEST_SKIP() << fault.name << " cannot be made for this account or file system";
    // Told as the file and its folder are while the fault lasts.
    const QString told = platform::LearnersFileMessage(fault.kind, mdlGlobalConst::LearnersDatabasePath());
    const QByteArray before = FileBytes();
    road.walk(*this);
    const QStringList said = Messages();
    const QByteArray during = FileBytes();
    end();
    // What was done shows in the file and the program, whether it is still held or not.
    const bool doneWhileFailing = road.done(*this);

    EXPECT_FALSE(doneWhileFailing);
    EXPECT_EQ(during, before) << "the file is left as it was";
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&told](const QString& m) { return m.contains(told); }))
        << said.join("\n").toStdString();
    for (const QString& message : said) {
        EXPECT_FALSE(SpeaksSql(message)) << message.toStdString();
        if (!road.doneSays.isEmpty()) {
            EXPECT_NE(message, road.doneSays);
        }
    }

    // The program ran on: the same road, walked again, does what it is for.
    const std::size_t first = std::size_t(Messages().size());
    road.walk(*this);
    EXPECT_TRUE(road.done(*this)) << MessagesSince(first).join("\n").toStdString();
    for (const QString& message : MessagesSince(first)) EXPECT_FALSE(message.contains(told)) << message.toStdString();
    if (!road.doneSays.isEmpty()) {
        EXPECT_TRUE(MessagesSince(first).contains(road.doneSays));
    }
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

// Another program writing to the file keeps no road that only reads it from its work.
class ReadingRoads : public Roads {};

TEST_F(ReadingRoads, RoadsThatOnlyReadWorkWhileAnotherProgramHoldsTheFileForWriting) {
    const QString told =
        platform::LearnersFileMessage(platform::DataFault::InUse, mdlGlobalConst::LearnersDatabasePath());
    for (const Road& road : AllRoads()) {
        if (road.reach != Reach::Reads) continue;
        SCOPED_TRACE(road.name);
        const std::size_t first = std::size_t(Messages().size());
        testsupport::HeldFile hold(mdlGlobalConst::LearnersDatabasePath(), testsupport::HeldFile::Hold::ForWriting);
        road.walk(*this);
        EXPECT_TRUE(road.done(*this)) << MessagesSince(first).join("\n").toStdString();
        for (const QString& message : MessagesSince(first)) EXPECT_FALSE(message.contains(told));
        hold.Release();
        mdlExams::gExamState = ExamState{};
        mdlExams::gPaperRun.paper.reset();
    }
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

// The folders of the program's subsystems that may write the learners' file on a learner's road. The data
// layer (platform/) builds and brings up the file at the start, whose failures DataStoreTest walks.
const char* const kProgramFolders[] = {"app",   "common", "controls",   "dictionary", "exams",  "exercises",
                                       "games", "help",   "navigation", "printing",   "startup"};

// Statements the program writes with whose failure it does not tell, each with why.
const QStringList kUntoldWrites{
    // A password form made again at sign-in at today's cost: the stored form keeps working, and is made
    // again at the next sign-in.
    "UPDATE Users SET Password = ? WHERE Username = ? AND Password = ?",
};

// The first string of every statement in the program's source that writes the learners' tables.
QStringList ProgramsWritingStatements() {
    static const QRegularExpression statement(
        R"re("((?:INSERT(?: OR \w+)? INTO|REPLACE INTO|UPDATE|DELETE FROM)\s+(?:Users|ExamResults)\b[^"]*)")re");
    QStringList found;
    for (const char* folder : kProgramFolders) {
        QDirIterator files(testsupport::SourceDir() + "/" + folder, {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << qPrintable(file.fileName());
            for (const auto& match : statement.globalMatch(QString::fromUtf8(file.readAll())))
                found << match.captured(1);
        }
    }
    return found;
}

// Every statement of the program that writes the learners' tables is walked by a road of the table, so that
// a new way of writing joins the table by being written; only a write whose failure the program does not
// tell, for a reason named, stays out.
TEST(LearnersFileWrites, EveryStatementThatWritesTheLearnersTablesIsWalkedByARoad) {
    QStringList walked = kUntoldWrites;
    for (const Road& road : AllRoads()) {
        if (road.reach == Reach::Writes) walked += road.writes;
    }
    const QStringList statements = ProgramsWritingStatements();
    EXPECT_FALSE(statements.isEmpty());
    for (const QString& written : statements) {
        EXPECT_TRUE(walked.contains(written)) << "no road writes with: " << written.toStdString();
    }
    for (const QString& road : walked) {
        EXPECT_TRUE(statements.contains(road)) << "the program no longer writes with: " << road.toStdString();
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::pair<std::size_t, std::size_t>>& info) {
    return std::string(AllRoads()[info.param.first].name) + "_" + AllFaults()[info.param.second].name;
}

INSTANTIATE_TEST_SUITE_P(LearnersFile, Roads, ::testing::ValuesIn(StoppedRoads()), CaseName);

} // namespace
