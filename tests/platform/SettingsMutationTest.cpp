#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "SettingsFiles.h"

using namespace platform;
using settingsfiles::Bytes;
using settingsfiles::ValuesIn;
using settingsfiles::WriteFile;

namespace {

const QString kApp = QStringLiteral("Mutated");

QString Folder() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + kApp; }
QString IniPath() { return Folder() + '/' + kApp + ".ini"; }

// Settings files with the keys the program writes (the current user, the install path, the print settings),
// as the program writes them and as a person or another program may: groups, lists, escapes, Unicode.
const QByteArray kSeeds[] = {
    "[TolvaneDemo]\nCurrentUser=Zo\xc3\xab\nInstallPath=/opt/tolvane\nprinting\\BottomMargin=13\n"
    "printing\\LeftMargin=14\nprinting\\PaperSize=9\nprinting\\Printer=Office Laser\nprinting\\RightMargin=12\n"
    "printing\\TopMargin=11\n",
    // A name pasted with an invisible mark before it, as its code and as it is.
    "[TolvaneDemo]\nCurrentUser=\\xfeff\\x41nn\nLastUser=x\xef\xbb\xbf"
    "Bea\n",
    "\xef\xbb\xbf[General]\r\nVersion=2\r\n\r\n[TolvaneDemo]\r\nCurrentUser=\"Ann, the second\"\r\n"
    "InstallPath=\"C:\\\\Program Files\\\\Tolvane\\\\\"\r\nRecent=Ann, Bea, \"Cy; D\"\r\n"
    "[TolvaneDemo\\printing]\r\nPrinter=\\x41\\x301 \\t\"hall\"\r\nPaperSize = 1 ; letter\r\n",
    "[TolvaneDemo]\nCurrentUser=\xd0\x90\xd0\xbd\xd0\xbd\xd0\xb0 \xf0\x9f\x98\x80\nnames=a\\0, \\\"b\\\", @@c, "
    "@String(d)\npath=%2Fhome%2Fann\n[TolvaneDemo%2Fprinting]\nTopMargin=@ByteArray(10)\n[%General]\nkey=1\n",
};

// Bytes a mutation puts in: those that mean something in an INI file more often than others.
char MutantByte(QRandomGenerator& random) {
    static const QByteArray kMeaningful = "\\\"=,;[]%@/ \t\r\n0x7Ua\xc3\xab\xff";
    return random.bounded(2) == 0 ? kMeaningful.at(random.bounded(kMeaningful.size())) : char(random.bounded(256));
}

QByteArray Mutated(QByteArray text, QRandomGenerator& random) {
    const int edits = 1 + random.bounded(3);
    for (int i = 0; i < edits; ++i) {
        const int at = random.bounded(text.size() + 1);
        switch (random.bounded(4)) {
        case 0:
            if (at < text.size()) text[at] = MutantByte(random);
            break;
        case 1:
            text.insert(at, MutantByte(random));
            break;
        case 2:
            // The invisible mark a pasted name may begin with, whole.
            text.insert(at, "\xef\xbb\xbf");
            break;
        default:
            if (at < text.size()) text.remove(at, 1 + random.bounded(3));
        }
    }
    return text;
}

// A time of its own for each file: QSettings shares one parse of a file while its size and time stay the same.
void SetTime(const QString& path, int n) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(1'000'000'000 + 10 * n), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// The learner's own files beside the settings, by their path from the folder.
const QList<std::pair<QString, QByteArray>> kLearners{
    {"notes.txt", "the learner's notes"},
    {kApp + ".ini.bak", "[TolvaneDemo]\nCurrentUser=the learner's copy\n"},
    {"sub/inner.txt", "the learner's file in a folder"},
};

} // namespace

// Files changed at random from the seeds: one that reads as good saves with every value it held and the
// change; one that reads as bad is set aside byte for byte and a new one written; the learner's files
// beside it stay as they were.
TEST(SettingsMutation, EveryFileReadAsGoodSavesAndEveryOtherIsSetAsideWhole) {
    // Each of the saves syncs a file and a folder; on a file system in memory that costs nothing, and the
    // files behave the same. Where there is none, fewer files keep the test within its time.
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QTemporaryDir memory(QStringLiteral("/dev/shm/tolvane-settings-XXXXXX"));
    if (memory.isValid()) qputenv("XDG_CONFIG_HOME", QFile::encodeName(memory.path()));
    const int files = memory.isValid() ? 4000 : 400;
    QRandomGenerator random(20261215);
    const QString changed = QStringLiteral("TolvaneDemo/CurrentUser");
    int good = 0;
    int bad = 0;
    for (int n = 0; n < files; ++n) {
        const QByteArray text = Mutated(kSeeds[random.bounded(int(std::size(kSeeds)))], random);
        SCOPED_TRACE("file " + std::to_string(n) + ": " + text.toStdString());
        QDir(Folder()).removeRecursively();
        for (const auto& [name, bytes] : kLearners) WriteFile(Folder() + '/' + name, bytes);
        WriteFile(IniPath(), text);
        SetTime(IniPath(), n);

        const bool readable = SettingsStatus(kApp) == SettingsState::Ok;
        const QHash<QString, QVariant> before = ValuesIn(IniPath(), changed);
        ASSERT_TRUE(SaveSetting(kApp, "TolvaneDemo", "CurrentUser", "Bea"))
            << SettingsNotSavedMessage(kApp).toStdString();
        EXPECT_EQ(GetSetting(kApp, "TolvaneDemo", "CurrentUser"), "Bea");
        if (readable) {
            ++good;
            EXPECT_EQ(ValuesIn(IniPath(), changed), before);
            EXPECT_EQ(SettingsSavedMessage(kApp), "");
            EXPECT_FALSE(QFileInfo::exists(IniPath() + ".unreadable"));
        } else {
            ++bad;
            EXPECT_EQ(Bytes(IniPath() + ".unreadable"), text);
            EXPECT_EQ(ValuesIn(IniPath(), changed), (QHash<QString, QVariant>{}));
            EXPECT_TRUE(SettingsSavedMessage(kApp).contains("could not be read. It was kept as '" + IniPath() +
                                                            ".unreadable'"));
        }
        for (const auto& [name, bytes] : kLearners)
            EXPECT_EQ(Bytes(Folder() + '/' + name), bytes) << name.toStdString();
        if (HasFailure()) break;
    }
    // The mutations reach both roads.
    EXPECT_GT(good, files / 10);
    EXPECT_GT(bad, files / 10);
    qputenv("XDG_CONFIG_HOME", config);
}
