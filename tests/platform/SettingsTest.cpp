#include "platform/Settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SettingsFiles.h"
#include "platform/DataFault.h"
#include "platform/DiskSync.h"
#include "platform/SettingsText.h"
#include "support/FileReplacements.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/ScopedSyncRecorder.h"
#include "support/TestEnvironment.h"

using namespace platform;
using settingsfiles::Bytes;
using settingsfiles::ValuesIn;
using settingsfiles::WriteFile;

namespace {

// The permission bits of path.
mode_t SettingsMode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

QString ConfigHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

QString IniPath(const QString& app) { return ConfigHome() + '/' + app + '/' + app + ".ini"; }

// The application's folder as a first start finds it: none. A test that looks at every file there starts so,
// whatever ran before it in this process.
void NoFolderYet(const QString& app) { QDir(ConfigHome() + '/' + app).removeRecursively(); }

// The files in the application's folder and in any folder under it, by their path from it.
QStringList FilesBeside(const QString& app) {
    const QDir folder(ConfigHome() + '/' + app);
    QStringList names;
    QDirIterator files(folder.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) names << folder.relativeFilePath(files.next());
    names.sort();
    return names;
}

// Everything in the application's folder, hidden names and folders too.
QStringList EverythingIn(const QString& app) {
    return QDir(ConfigHome() + '/' + app).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

const QList<SettingValue> kMargins{
    {"TopMargin", "11"}, {"RightMargin", "12"}, {"BottomMargin", "13"}, {"LeftMargin", "14"}};

// Enough settings to fill a few blocks of a file.
QList<SettingValue> ManySettings(const QString& value) {
    QList<SettingValue> settings;
    for (int i = 0; i < 40; ++i) settings.append({"Key" + QString::number(i), value + QString::number(i)});
    return settings;
}

// Every kind of save, each changing what the file holds.
struct Save {
    const char* name;
    std::function<bool(const QString& app)> run;
};
const Save kSaves[] = {
    {"one value", [](const QString& app) { return SaveSetting(app, "TolvaneDemo\\printing", "PaperSize", "1"); }},
    {"several values",
     [](const QString& app) {
         return SaveSettings(app, "TolvaneDemo\\printing", {{"TopMargin", "21"}, {"RightMargin", "22"}});
     }},
    {"a long value",
     [](const QString& app) {
         return SaveSettings(app, "TolvaneDemo", ManySettings("a longer value of some length "));
     }},
    {"a key deleted", [](const QString& app) { return DeleteSetting(app, "TolvaneDemo\\printing", "TopMargin"); }},
    {"a section deleted", [](const QString& app) { return DeleteSetting(app, "TolvaneDemo\\printing"); }},
};

// The margins and many more settings of the application, in a file of more than a kilobyte.
void FillSettings(const QString& app) {
    ASSERT_TRUE(SaveSettings(app, "TolvaneDemo\\printing", kMargins));
    ASSERT_TRUE(SaveSettings(app, "TolvaneDemo", ManySettings("a value of some length ")));
}

// The size of the file the save writes over the settings FillSettings made.
qint64 SizeAfter(const Save& save) {
    const QString app = QStringLiteral("Measured");
    FillSettings(app);
    EXPECT_TRUE(save.run(app));
    const qint64 size = QFileInfo(IniPath(app)).size();
    QDir(ConfigHome() + '/' + app).removeRecursively();
    return size;
}

} // namespace

TEST(Settings, AnyTextRoundTripsAsKeyAndValue) {
    const QStringList texts = {
        "plain",
        " leading and trailing ",
        "a=b;c,d",
        R"(C:\Program Files\Tolvane\)",
        "α, β and γ",
        "line one\nline two",
        "@Variant(int 1)",
        "50% / 100%",
        "\"quoted\"",
        "",
        // A name pasted with an invisible mark before it.
        QString(QChar(0xFEFF)) + "Ann",
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString key = text.isEmpty() ? QStringLiteral("empty") : text;
        ASSERT_TRUE(SaveSetting("RoundTrip", "Section", key, text));
        EXPECT_EQ(GetSetting("RoundTrip", "Section", key, "default"), text);
    }
    EXPECT_EQ(SettingsStatus("RoundTrip"), SettingsState::Ok);
}

// Every character of the Basic Multilingual Plane and one beyond it, alone, at the start, at the end and inside
// a text, and after a character written by its code: the written file reads back as written.
TEST(Settings, EveryCharacterAnywhereInAValueReadsBackAsWritten) {
    SettingsValues values;
    QHash<QString, QString> where;
    auto add = [&](const QString& text, const QString& what) {
        const QString key = "Every/k" + QString::number(values.size());
        values.insert(key, text);
        where.insert(key, what);
    };
    for (char32_t code = 1; code < 0x10000; ++code) {
        if (QChar::isSurrogate(code)) continue;
        const QString c = QString(QChar(char16_t(code)));
        const QString name = "U+" + QString::number(code, 16).toUpper().rightJustified(4, '0');
        add(c, name + " alone");
        add(c + "x", name + " first");
        add("x" + c, name + " last");
        add("x" + c + "y", name + " inside");
        add(QString(QChar(1)) + c, name + " after a code");
    }
    add(QString::fromUcs4(U"\U0001F600 smile"), "U+1F600");
    const QString path = testsupport::MakeTempDir("every-character") + "/every.ini";
    WriteFile(path, SettingsText(values));
    const SettingsValues read = ValuesIn(path);
    QStringList different;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        if (read.value(value.key()) != value.value()) different << where.value(value.key());
    }
    different.sort();
    EXPECT_EQ(different, QStringList());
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

TEST(Settings, AFileSetAsideEarlierIsKeptWhenAnotherIsSetAside) {
    const QByteArray first = "first [unreadable\n\x01";
    const QByteArray second = "second [unreadable\n\x02";
    const QByteArray third = "third [unreadable\n\x03";
    QDir(ConfigHome() + "/AsideTwice").removeRecursively();
    for (const QByteArray& garbage : {first, second, third}) {
        WriteFile(IniPath("AsideTwice"), garbage);
        ASSERT_TRUE(SaveSetting("AsideTwice", "TolvaneDemo", "Version", "2"));
    }
    EXPECT_EQ(FilesBeside("AsideTwice"), (QStringList{"AsideTwice.ini", "AsideTwice.ini.unreadable",
                                                      "AsideTwice.ini.unreadable.2", "AsideTwice.ini.unreadable.3"}));
    EXPECT_EQ(Bytes(IniPath("AsideTwice") + ".unreadable"), first);
    EXPECT_EQ(Bytes(IniPath("AsideTwice") + ".unreadable.2"), second);
    EXPECT_EQ(Bytes(IniPath("AsideTwice") + ".unreadable.3"), third);
    EXPECT_EQ(GetSetting("AsideTwice", "TolvaneDemo", "Version"), "2");
}

TEST(Settings, StoreThatCannotBeWrittenFailsTheSaveAndSaysSo) {
    // A plain file where the application's folder belongs: no one, root included, can create the store.
    WriteFile(ConfigHome() + "/Blocked", "not a folder");

    EXPECT_EQ(SettingsStatus("Blocked"), SettingsState::NotWritable);
    EXPECT_FALSE(SaveSetting("Blocked", "TolvaneDemo", "CurrentUser", "Ann"));
    EXPECT_EQ(GetSetting("Blocked", "TolvaneDemo", "CurrentUser", "DefaultUser"), "DefaultUser");
    EXPECT_FALSE(SaveSettings("Blocked", "TolvaneDemo", {{"CurrentUser", "Ann"}, {"Version", "2"}}));
    EXPECT_EQ(SettingsNotSavedMessage("Blocked"), "The settings could not be saved: the settings file '" +
                                                      IniPath("Blocked") +
                                                      "' cannot be written: " + NotWritableWords());
}

namespace {

// The words a save tells where a link at the settings file's name leads to a file it does not replace: why, and
// the command that puts a copy of the file in the link's place.
QString KeptBackWords(const QString& link, const QString& file, const QString& why) {
    return "The settings could not be saved: the settings file '" + link + "' is a link to '" + file + "', " + why +
           ". Tolvane reads the settings from it but does not change it, so changes to the settings are not kept. "
           "To keep them, put a copy of that file in the link's place, with this command:\r\n\r\ninstall -m 600 '" +
           file + "' '" + link + "'";
}

// Runs the command a message ends with in a shell, as the learner pastes it.
bool RunToldCommand(const QString& message) {
    const QString command = message.section("\r\n\r\n", -1);
    return QProcess::execute("/bin/sh", {"-c", command}) == 0;
}

} // namespace

// A link at the settings file's name is the learner's (a dotfile manager makes one), as a link at the settings
// folder is: the settings it leads to are read, whoever's the file is, and the run is the user they name. A save
// replaces the file it leads to, the link staying, where that file is the learner's own to replace; where it is not,
// the file is never changed and the save tells how to keep changes, by a command that works. A link that leads to
// no plain file gives no settings.
TEST(Settings, ALinkAtTheSettingsFileIsReadAndItsFileReplacedOnlyWhereItIsTheLearnersOwn) {
    const QString learners = ConfigHome() + "/dotfiles";
    const QByteArray theirs = "[TolvaneDemo]\nCurrentUser=Alice\n\n[TolvaneDemo\\printing]\nTopMargin=7\n";
    enum class Save { Replaces, KeptBack, InTheWay };
    const bool root = ::geteuid() == 0;
    const QString readOnly = "which the system does not let be changed (it or its folder is read-only)";
    // What the link leads to: the file at `file` under learners, made with the settings where `made`, then changed
    // by `change` (given the file's path).
    enum class Made { Settings, Nothing, Folder };
    const struct {
        const char* name;
        const char* file;
        Made made;
        std::function<void(const QString& file)> change;
        bool read; // its settings are read
        SettingsState state;
        Save save;
        QString why;       // why a save does not replace it
        bool needsLearner; // a mode refuses only an account other than root
        bool needsRoot;    // only root makes a file of another account's
    } links[] = {
        // clang-format off
        {"to the learner's own file", "own/Kelmor.ini", Made::Settings, {},
         true, SettingsState::Ok, Save::Replaces, {}, false, false},
        {"to a file of another name", "named/tolvane.conf", Made::Settings, {},
         true, SettingsState::Ok, Save::Replaces, {}, false, false},
        {"to the learner's own read-only file", "read-only/Kelmor.ini", Made::Settings,
         [](const QString& file) { ::chmod(QFile::encodeName(file).constData(), 0400); },
         true, SettingsState::NotWritable, Save::KeptBack, readOnly, true, false},
        {"to a file in a read-only folder", "locked/Kelmor.ini", Made::Settings,
         [](const QString& file) { ::chmod(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), 0500); },
         true, SettingsState::NotWritable, Save::KeptBack, readOnly, true, false},
        {"to a file of another account's", "theirs/Kelmor.ini", Made::Settings,
         [](const QString& file) { EXPECT_EQ(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0); },
         true, SettingsState::NotWritable, Save::KeptBack, "a file of another account's", false, true},
        {"that leads to no file", "dangling/Kelmor.ini", Made::Nothing, {},
         false, SettingsState::LinkToNoFile, Save::Replaces, {}, false, false},
        {"to a folder", "folder/Kelmor.ini", Made::Folder, {},
         false, SettingsState::Unreadable, Save::InTheWay, {}, false, false},
        // clang-format on
    };
    int n = 0;
    for (const auto& at : links) {
        if ((at.needsLearner && root) || (at.needsRoot && !root)) continue;
        SCOPED_TRACE(std::string("a link ") + at.name);
        const QString app = "LinkedFile" + QString::number(++n);
        NoFolderYet(app);
        ASSERT_TRUE(QDir().mkpath(ConfigHome() + '/' + app));
        const QString file = learners + '/' + at.file;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        if (at.made == Made::Settings) WriteFile(file, theirs);
        if (at.made == Made::Folder) WriteFile(file + "/notes.txt", "the learner's notes");
        if (at.change) at.change(file);
        ASSERT_TRUE(QFile::link(file, IniPath(app)));
        const QByteArray before = Bytes(file);

        EXPECT_EQ(GetSetting(app, "TolvaneDemo", "CurrentUser", "DefaultUser"), at.read ? "Alice" : "DefaultUser");
        EXPECT_EQ(GetSetting(app, "TolvaneDemo\\printing", "TopMargin", "10"), at.read ? "7" : "10");
        EXPECT_EQ(SettingsStatus(app), at.state);
        EXPECT_EQ(Bytes(file), before) << "reading changes nothing";

        EXPECT_EQ(SaveSetting(app, "TolvaneDemo", "Version", "2"), at.save == Save::Replaces);
        EXPECT_EQ(QFileInfo(IniPath(app)).symLinkTarget(), file) << "the link stays";
        EXPECT_EQ(EverythingIn(app), QStringList{app + ".ini"});
        switch (at.save) {
        case Save::Replaces:
            EXPECT_EQ(GetSetting(app, "TolvaneDemo", "Version"), "2");
            EXPECT_EQ(GetSetting(app, "TolvaneDemo", "CurrentUser", "DefaultUser"), at.read ? "Alice" : "DefaultUser");
            EXPECT_EQ(ValuesIn(file).value("TolvaneDemo/Version"), "2") << "the file the link leads to is replaced";
            EXPECT_EQ(SettingsMode(file), 0600u);
            EXPECT_EQ(
                QDir(QFileInfo(file).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList{QFileInfo(file).fileName()});
            break;
        case Save::KeptBack: {
            EXPECT_EQ(Bytes(file), before);
            const QString told = SettingsNotSavedMessage(app);
            EXPECT_EQ(told, KeptBackWords(IniPath(app), file, at.why));
            // The advice followed: a copy of the learner's own in the link's place, which a save replaces.
            EXPECT_TRUE(RunToldCommand(told));
            EXPECT_FALSE(QFileInfo(IniPath(app)).isSymLink());
            EXPECT_EQ(SettingsStatus(app), SettingsState::Ok);
            EXPECT_TRUE(SaveSetting(app, "TolvaneDemo", "Version", "2")) << SettingsNotSavedMessage(app).toStdString();
            EXPECT_EQ(GetSetting(app, "TolvaneDemo", "CurrentUser"), "Alice");
            EXPECT_EQ(Bytes(file), before);
            break;
        }
        case Save::InTheWay:
            EXPECT_EQ(SettingsNotSavedMessage(app),
                      "The settings could not be saved: the settings file '" + IniPath(app) +
                          "' is not a plain file of your account's (a link, a folder, a pipe). It was not made by "
                          "this program, which leaves it as it is. Move it elsewhere or remove it, then try again.");
            EXPECT_EQ(Bytes(file + "/notes.txt"), "the learner's notes");
            break;
        }
    }
    ::chmod(QFile::encodeName(learners + "/locked").constData(), 0700);
    QDir(learners).removeRecursively();
}

// A link to a file of another account's that this account may not read: nothing is read from it, no message says
// it is, and the link removed as the learner is told, the next save keeps settings of their own.
TEST(Settings, ALinkToAFileOfAnotherAccountsThatCannotBeReadIsToldSoAndTheLearnersOwnFollow) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    // The system's own files of another account's that other accounts may not read.
    QString theirs;
    for (const QString& candidate : {QStringLiteral("/etc/shadow"), QStringLiteral("/etc/gshadow")}) {
        if (QFileInfo(candidate).isFile() && !QFileInfo(candidate).isReadable()) theirs = candidate;
    }
    if (theirs.isEmpty()) GTEST_SKIP() << "no file of another account's that this one may not read";
    const QString app = QStringLiteral("LinkedUnreadable");
    NoFolderYet(app);
    ASSERT_TRUE(QDir().mkpath(ConfigHome() + '/' + app));
    ASSERT_TRUE(QFile::link(theirs, IniPath(app)));

