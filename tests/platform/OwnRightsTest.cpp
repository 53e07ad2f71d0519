// What refuses the learner's account a file or folder of its own, on each road of this folder that writes one: its own
// rights (made read-only, made so that it cannot be read or opened, or left no right at all), and a settings link
// that leads into a folder that is not there. Each is told as what it is (what it keeps from the file, which one it
// is and what it does not let), with the command that mends it; run as told, by that account, the road goes through.
// Root passes every right, so the cases run as an unprivileged account (AsLearner).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/AppError.h"
#include "platform/DataStore.h"
#include "platform/Settings.h"
#include "platform/TempFile.h"
#include "support/AsLearner.h"
#include "support/TestEnvironment.h"
#include "support/ToldCommand.h"

// Named, so that the build's batches of test files do not mix its helpers with others'.
namespace ownrights {
namespace {

const QString kApp = QStringLiteral("OwnRights");

// Where a road writes: its folder, and the file in it that a road writes into; "" for a road that makes a new one.
struct Place {
    QString folder;
    QString file;
};

// A state the learner put their own file or folder in, and what the learner is told of it.
struct State {
    const char* name;
    bool ofTheFile; // the file's rights, else the folder's
    mode_t mode;
    const char* said;    // after "the folder '<path>'" or "the file '<path>'"
    const char* refuses; // what it keeps from the road's file, before ": " and the cause
};

const State kReadOnlyFolder{"a folder made read-only", false, 0500,
                            "' is yours, but its own rights do not let your account change it.", "cannot be written"};
const State kUnreadableFolder{"a folder that cannot be read", false, 0300,
                              "' is yours, but its own rights do not let your account read it.", "cannot be read"};
const State kClosedFolder{"a folder that can only be changed", false, 0200,
                          "' is yours, but its own rights do not let your account read or open it.", "cannot be read"};
const State kReadOnlyFile{"a file made read-only", true, 0400,
                          "' is yours, but its own rights do not let your account write it.", "cannot be written"};
const State kUnreadableFile{"a file that cannot be read", true, 0200,
                            "' is yours, but its own rights do not let your account read it.", "cannot be read"};
const State kUnreadableRunnableFile{"a file that cannot be read but may be run", true, 0300,
                                    "' is yours, but its own rights do not let your account read it.",
                                    "cannot be read"};
const State kFileWithoutRights{"a file without any right", true, 0000,
                               "' is yours, but its own rights do not let your account read or write it.",
                               "cannot be written"};

// A road that writes: where, one try of it, giving what the learner is told ("" when it went through), and the
// states that refuse it.
struct Road {
    const char* name;
    std::function<Place()> place;
    std::function<QString(const Place&)> write;
    std::vector<State> refusing;
};

const Road kRoads[] = {
    // A save replaces the file, reads the folder's lock and syncs the folder.
    {"a settings save",
     [] {
         const QString folder = platform::SettingsFolder(kApp);
         return Place{folder, folder + '/' + kApp + ".ini"};
     },
     [](const Place&) {
         return platform::SaveSetting(kApp, "TolvaneDemo", "CurrentUser", "Ann")
                    ? QString()
                    : platform::SettingsNotSavedMessage(kApp);
     },
     {kReadOnlyFolder, kUnreadableFolder, kClosedFolder, kReadOnlyFile, kUnreadableFile, kFileWithoutRights}},
    // Where a link leads the file elsewhere, the save still takes its turn on the settings' own folder.
    {"a save of settings a link leads to",
     [] {
         const QString folder = platform::SettingsFolder(kApp + "Linked");
         const QString file = testsupport::MakeTempDir("own-rights-dotfiles") + "/Kelmor.ini";
         EXPECT_TRUE(QDir().mkpath(folder));
         QFile::remove(folder + '/' + kApp + "Linked.ini");
         EXPECT_TRUE(QFile::link(file, folder + '/' + kApp + "Linked.ini"));
         return Place{folder, file};
     },
     [](const Place&) {
         return platform::SaveSetting(kApp + "Linked", "TolvaneDemo", "CurrentUser", "Ann")
                    ? QString()
                    : platform::SettingsNotSavedMessage(kApp + "Linked");
     },
     {kUnreadableFolder}},
    // A file is made in the folder, which need not be read for that.
    {"a file being written",
     [] {
         return Place{testsupport::MakeTempDir("own-rights"), {}};
     },
     [](const Place& place) {
         try {
             platform::TempFile::Unnamed(place.folder).Write("written");
             return QString();
         } catch (const platform::AppError& e) {
             return e.Description();
         }
     },
     {kReadOnlyFolder}},
    // The learners' file is read and written in place, its journal made beside it.
    {"the learners' file prepared",
     [] {
         const QString folder = testsupport::MakeTempDir("own-rights-data");
         return Place{folder, folder + "/learners.sqlite"};
     },
     [](const Place& place) {
         try {
             platform::PrepareLearnersFile(testsupport::ProgramDir() + "/db/tvdb.sqlite", place.file);
             return QString();
         } catch (const platform::AppError& e) {
             return e.Description();
         }
     },
     {kReadOnlyFolder, kClosedFolder, kReadOnlyFile, kUnreadableFile, kUnreadableRunnableFile, kFileWithoutRights}},
};

TEST(OwnRights, TheLearnerIsToldWhichOwnFileOrFolderRefusesAndTheCommandTheRoadThenGoesThroughBy) {
    testsupport::AsLearner([] {
        for (const Road& road : kRoads) {
            for (const State& state : road.refusing) {
                SCOPED_TRACE(std::string(road.name) + ", " + state.name);
                const Place place = road.place();
                // The road's file is there, and then the state is made.
                ASSERT_EQ(road.write(place), "");
                const QString refusing = state.ofTheFile ? place.file : place.folder;
                const QByteArray bytes = QFile::encodeName(refusing);
                ASSERT_EQ(::chmod(bytes.constData(), state.mode), 0);
                const auto restored = qScopeGuard([&] { ::chmod(bytes.constData(), state.ofTheFile ? 0600 : 0700); });

                const QString told = road.write(place);
                EXPECT_TRUE(told.contains((state.ofTheFile ? "the file '" : "the folder '") + refusing + state.said))
                    << told.toStdString();
                EXPECT_TRUE(told.contains(QString(state.refuses) + ": ")) << told.toStdString();
                EXPECT_FALSE(told.contains("Ask the person")) << told.toStdString();
                testsupport::RunToldCommands(told, "chmod");
                EXPECT_EQ(road.write(place), "") << "the command followed, the road goes through";
            }
        }
    });
}

// A settings link the learner made to a place that is not there: into a folder that is missing, which the learner's
// account may make, with the command told; or to a file not there yet, which holds nothing to read, where a save
// makes it.
TEST(OwnRights, ASettingsLinkToAPlaceNotThereIsToldAsWhatItIsAndTheLearnerMendsAMissingFolder) {
    testsupport::AsLearner([] {
        const QString app = kApp + "Nowhere";
        const QString folder = platform::SettingsFolder(app);
        const QString name = folder + '/' + app + ".ini";
        const QString missing = testsupport::MakeTempDir("own-rights-home") + "/no folder 'yet'";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::link(missing + "/Kelmor.ini", name));

        EXPECT_EQ(platform::SettingsStatus(app), platform::SettingsState::LinkToNoFile);
        ASSERT_FALSE(platform::SaveSetting(app, "TolvaneDemo", "CurrentUser", "Ann"));
        const QString told = platform::SettingsNotSavedMessage(app);
        EXPECT_EQ(told, "The settings could not be saved: the settings file '" + name + "' (a link to '" + missing +
                            "/Kelmor.ini') cannot be made: the folder '" + missing +
                            "' is not there. Your account may make it; in a terminal, run:\r\n\r\nmkdir -p '" +
                            QString(missing).replace("'", "'\\''") + "'\r\n\r\nThen try again.");
        const platform::SettingsNotSaved cause = platform::SettingsNotSavedCause(app);
        EXPECT_EQ(cause.refused.refusal, platform::Refusal::MissingFolder);
        testsupport::RunToldCommands(told, "mkdir");
        EXPECT_TRUE(platform::SaveSetting(app, "TolvaneDemo", "CurrentUser", "Ann"))
            << platform::SettingsNotSavedMessage(app).toStdString();
        EXPECT_EQ(platform::GetSetting(app, "TolvaneDemo", "CurrentUser"), "Ann");
        EXPECT_TRUE(QFileInfo(name).isSymLink()) << "the link stays";

        // A link to a file not there yet, in a folder that is: nothing to read, and the save makes the file.
        ASSERT_TRUE(QFile::remove(missing + "/Kelmor.ini"));
        EXPECT_EQ(platform::SettingsStatus(app), platform::SettingsState::LinkToNoFile);
        EXPECT_EQ(platform::SettingsLinkToNoFileMessage(app),
                  "Your Tolvane settings file '" + name + "' is a link to '" + missing +
                      "/Kelmor.ini', where there was no file yet to read the settings from, so Tolvane goes on with "
                      "its default settings and keeps those it saves there. If your settings are in another file, "
                      "make the link lead to that one, then start Tolvane again.");
        EXPECT_TRUE(platform::SaveSetting(app, "TolvaneDemo", "CurrentUser", "Bo"));
        EXPECT_EQ(platform::SettingsStatus(app), platform::SettingsState::Ok);
    });
}

} // namespace
} // namespace ownrights
