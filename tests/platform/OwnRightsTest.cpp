// A file or folder of the learner's own whose own rights refuse the learner's account (made read-only, or made so
// that it cannot be read), on each road of this folder that writes one: told as which one it is and what it does
// not let, with the command that gives the right back; run as told, by this account, the road goes through. Root
// passes every right, so these states are met only by an unprivileged account (tests/unprivileged/run.sh).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/AppError.h"
#include "platform/Settings.h"
#include "platform/TempFile.h"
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
    const char* said; // after "the folder '<path>'" or "the file '<path>'"
};

const State kReadOnlyFolder{"a folder made read-only", false, 0500,
                            "' is yours, but its own rights do not let your account change it."};
const State kUnreadableFolder{"a folder that cannot be read", false, 0300,
                              "' is yours, but its own rights do not let your account read it."};
const State kReadOnlyFile{"a file made read-only", true, 0400,
                          "' is yours, but its own rights do not let your account write it."};
const State kUnreadableFile{"a file that cannot be read", true, 0200,
                            "' is yours, but its own rights do not let your account read it."};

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
     {kReadOnlyFolder, kUnreadableFolder, kReadOnlyFile, kUnreadableFile}},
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
};

TEST(OwnRights, TheLearnerIsToldWhichOwnFileOrFolderRefusesAndTheCommandTheRoadThenGoesThroughBy) {
    if (::geteuid() == 0) GTEST_SKIP() << "the rights of a file refuse root nothing";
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
            EXPECT_FALSE(told.contains("Ask the person")) << told.toStdString();
            testsupport::RunToldCommands(told, "chmod");
            EXPECT_EQ(road.write(place), "") << "the command followed, the road goes through";
        }
    }
}

} // namespace
} // namespace ownrights