    EXPECT_EQ(GetSetting(app, "TolvaneDemo", "CurrentUser", "DefaultUser"), "DefaultUser");
    EXPECT_EQ(SettingsStatus(app), SettingsState::Unreadable);
    EXPECT_FALSE(SaveSetting(app, "TolvaneDemo", "CurrentUser", "Ann"));
    const QString told = SettingsNotSavedMessage(app);
    EXPECT_EQ(told, "The settings could not be saved: the settings file '" + IniPath(app) + "' is a link to '" +
                        theirs +
                        "', a file of another account's that your account may not read. Tolvane neither reads the "
                        "settings from it nor changes it, so changes to the settings are not kept. Ask the person "
                        "who looks after this computer to let your account read it; or, to keep settings of your "
                        "own, remove the link '" +
                        IniPath(app) + "' (the file it leads to stays).");
    ASSERT_TRUE(QFile::remove(IniPath(app)));
    EXPECT_TRUE(QFileInfo::exists(theirs));
    EXPECT_TRUE(SaveSetting(app, "TolvaneDemo", "CurrentUser", "Ann")) << SettingsNotSavedMessage(app).toStdString();
    EXPECT_EQ(GetSetting(app, "TolvaneDemo", "CurrentUser"), "Ann");
    EXPECT_FALSE(QFileInfo(IniPath(app)).isSymLink());
}

