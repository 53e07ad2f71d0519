#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/FileReplacements.h"
#include "support/ScopedFileSizeLimit.h"

using namespace platform;

namespace {

// The permission bits of path.
mode_t SettingsMode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

QString ConfigHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

QString IniPath(const QString& app) { return ConfigHome() + '/' + app + '/' + app + ".ini"; }

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The names of the files in the application's folder.
QStringList FilesBeside(const QString& app) {
    return QDir(ConfigHome() + '/' + app).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

const QList<SettingValue> kMargins{
    {"TopMargin", "11"}, {"RightMargin", "12"}, {"BottomMargin", "13"}, {"LeftMargin", "14"}};

} // namespace

TEST(Settings, AnyTextRoundTripsAsKeyAndValue) {
    const QStringList texts = {
        "plain",           " leading and trailing ",
        "a=b;c,d",         R"(C:\Program Files\Tolvane\)",
        "α, β and γ",      "line one\nline two",
        "@Variant(int 1)", "50% / 100%",
        "\"quoted\"",      "",
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString key = text.isEmpty() ? QStringLiteral("empty") : text;
        ASSERT_TRUE(SaveSetting("RoundTrip", "Section", key, text));
        EXPECT_EQ(GetSetting("RoundTrip", "Section", key, "default"), text);
    }
    EXPECT_EQ(SettingsStatus("RoundTrip"), SettingsState::Ok);
}

TEST(Settings, BackslashSectionIsANestedGroupOfTheApplicationsFile) {
    ASSERT_TRUE(SaveSetting("Kelmor", "TolvaneDemo", "CurrentUser", "Ann"));
    ASSERT_TRUE(SaveSetting("Kelmor", R"(TolvaneDemo\printing)", "PaperSize", "1"));

    EXPECT_EQ(GetSetting("Kelmor", R"(TolvaneDemo\printing)", "PaperSize", "9"), "1");
    EXPECT_EQ(GetSetting("Kelmor", "TolvaneDemo", "PaperSize", "9"), "9");

    QSettings file(IniPath("Kelmor"), QSettings::IniFormat);
    EXPECT_EQ(file.value("TolvaneDemo/CurrentUser").toString(), "Ann");
    EXPECT_EQ(file.value("TolvaneDemo/printing/PaperSize").toString(), "1");
}

TEST(Settings, SectionsAndKeysMatchWithoutRegardToCase) {
    ASSERT_TRUE(SaveSetting("Casing", R"(TolvaneDemo\printing)", "LeftMargin", "2"));
    EXPECT_EQ(GetSetting("Casing", R"(tolvanedemo\PRINTING)", "leftmargin"), "2");

    ASSERT_TRUE(SaveSetting("Casing", R"(TOLVANEDEMO\Printing)", "LEFTMARGIN", "5"));
    QSettings file(IniPath("Casing"), QSettings::IniFormat);
    EXPECT_EQ(file.childGroups(), QStringList{"TolvaneDemo"});
    EXPECT_EQ(file.value("TolvaneDemo/printing/LeftMargin").toString(), "5");
    EXPECT_EQ(file.allKeys().size(), 1);
}

TEST(Settings, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(GetSetting("NoSuchApp", "TolvaneDemo", "CurrentUser", "DefaultUser"), "DefaultUser");
    ASSERT_TRUE(SaveSetting("Sparse", "TolvaneDemo", "Version", "3"));
    EXPECT_EQ(GetSetting("Sparse", "Other", "Version", "0"), "0");
    EXPECT_EQ(GetSetting("Sparse", "TolvaneDemo", "InstallPath", "0"), "0");
    EXPECT_EQ(GetSetting("Sparse", "TolvaneDemo", "Version"), "3");
}

TEST(Settings, DeleteKeyLeavesItsNeighbours) {
    ASSERT_TRUE(SaveSetting("DeleteKey", "S", "a", "1"));
    ASSERT_TRUE(SaveSetting("DeleteKey", "S", "b", "2"));

    EXPECT_TRUE(DeleteSetting("DeleteKey", "S", "A"));
    EXPECT_TRUE(DeleteSetting("DeleteKey", "S", "never there"));
    EXPECT_TRUE(DeleteSetting("DeleteKey", "S", ""));

    EXPECT_EQ(GetSetting("DeleteKey", "S", "a", "gone"), "gone");
    EXPECT_EQ(GetSetting("DeleteKey", "S", "b"), "2");
}

TEST(Settings, DeleteSectionTakesItsSubsectionsAndLeavesOtherSections) {
    ASSERT_TRUE(SaveSetting("DeleteSection", "TolvaneDemo", "CurrentUser", "Ann"));
    ASSERT_TRUE(SaveSetting("DeleteSection", R"(TolvaneDemo\printing)", "Printer", "-1"));
    ASSERT_TRUE(SaveSetting("DeleteSection", "Other", "Kept", "yes"));

    EXPECT_TRUE(DeleteSetting("DeleteSection", "TolvaneDemo"));
    EXPECT_TRUE(DeleteSetting("DeleteSection", ""));

    EXPECT_EQ(GetSetting("DeleteSection", "TolvaneDemo", "CurrentUser", "gone"), "gone");
    EXPECT_EQ(GetSetting("DeleteSection", R"(TolvaneDemo\printing)", "Printer", "gone"), "gone");
    EXPECT_EQ(GetSetting("DeleteSection", "Other", "Kept"), "yes");
}

TEST(Settings, UnparsableFileGivesDefaultsUntilASaveSetsItAside) {
    const QByteArray garbage = "this is not a settings file\n[TolvaneDemo\nCurrentUser=Mallory\n\x01\x02\x03";
    WriteFile(IniPath("Garbled"), garbage);

    EXPECT_EQ(SettingsStatus("Garbled"), SettingsState::Unreadable);
    EXPECT_EQ(GetSetting("Garbled", "TolvaneDemo", "CurrentUser", "DefaultUser"), "DefaultUser");

    ASSERT_TRUE(SaveSetting("Garbled", "TolvaneDemo", "Version", "2"));
    EXPECT_EQ(SettingsStatus("Garbled"), SettingsState::Ok);
    EXPECT_EQ(GetSetting("Garbled", "TolvaneDemo", "Version"), "2");
    EXPECT_EQ(GetSetting("Garbled", "TolvaneDemo", "CurrentUser", "DefaultUser"), "DefaultUser");

    QFile aside(IniPath("Garbled") + ".unreadable");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), garbage);
}

