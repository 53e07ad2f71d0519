#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <sys/stat.h>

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