// A link at the settings folder is the learner's layout: saves and reads go through it alike.
TEST(Settings, ALinkAtTheSettingsFolderIsReadAndSavedThrough) {
    const QString learners = ConfigHome() + "/learners-layout";
    QDir(learners).removeRecursively();
    const QByteArray theirs = "[TolvaneDemo]\nCurrentUser=Zed\n";
    const QString app = QStringLiteral("LinkedFolder");
    NoFolderYet(app);
    QFile::remove(ConfigHome() + '/' + app);
    WriteFile(learners + '/' + app + '/' + app + ".ini", theirs);
    ASSERT_TRUE(QFile::link(learners + '/' + app, ConfigHome() + '/' + app));

    EXPECT_EQ(GetSetting(app, "TolvaneDemo", "CurrentUser", "DefaultUser"), "Zed");
    EXPECT_EQ(SettingsStatus(app), SettingsState::Ok);
    EXPECT_TRUE(SaveSetting(app, "TolvaneDemo", "Version", "2"));
    EXPECT_EQ(GetSetting(app, "TolvaneDemo", "Version"), "2");
    EXPECT_EQ(ValuesIn(learners + '/' + app + '/' + app + ".ini").value("TolvaneDemo/Version"), "2");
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
    FillSettings("Full");
    const QByteArray before = Bytes(IniPath("Full"));
    ASSERT_GT(before.size(), 1024);
    for (const Save& save : kSaves) {
        // The save meets a limit on the size of the files it writes at any point of it, up to its last byte.
        const qint64 after = SizeAfter(save);
        QList<rlim_t> limits;
        for (qint64 limit = 0; limit < after; limit += after / 16) limits.append(rlim_t(limit));
        limits.append(rlim_t(after - 1));
        for (const rlim_t limit : limits) {
            SCOPED_TRACE(std::string(save.name) + ", room for " + std::to_string(limit) + " bytes");
            {
                const testsupport::ScopedFileSizeLimit sizeLimit(limit);
                EXPECT_FALSE(save.run("Full"));
                EXPECT_FALSE(save.run("Full")) << "the limit is still set";
                EXPECT_EQ(SettingsNotSavedMessage("Full"),
                          "The settings could not be saved: the settings file '" + IniPath("Full") +
                              "' could not be written whole: " + platform::SizeLimitWords());
                EXPECT_EQ(SettingsStatus("Full"), SettingsState::Ok) << "the file is not taken for unreadable";
                EXPECT_EQ(GetSetting("Full", "TolvaneDemo\\printing", "TopMargin"), "11");
            }
            EXPECT_EQ(Bytes(IniPath("Full")), before);
            EXPECT_EQ(FilesBeside("Full"), QStringList{"Full.ini"});
        }
    }

    // With the limit lifted the next save stores its own value and none of those that failed.
    ASSERT_TRUE(SaveSetting("Full", "TolvaneDemo", "CurrentUser", "Ann"));
    for (const SettingValue& margin : kMargins) {
        EXPECT_EQ(GetSetting("Full", "TolvaneDemo\\printing", margin.key), margin.value);
    }
    EXPECT_EQ(GetSetting("Full", "TolvaneDemo\\printing", "PaperSize", "9"), "9");
    EXPECT_EQ(GetSetting("Full", "TolvaneDemo", "Key3"), "a value of some length 3");
    EXPECT_EQ(GetSetting("Full", "TolvaneDemo", "CurrentUser"), "Ann");
    EXPECT_EQ(FilesBeside("Full"), QStringList{"Full.ini"});
}