TEST(Settings, StoreThatCannotBeWrittenFailsTheSaveAndSaysSo) {
    // A plain file where the application's folder belongs: no one, root included, can create the store.
    WriteFile(ConfigHome() + "/Blocked", "not a folder");

    EXPECT_EQ(SettingsStatus("Blocked"), SettingsState::NotWritable);
    EXPECT_FALSE(SaveSetting("Blocked", "TolvaneDemo", "CurrentUser", "Ann"));
    EXPECT_EQ(GetSetting("Blocked", "TolvaneDemo", "CurrentUser", "DefaultUser"), "DefaultUser");
    EXPECT_FALSE(SaveSettings("Blocked", "TolvaneDemo", {{"CurrentUser", "Ann"}, {"Version", "2"}}));
    EXPECT_EQ(SettingsNotSavedMessage("Blocked"),
              "The settings could not be saved: your account is not allowed to change the settings file '" +
                  IniPath("Blocked") +
                  "' or its folder. Ask the person who looks after this computer to give your account the right to "
                  "write there, then try again.");
}

TEST(Settings, SeveralValuesAreSavedInOneWriteOfTheFile) {
    ASSERT_TRUE(SaveSetting("Together", "TolvaneDemo\\printing", "Printer", "Office Laser"));
    testsupport::FileReplacements writes(IniPath("Together"));
    ASSERT_TRUE(SaveSettings("Together", "TolvaneDemo\\printing", {{"Printer", "Hall"}, {"topmargin", "10"}}));
    ASSERT_TRUE(SaveSettings("Together", "TolvaneDemo\\printing", kMargins));
    EXPECT_EQ(writes.Count(), 2);
    EXPECT_EQ(GetSetting("Together", "TolvaneDemo\\printing", "Printer"), "Hall");
    for (const SettingValue& margin : kMargins) {
        EXPECT_EQ(GetSetting("Together", "TolvaneDemo\\printing", margin.key), margin.value);
    }
    QSettings file(IniPath("Together"), QSettings::IniFormat);
    EXPECT_EQ(file.value("TolvaneDemo/printing/topmargin").toString(), "11") << "a key keeps its first spelling";
    EXPECT_EQ(FilesBeside("Together"), QStringList{"Together.ini"});
}