TEST(Settings, EverySaveIsReadByTheNextRead) {
    // Saves of equal length one after the other, quicker than the file's time changes.
    for (int i = 0; i < 40; ++i) {
        const QString value = QString::number(i % 10);
        ASSERT_TRUE(SaveSetting("Quick", "TolvaneDemo", "Version", value));
        ASSERT_EQ(GetSetting("Quick", "TolvaneDemo", "Version"), value);
        QSettings file(IniPath("Quick"), QSettings::IniFormat);
        ASSERT_EQ(file.value("TolvaneDemo/Version").toString(), value);
    }
}

TEST(Settings, ASaveKilledOnTheWayLeavesTheFileWholeAndOnlyItsOwnLeftoversGoWithTheNextSave) {
    FillSettings("Killed");
    const QByteArray before = Bytes(IniPath("Killed"));
    // Files a learner keeps beside the settings, some named like what a save might leave.
    const QStringList learners = {".backup", ".AbcdZq", ".unreadable", ".lock", ".saving", ".new-Ab3dZ9"};
    for (const QString& name : learners) WriteFile(IniPath("Killed") + name, "the learner's");
    QStringList expected{"Killed.ini"};
    for (const QString& name : learners) expected << "Killed.ini" + name;
    expected.sort();
    ASSERT_EQ(FilesBeside("Killed"), expected);

    for (const Save& save : kSaves) {
        for (const rlim_t limit : {0, 40, 200, 600, 1000}) {
            SCOPED_TRACE(std::string(save.name) + ", killed at byte " + std::to_string(limit));
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // The process is ended by the write that reaches the limit, wherever in the save that is.
                const rlimit noCore{0, 0};
                setrlimit(RLIMIT_CORE, &noCore);
                std::signal(SIGXFSZ, SIG_DFL);
                rlimit size{};
                getrlimit(RLIMIT_FSIZE, &size);
                size.rlim_cur = limit;
                setrlimit(RLIMIT_FSIZE, &size);
                save.run("Killed");
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
            EXPECT_EQ(Bytes(IniPath("Killed")), before);

            ASSERT_TRUE(SaveSetting("Killed", "Other", "Version", "2"));
            EXPECT_EQ(FilesBeside("Killed"), expected);
            for (const QString& name : learners) EXPECT_EQ(Bytes(IniPath("Killed") + name), "the learner's");
            EXPECT_EQ(GetSetting("Killed", "TolvaneDemo", "Key7"), "a value of some length 7");
            ASSERT_TRUE(DeleteSetting("Killed", "Other"));
            ASSERT_EQ(Bytes(IniPath("Killed")), before);
        }
    }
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

// Files written by hand or by another program that QSettings reads: each saves, and keeps every value.
TEST(Settings, AFileReadAsGoodSavesAgainWithEveryValueItHeld) {
    const struct {
        const char* app;
        QByteArray text;
    } cases[] = {
        {"NulInAList", "[TolvaneDemo]\nCurrentUser=Ann\na=\\0,\n"},
        {"NulsAndDigits", "[TolvaneDemo]\na=\\0001\\x41b, \\1012\nb=x\\0\n"},
        {"ListOfStringForms", "[TolvaneDemo]\nlist=@String(a), b\nat=@@home\n"},
        {"GeneralGroups", "[General]\ntop=1\n[%General]\nkey=2\n[general%20x]\nkey=3\n"},
        {"Escapes", "[TolvaneDemo]\nInstallPath=\"C:\\\\Program Files\\\\Tolvane\\\\\"\n"
                    "tabbed=\\ta\\tb\\t\nquoted=\" x; y = z \"\nunicode=Zo\xc3\xab \xf0\x9f\x98\x80\n"},
        {"OtherForms", "[TolvaneDemo]\nbytes=@ByteArray(ab\\xff\\0)\nrect=@Rect(1 2 3 4)\nnone=@Invalid()\n"
                       "one=@Variant(\\0\\0\\0\\xb\\0\\0\\0\\x1\\0\\0\\0\\x2\\0x)\n"},
        {"KeysWithoutAName", "=x\n[TolvaneDemo]\nCurrentUser=Ann\nprinting\\=y\n"},
        {"NestedGroups", "[TolvaneDemo]\nprinting\\PaperSize=1\nprinting\\deeper\\x=y\n[a%2Fb]\nc%2Fd=e\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.app);
        WriteFile(IniPath(c.app), c.text);
        ASSERT_EQ(SettingsStatus(c.app), SettingsState::Ok);
        QHash<QString, QVariant> expected = ValuesIn(IniPath(c.app));
        expected.insert("TolvaneDemo/CurrentUser", "Bea");

        ASSERT_TRUE(SaveSetting(c.app, "TolvaneDemo", "CurrentUser", "Bea"))
            << SettingsNotSavedMessage(c.app).toStdString();
        EXPECT_EQ(ValuesIn(IniPath(c.app)), expected);
        EXPECT_EQ(SettingsSavedMessage(c.app), "");
        EXPECT_EQ(FilesBeside(c.app), QStringList{QString(c.app) + ".ini"});
        ASSERT_TRUE(SaveSetting(c.app, "TolvaneDemo", "CurrentUser", "Cy")) << "and saves again";
    }
}

// A double that is not a number is not equal to itself: no save can show that it kept it.
TEST(Settings, AFileWhoseOwnValuesCannotBeSavedAgainIsSetAsideAndTheLearnerToldWhere) {
    const QByteArray text = "[TolvaneDemo]\nCurrentUser=Ann\nx=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)\n";
    NoFolderYet("NeverSaved");
    WriteFile(IniPath("NeverSaved"), text);
    ASSERT_EQ(SettingsStatus("NeverSaved"), SettingsState::Ok);
    EXPECT_EQ(GetSetting("NeverSaved", "TolvaneDemo", "CurrentUser"), "Ann");

    ASSERT_TRUE(SaveSetting("NeverSaved", "TolvaneDemo", "CurrentUser", "Bea"));
    EXPECT_EQ(Bytes(IniPath("NeverSaved") + ".unreadable"), text);
    EXPECT_EQ(ValuesIn(IniPath("NeverSaved")), (QHash<QString, QVariant>{{"TolvaneDemo/CurrentUser", "Bea"}}));
    EXPECT_EQ(SettingsSavedMessage("NeverSaved"), "The settings file '" + IniPath("NeverSaved") +
                                                      "' held settings that could not be saved again. It was "
                                                      "kept as '" +
                                                      IniPath("NeverSaved") +
                                                      ".unreadable', and new settings were started with this change; "
                                                      "the other settings are back to their first values.");

    ASSERT_TRUE(SaveSetting("NeverSaved", "TolvaneDemo", "Version", "2"));
    EXPECT_EQ(SettingsSavedMessage("NeverSaved"), "") << "a save that kept the file says nothing";
    EXPECT_EQ(FilesBeside("NeverSaved"), (QStringList{"NeverSaved.ini", "NeverSaved.ini.unreadable"}));
}

namespace {

// What is at path itself, a link not followed: its kind and its file.
std::pair<mode_t, ino_t> Identity(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? std::pair{st.st_mode & S_IFMT, st.st_ino}
                                                                  : std::pair{mode_t(0), ino_t(0)};
}

// An earlier version's saving folder beside the settings file.
QString SavingFolder(const QString& app) { return ConfigHome() + '/' + app + "/." + app + ".ini.saving"; }

} // namespace

// At the settings file, something the program did not make: the save fails, names it, and never follows,
// replaces or removes it. At the names an earlier version's saves left (the saving folder, the new file in it),
// it is left as it is, and the save, which works there no more, goes on.
TEST(Settings, WhatIsNotTheProgramsWhereASaveWorksIsNamedAndLeftAsItIs) {
    const QString learners = ConfigHome() + "/learners-own";
    QDir(learners).removeRecursively();
    WriteFile(learners + "/folder/notes.txt", "the learner's notes");
    WriteFile(learners + "/file.txt", "the learner's file");
    const struct {
        const char* name;
        std::function<QString(const QString& app)> at;
        bool aPlainFileIsOurs; // a save's leftover, or a settings file written by hand
        bool inTheWay;         // where a save works
    } places[] = {
        {"an earlier version's saving folder", SavingFolder, false, false},
        {"the new file in it", [&](const QString& app) { return SavingFolder(app) + '/' + app + ".ini"; }, true, false},
        {"the settings file", [](const QString& app) { return IniPath(app); }, true, true},
    };
    const struct {
        const char* name;
        std::function<void(const QString& at)> make;
        // At the settings file a link to a file, or to none, is the learner's, and followed (the test above).
        bool aLinkToAFile;
    } strangers[] = {
        {"a link to a folder", [&](const QString& at) { QFile::link(learners + "/folder", at); }, false},
        {"a link to a file", [&](const QString& at) { QFile::link(learners + "/file.txt", at); }, true},
        {"a dangling link", [&](const QString& at) { QFile::link(learners + "/nothing", at); }, true},
        {"a plain file", [&](const QString& at) { WriteFile(at, "the learner's file"); }, false},
        {"a named pipe", [&](const QString& at) { ::mkfifo(QFile::encodeName(at).constData(), 0600); }, false},
        {"a folder open to others",
         [&](const QString& at) {
             WriteFile(at + "/notes.txt", "the learner's notes");
             ::chmod(QFile::encodeName(at).constData(), 0755);
         },
         false},
    };
    int n = 0;
    for (const auto& place : places) {
        for (const auto& stranger : strangers) {
            if (place.aPlainFileIsOurs && std::string(stranger.name) == "a plain file") continue;
            if (place.inTheWay && stranger.aLinkToAFile) continue;
            SCOPED_TRACE(std::string(stranger.name) + " at " + place.name);
            const QString app = "Stranger" + QString::number(++n);
            NoFolderYet(app);
            ASSERT_TRUE(SaveSetting(app, "TolvaneDemo", "CurrentUser", "Ann"));
            const QString at = place.at(app);
            QFile::remove(at);
            QDir(at).removeRecursively();
            if (at != SavingFolder(app) && at != IniPath(app)) {
                ASSERT_TRUE(QDir().mkpath(SavingFolder(app)));
                ::chmod(QFile::encodeName(SavingFolder(app)).constData(), 0700);
            }
            stranger.make(at);
            const auto identity = Identity(at);
            const QStringList beside = FilesBeside(app);

            EXPECT_EQ(SaveSetting(app, "TolvaneDemo", "CurrentUser", "Bea"), !place.inTheWay);
            if (place.inTheWay) {
                EXPECT_EQ(SettingsNotSavedMessage(app),
                          "The settings could not be saved: the settings file '" + at +
                              "' is not a plain file of your account's (a link, a folder, a pipe). It was not made by "
                              "this program, which leaves it as it is. Move it elsewhere or remove it, then try "
                              "again.");
            }
            EXPECT_EQ(FilesBeside(app), beside);
            EXPECT_EQ(Identity(at), identity);
            // A settings file that is not one is read as none, and never waited on.
            EXPECT_EQ(GetSetting(app, "TolvaneDemo", "CurrentUser", "DefaultUser"),
                      place.inTheWay ? "DefaultUser" : "Bea");
        }
    }
    EXPECT_EQ(Bytes(learners + "/folder/notes.txt"), "the learner's notes");
    EXPECT_EQ(Bytes(learners + "/file.txt"), "the learner's file");
    EXPECT_EQ(QDir(learners + "/folder").entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{"notes.txt"});
}

namespace {

// Holds the system's lock on path (a folder) as another program's save would, until it goes.
class HeldFolder {
public:
    explicit HeldFolder(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        EXPECT_GE(fd_, 0) << path.toStdString();
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~HeldFolder() { Release(); }
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    void Release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

} // namespace

// Another program keeps the settings' folder locked: the save does not wait for it for ever, and says so.
TEST(Settings, AFolderAnotherProgramKeepsLockedFailsTheSaveAndSaysSo) {
    ASSERT_TRUE(SaveSetting("HeldSaving", "TolvaneDemo", "CurrentUser", "Ann"));
    const QByteArray before = Bytes(IniPath("HeldSaving"));
    const QString folder = ConfigHome() + "/HeldSaving";
    HeldFolder held(folder);

    EXPECT_FALSE(SaveSetting("HeldSaving", "TolvaneDemo", "CurrentUser", "Bea"));
    EXPECT_EQ(SettingsNotSavedMessage("HeldSaving"),
              "The settings could not be saved: another program, or another copy of this program, is saving to '" +
                  folder + "' and does not finish. Close it, then try again.");
    EXPECT_EQ(Bytes(IniPath("HeldSaving")), before);

    held.Release();
    EXPECT_TRUE(SaveSetting("HeldSaving", "TolvaneDemo", "CurrentUser", "Bea"));
}

// Another copy's save at work: a save waits for its turn, then saves, and neither leaves anything beside the file.
TEST(Settings, ASaveWaitsForAnotherCopysSaveAndLeavesNothingBeside) {
    NoFolderYet("Waited");
    ASSERT_TRUE(SaveSetting("Waited", "TolvaneDemo", "CurrentUser", "Ann"));
    const QString folder = ConfigHome() + "/Waited";
    HeldFolder held(folder);
    std::future<bool> waiting =
        std::async(std::launch::async, [] { return SaveSetting("Waited", "TolvaneDemo", "CurrentUser", "Bea"); });
    // This save has opened the folder too, and waits for its lock.
    const auto openedTwice = [&folder] {
        int opened = 0;
        for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::AllEntries | QDir::System)) {
            if (fd.symLinkTarget() == folder) ++opened;
        }
        return opened >= 2;
    };
    EXPECT_TRUE(QTest::qWaitFor(openedTwice, 5000));
    EXPECT_EQ(GetSetting("Waited", "TolvaneDemo", "CurrentUser"), "Ann") << "it waits";
    held.Release();

    EXPECT_TRUE(waiting.get()) << SettingsNotSavedMessage("Waited").toStdString();
    EXPECT_EQ(GetSetting("Waited", "TolvaneDemo", "CurrentUser"), "Bea");
    EXPECT_EQ(EverythingIn("Waited"), QStringList{"Waited.ini"});
}

// Saves one after the other, of every kind: none makes a folder, and none leaves anything beside the file.
TEST(Settings, SavesMakeNoFolderAndLeaveNothingBeside) {
    NoFolderYet("NoFolder");
    FillSettings("NoFolder");
    testsupport::FileReplacements folder(IniPath("NoFolder"));
    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        for (const Save& save : kSaves) {
            ASSERT_TRUE(save.run("NoFolder")) << save.name;
            ASSERT_TRUE(SaveSettings("NoFolder", "TolvaneDemo\\printing", kMargins));
        }
    }
    EXPECT_EQ(folder.Count(), kRounds * 2 * int(std::size(kSaves)));
    EXPECT_EQ(folder.FoldersMade(), 0);
    EXPECT_EQ(EverythingIn("NoFolder"), QStringList{"NoFolder.ini"});
}

// The folder an earlier version's saves worked in, left behind empty or with the new file of a save killed in
// it, goes with the next save; one such a save still works in (it holds its lock) is left to it.
TEST(Settings, AnEarlierVersionsSavingFolderGoesWithTheNextSaveUnlessItsSaveIsAtWork) {
    const struct {
        const char* name;
        bool leftover;
        bool atWork;
    } cases[] = {
        {"empty", false, false},
        {"with a killed save's file", true, false},
        {"with its save at work", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NoFolderYet("Earlier");
        ASSERT_TRUE(SaveSetting("Earlier", "TolvaneDemo", "CurrentUser", "Ann"));
        ASSERT_EQ(::mkdir(QFile::encodeName(SavingFolder("Earlier")).constData(), 0700), 0);
        if (c.leftover) WriteFile(SavingFolder("Earlier") + "/Earlier.ini", "[TolvaneDemo]\nCurrentUser=Cy\n");
        std::optional<HeldFolder> atWork;
        if (c.atWork) atWork.emplace(SavingFolder("Earlier"));

        ASSERT_TRUE(SaveSetting("Earlier", "TolvaneDemo", "CurrentUser", "Bea"));
        EXPECT_EQ(GetSetting("Earlier", "TolvaneDemo", "CurrentUser"), "Bea");
        EXPECT_EQ(EverythingIn("Earlier"),
                  c.atWork ? QStringList({".Earlier.ini.saving", "Earlier.ini"}) : QStringList{"Earlier.ini"});
    }
}

// The new file reaches the disk whole before it bears the settings file's name, and that name after it, each
// once, in every kind of save: a crash leaves the old file or the new one, whole.
TEST(Settings, ASaveSyncsTheNewFileBeforeItIsNamedAndItsNameAfter) {
    FillSettings("Synced");
    for (const Save& save : kSaves) {
        SCOPED_TRACE(save.name);
        const testsupport::ScopedSyncRecorder syncs;
        ASSERT_TRUE(save.run("Synced"));
        EXPECT_TRUE(syncs.SyncedBeforeNamed(IniPath("Synced")));
        EXPECT_EQ(syncs.CountOf(IniPath("Synced"), Synced::FileData), 1);
        EXPECT_EQ(syncs.CountOf(ConfigHome() + "/Synced", Synced::FolderNames), 1);
    }
}