TEST(Settings, ASaveThatFailsOnTheWayKeepsEveryValueAsItWasAndLeavesNothingBeside) {
    ASSERT_TRUE(SaveSettings("Full", "TolvaneDemo\\printing", kMargins));
    const QByteArray before = [] {
        QFile file(IniPath("Full"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    {
        // The disk fills during the save: the new file may not grow past a few bytes.
        const testsupport::ScopedFileSizeLimit limit(16);
        EXPECT_FALSE(SaveSettings("Full", "TolvaneDemo\\printing",
                                  {{"TopMargin", "21"}, {"RightMargin", "22"}, {"BottomMargin", "23"}}));
        EXPECT_FALSE(SaveSetting("Full", "TolvaneDemo\\printing", "PaperSize", "1")) << "the disk is still full";
        EXPECT_EQ(SettingsStatus("Full"), SettingsState::Ok) << "the file is not taken for unreadable";
        EXPECT_EQ(GetSetting("Full", "TolvaneDemo\\printing", "TopMargin"), "11");
    }
    QFile file(IniPath("Full"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(FilesBeside("Full"), QStringList{"Full.ini"});

    // With room again the next save stores its own value and none of those that failed.
    ASSERT_TRUE(SaveSetting("Full", "TolvaneDemo", "CurrentUser", "Ann"));
    for (const SettingValue& margin : kMargins) {
        EXPECT_EQ(GetSetting("Full", "TolvaneDemo\\printing", margin.key), margin.value);
    }
    EXPECT_EQ(GetSetting("Full", "TolvaneDemo\\printing", "PaperSize", "9"), "9");
    EXPECT_EQ(GetSetting("Full", "TolvaneDemo", "CurrentUser"), "Ann");
    EXPECT_EQ(FilesBeside("Full"), QStringList{"Full.ini"});
    EXPECT_EQ(SettingsNotSavedMessage("Full"),
              "The settings could not be saved: the disk that holds the settings file '" + IniPath("Full") +
                  "' may be full. Make room on it (delete files you no longer need), "
                  "then try again.");
}

TEST(Settings, WhatASaveKilledOnTheWayLeftBesideTheFileGoesWithTheNextSave) {
    ASSERT_TRUE(SaveSetting("Killed", "TolvaneDemo", "CurrentUser", "Ann"));
    // A save killed after writing its new file and before putting it in place, while it held the lock.
    WriteFile(IniPath("Killed") + ".AbcdZq", "[TolvaneDemo]\nCurrentUser=Bea\n");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(IniPath("Killed") + ".lock");
        _exit(lock.tryLock(0) ? 0 : 1); // leaves the lock file, as a killed save does
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Files that are not a save's: other lengths, other letters.
    for (const char* kept : {".unreadable", ".backup1", ".Ab3dZ9", ".AbcdZ", ".AbcdZqx", ".Ab-dZq"}) {
        WriteFile(IniPath("Killed") + kept, "kept");
    }
    ASSERT_EQ(FilesBeside("Killed").size(), 9);

    ASSERT_TRUE(SaveSetting("Killed", "TolvaneDemo", "Version", "2"));
    EXPECT_EQ(FilesBeside("Killed"),
              (QStringList{"Killed.ini", "Killed.ini.Ab-dZq", "Killed.ini.Ab3dZ9", "Killed.ini.AbcdZ",
                           "Killed.ini.AbcdZqx", "Killed.ini.backup1", "Killed.ini.unreadable"}));
    EXPECT_EQ(GetSetting("Killed", "TolvaneDemo", "CurrentUser"), "Ann");
    EXPECT_EQ(GetSetting("Killed", "TolvaneDemo", "Version"), "2");
}

TEST(Settings, TheFileAndTheFolderMadeForItAreOpenToTheOwnerOnly) {
    ASSERT_TRUE(SaveSetting("Private", "TolvaneDemo", "CurrentUser", "Ann"));
    EXPECT_EQ(SettingsMode(ConfigHome() + "/Private"), 0700u);
    EXPECT_EQ(SettingsMode(IniPath("Private")), 0600u);

    // A file from before: its wider permissions go at the next save, and the saved file stays private.
    WriteFile(IniPath("Widened"), "[TolvaneDemo]\nCurrentUser=Ann\n");
    ASSERT_EQ(::chmod(QFile::encodeName(IniPath("Widened")).constData(), 0664), 0);
    ASSERT_TRUE(SaveSetting("Widened", "TolvaneDemo", "CurrentUser", "Bea"));
    EXPECT_EQ(SettingsMode(IniPath("Widened")), 0600u);
    EXPECT_EQ(GetSetting("Widened", "TolvaneDemo", "CurrentUser"), "Bea");
}

// Text QSettings would read keys out of, but that no save of ours ever wrote.
TEST(Settings, ContentThatIsNotTextIsUnreadableAndSetAsideOnce) {
    QByteArray randomBytes(600, '\0');
    QRandomGenerator generator(7);
    for (char& byte : randomBytes) byte = char(generator.bounded(256));
    const struct {
        const char* app;
        QByteArray bytes;
    } cases[] = {
        {"NulBytes", QByteArray("[TolvaneDemo]\nCurrentUser=Mallory\n") + QByteArray(4, '\0')},
        {"NotUtf8", "[TolvaneDemo]\nCurrentUser=Mallory\xff\xfe\n"},
        {"ControlBytes", "[TolvaneDemo]\nCurrentUser=Mallory\x1b\x07\n"},
        {"RandomBytes", "[TolvaneDemo]\nCurrentUser=Mallory\n" + randomBytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.app);
        WriteFile(IniPath(c.app), c.bytes);
        EXPECT_EQ(SettingsStatus(c.app), SettingsState::Unreadable);
        EXPECT_EQ(GetSetting(c.app, "TolvaneDemo", "CurrentUser", "DefaultUser"), "DefaultUser");

        ASSERT_TRUE(SaveSetting(c.app, "TolvaneDemo", "InstallPath", "/opt/tolvane"));
        EXPECT_EQ(SettingsStatus(c.app), SettingsState::Ok);
        ASSERT_TRUE(SaveSetting(c.app, "TolvaneDemo", "Version", "2"));
        EXPECT_EQ(SettingsStatus(c.app), SettingsState::Ok);
        EXPECT_EQ(GetSetting(c.app, "TolvaneDemo", "InstallPath"), "/opt/tolvane");
        EXPECT_EQ(GetSetting(c.app, "TolvaneDemo", "Version"), "2");

        QFile aside(IniPath(c.app) + ".unreadable");
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), c.bytes);
    }
}

TEST(Settings, TextWrittenByHandIsReadable) {
    WriteFile(IniPath("ByHand"), "\xef\xbb\xbf[TolvaneDemo]\r\nCurrentUser=Zo\xc3\xab\r\n\tVersion=3\r\n");
    EXPECT_EQ(SettingsStatus("ByHand"), SettingsState::Ok);
    EXPECT_EQ(GetSetting("ByHand", "TolvaneDemo", "CurrentUser"), "Zoë");
    EXPECT_EQ(GetSetting("ByHand", "TolvaneDemo", "Version"), "3");
}
