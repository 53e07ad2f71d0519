/*
 * Checks the shared helpers of mdlCommon through their results: deriving the database password
 * from settings, text helpers, sound and temporary folders, raised errors, controls, opening web
 * addresses, reading a first record, and the load-error notice. The InstallationSettings fixture
 * points the program path at a temporary folder of its own and resets it when the test ends, so
 * each settings file is private to one test. ShellOpenSeam puts a recording opener in place of the
 * real one and restores the previous opener in its destructor. Dialogs are caught by
 * ScopedDialogSeams, and database cases run on a ProgramFixture.
 */
#include "app/mdlCommon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>
#include <sys/stat.h>

#include "app/mWinError.h"
#include "app/mdlGlobalConst.h"
#include "common/mdlError.h"
#include "platform/AppError.h"
#include "platform/DialogSeams.h"
#include "support/FakeClock.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/TestEnvironment.h"

using namespace mdlCommon;

namespace {

// A program folder of its own whose installation settings the test writes.
class InstallationSettings : public testing::Test {
protected:
    // The trailing slash is needed because WriteSettings and the copy below join the folder and
    // the file name directly.
    InstallationSettings() : folder_(testsupport::MakeTempDir("install") + "/") {
        mdlGlobalConst::SetAppPathForTesting(folder_);
    }
    ~InstallationSettings() override { mdlGlobalConst::SetAppPathForTesting({}); }

    // Writes the raw bytes, so a test controls the exact encoding of the key word that
    // DerivePassword reads.
    void WriteSettings(const QByteArray& utf8) {
        QFile file(folder_ + "Tolvane.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(utf8);
    }

    const QString folder_;
};

// One character per hex pair, each XORed with the key word's character at the same place. For
// example, 0x82 XOR 0xE9 gives 0x6B, "k", and 0x2B XOR "B" (0x42) gives 0x69, "i".
TEST_F(InstallationSettings, DerivePasswordXorsEachHexPairWithTheKeyWordsWindows1252Code) {
    // "é" is 0xE9 and "€" is 0x80 in Windows-1252.
    WriteSettings("[Database]\nPasswordKey=\xC3\xA9"
                  "BCDEFGHIJKLMNOPQRSTUV\n");
    // Lower-case and upper-case hex give the same result, and empty hex gives an empty password.
    const struct {
        QString hex;
        QString password;
    } cases[] = {
        {"", ""},
        {"00", QString::fromUtf8("\xC3\xA9")},
        {"69", QString::fromUtf8("\xE2\x82\xAC")},
        {"822B2C", "kio"},
        {"822b2c", "kio"},
        {"822B2C747371", "kio067"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex.toStdString());
        const QString password = DerivePassword(c.hex);
        EXPECT_EQ(password, c.password) << c.hex.toStdString();
        // Holds the one-character-per-pair rule for every case, including the empty one.
        EXPECT_EQ(password.size(), c.hex.size() / 2);
    }
}

// The error text must never echo the key word, so the check looks for part of it in the
// description.
TEST_F(InstallationSettings, DerivePasswordFailsWithoutAUsableKeyAndNeverNamesIt) {
    WriteSettings("[Database]\nPasswordKey=SECRETKEYWORD\n");
    // The first case asks for more pairs than the key word has characters, and the other two are
    // texts that are not plain hexadecimal pairs.
    const struct {
        const char* why;
        QString hex;
    } cases[] = {
        {"key word too short", "000102030405060708090A0B0C0D"},
        {"not hexadecimal", "2G"},
        {"sign in the text", "+1"},
    };
    for (const auto& c : cases) {
        try {
            DerivePassword(c.hex);
            ADD_FAILURE() << c.why << ": no failure";
        } catch (const platform::AppError& e) {
            // Each kind of bad input raises the same number and source, so a caller cannot tell
            // the causes apart by the error.
            EXPECT_EQ(e.Number(), platform::ObjectErrorBase + 1) << c.why;
            EXPECT_EQ(e.Source(), "DerivePassword") << c.why;
            EXPECT_FALSE(e.Description().contains("SECRET")) << c.why;
        }
    }
}

// With no settings file, the stored hex reads as empty, and deriving fails for want of a key word
// rather than giving a password.
TEST_F(InstallationSettings, MissingSettingsGiveNoPasswordText) {
    EXPECT_EQ(StoredPasswordHex(), "");
    EXPECT_THROW(DerivePassword("3A"), platform::AppError);
}

// Runs against the settings file that ships with the program, copied into the test's own folder.
TEST_F(InstallationSettings, ShippedSettingsHoldTwelveHexDigitsAndATwentyTwoCharacterKey) {
    ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + "/data/Tolvane.ini", folder_ + "Tolvane.ini"));
    const QString hex = StoredPasswordHex();
    EXPECT_EQ(hex.size(), 12);
    // QByteArray::fromHex skips characters that are not hex, so a round trip back to hex equals
    // the input only when every character was a hex digit.
    EXPECT_TRUE(QByteArray::fromHex(hex.toLatin1()).toHex().toUpper() == hex.toLatin1().toUpper()) << hex.toStdString();
    const QSettings settings(folder_ + "Tolvane.ini", QSettings::IniFormat);
    EXPECT_EQ(settings.value("Database/PasswordKey").toString().size(), 22);
    // Twelve hex digits make six pairs, so the password has six characters.
    EXPECT_EQ(DerivePassword(hex).size(), 6);
}

// Each apostrophe becomes two, and an existing pair becomes four, so the text is not treated as
// already escaped.
TEST(CommonText, EscapeApostrophesDoublesEachOneOnce) {
    const struct {
        QString text, escaped;
    } cases[] = {
        {"", ""}, {"plain", "plain"}, {"O'Neil's", "O''Neil''s"}, {"''", "''''"}, {"'", "''"}, {"a'b'", "a''b''"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeApostrophes(c.text), c.escaped) << c.text.toStdString();
    }
}

// Only "0" to "9" are kept, leading zeros included. A text without any such digit gives "0" rather
// than an empty string.
TEST(CommonText, DigitsOnlyKeepsAsciiDigitsInOrder) {
    const struct {
        QString text, digits;
    } cases[] = {
        {"12 mm", "12"},
        {" 1a2 b3 ", "123"},
        {"", "0"},
        {"mm", "0"},
        {"007", "007"},
        {QString::fromUtf8("\xD9\xA3"
                           "4"),
         "4"}, // an Arabic-Indic three is not one of "0" to "9"
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DigitsOnly(c.text), c.digits) << c.text.toStdString();
    }
}

// Every character of the separator text is a separator of its own, and matching is case-sensitive.
// Each separator adds one part, so n separators give n+1 parts, even empty ones. An empty
// separator text leaves the text whole.
TEST(CommonText, SplitAtCharsKeepsEmptyParts) {
    const struct {
        QString text, separators;
        QStringList parts;
    } cases[] = {
        {"0:31:1", ":", {"0", "31", "1"}},
        {"a::b", ":", {"a", "", "b"}},
        {":a:", ":", {"", "a", ""}},
        {"", ":", {""}},
        {":", ":", {"", ""}},
        {"a,b;c", ",;", {"a", "b", "c"}},
        {"aXbx", "x", {"aXb", ""}},
        {"no separators", "", {"no separators"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitAtChars(c.text, c.separators), c.parts) << c.text.toStdString();
    }
}

// Only the exact lower-case word selects the listening folder. A change of case, a trailing space,
// an empty kind or any other word falls back to the dictionary folder.
TEST(CommonFolders, SoundFolderListensOnlyForExactlyLdrills) {
    mdlGlobalConst::SetAppPathForTesting("/opt/tolvane");
    const struct {
        QString kind, folder;
    } cases[] = {
        {"ldrills", "/opt/tolvane/Sounds/Listening/"},   {"LDrills", "/opt/tolvane/Sounds/Dictionary/"},
        {"ldrills ", "/opt/tolvane/Sounds/Dictionary/"}, {"", "/opt/tolvane/Sounds/Dictionary/"},
        {"dico", "/opt/tolvane/Sounds/Dictionary/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SoundFolder(c.kind), c.folder) << c.kind.toStdString();
    }
    // Resets the program path so later tests do not inherit it.
    mdlGlobalConst::SetAppPathForTesting({});
}

// Each call creates a new empty file readable and writable by its owner only (0600) and leaves it
// in place.
TEST(CommonFolders, GetTempFileCreatesPrivateUniqueFilesAndKeepsThem) {
    const QString tempDir = GetTempDir();
    EXPECT_TRUE(tempDir.endsWith('/'));
    // The canonical paths are compared because the temporary folder may be reached through a link.
    EXPECT_EQ(QDir(tempDir).canonicalPath(), QDir(testsupport::TestRoot() + "/tmp").canonicalPath());

    const QString folder = testsupport::MakeTempDir("temp-files");
    const QString first = GetTempFile("abcdef", folder);
    const QString second = GetTempFile("abcdef", folder);
    const QString help = GetHelpTempFile();
    const QString inTempDir = GetTempFile("xy", "");
    EXPECT_NE(first, second);
    for (const QString& path : {first, second, help, inTempDir}) {
        SCOPED_TRACE(path.toStdString());
        const QFileInfo info(path);
        EXPECT_TRUE(info.exists()) << path.toStdString();
        EXPECT_EQ(info.size(), 0);
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u) << path.toStdString();
    }
    // Only the first three characters of the prefix "abcdef" appear in the file name, while "xy"
    // is used whole.
    EXPECT_TRUE(first.startsWith(folder + "/abc")) << first.toStdString();
    EXPECT_TRUE(help.startsWith(tempDir + "tvh")) << help.toStdString();
    // An empty folder argument puts the file in the temporary folder.
    EXPECT_TRUE(inTempDir.startsWith(tempDir + "xy")) << inTempDir.toStdString();
}

// A system failure is raised as 10000 combined with the errno value, and the source names the
// failing step.
TEST(CommonFolders, GetTempFileInAMissingFolderRaisesTheSystemError) {
    try {
        GetTempFile("tvh", testsupport::MakeTempDir("gone") + "/missing");
        ADD_FAILURE() << "no failure";
    } catch (const platform::AppError& e) {
        EXPECT_EQ(e.Number(), 10000 | ENOENT);
        EXPECT_TRUE(e.Source().endsWith(".cAniCursor")) << e.Source().toStdString();
    }
}

// RaiseError passes its source and text through unchanged. Assert does nothing when its condition
// holds and otherwise raises with a fixed source.
TEST(CommonErrors, RaiseErrorAndAssertUseTheObjectErrorBasePlusOne) {
    try {
        RaiseError("displayForm", "No layout named frmNothing");
        ADD_FAILURE() << "RaiseError returned";
    } catch (const platform::AppError& e) {
        // The literal pins the number itself, where the DerivePassword test states it relative to
        // platform::ObjectErrorBase.
        EXPECT_EQ(e.Number(), -2147221503L);
        EXPECT_EQ(e.Source(), "displayForm");
        EXPECT_EQ(e.Description(), "No layout named frmNothing");
    }
    EXPECT_NO_THROW(Assert(true, "never shown"));
    try {
        Assert(false, "paper number out of range");
        ADD_FAILURE() << "Assert did not raise";
    } catch (const platform::AppError& e) {
        EXPECT_EQ(e.Number(), -2147221503L);
        EXPECT_EQ(e.Source(), "Assert : Assertion error");
        EXPECT_EQ(e.Description(), "paper number out of range");
    }
}

// The fake clock is in place because the report is built while it is active; the check is that the
// report shows the assertion's number, source and text rather than those of the handler.
TEST(CommonErrors, AnAssertionReportedByItsHandlerShowsTheOwnErrorNumber) {
    testsupport::FakeClock clock;
    testsupport::ScopedClock useClock(clock);
    platform::ScopedDialogSeams seams;
    try {
        Assert(false, "no menu bar");
    } catch (...) {
        // The report is made inside the catch, as an error handler would make it.
        mdlError::ReportError("Tolvane.mdlMenu.displayForm", "\r\nLine: 0");
    }
    ASSERT_EQ(seams.ErrorReports().size(), 1);
    const QString report = seams.ErrorReports()[0];
    EXPECT_TRUE(report.contains("\r\nError number      : -2147221503\r\n")) << report.toStdString();
    EXPECT_TRUE(report.contains("\r\nError source      : Assert : Assertion error\r\n"));
    // The description is the last line of the report, so it is checked with endsWith.
    EXPECT_TRUE(report.endsWith("\r\nError description : no menu bar"));
}

// A known errno gives its system text followed by a CR LF pair. Zero, a negative code and an
// unknown code give an empty text.
TEST(CommonErrors, WinErrorTextGivesTheSystemTextWithItsLineBreak) {
    const struct {
        long code;
        QString text;
    } cases[] = {
        {ENOENT, "No such file or directory\r\n"}, {EACCES, "Permission denied\r\n"}, {0, ""}, {-1, ""}, {99999, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mWinError::WinErrorText(c.code), c.text) << c.code;
    }
}

// The QPointer becomes null when the widget is deleted, so the same pointer tests both a live
// control and a gone one.
TEST(CommonControls, ControlExistsOnlyForALiveControl) {
    EXPECT_FALSE(ControlExists(nullptr));
    QPointer<QWidget> control = new QWidget;
    EXPECT_TRUE(ControlExists(control));
    delete control;
    EXPECT_FALSE(ControlExists(control));
}

// Names are compared without case. A match nested inside the window's first child is found before
// a later sibling of that child.
TEST(CommonControls, FindControlByNameIgnoresCaseAndTakesTheFirstInOrder) {
    QWidget window;
    auto* frame = new QWidget(&window);
    frame->setObjectName("frame");
    auto* menu = new QWidget(frame);
    menu->setObjectName("TolvaneMenu");
    auto* later = new QWidget(&window);
    later->setObjectName("tolvanemenu");

    for (const QString name : {"TolvaneMenu", "tolvanemenu", "TOLVANEMENU"}) {
        QWidget* found = nullptr;
        EXPECT_TRUE(FindControlByName(&window, name, found)) << name.toStdString();
        EXPECT_EQ(found, menu) << name.toStdString();
    }
    // Found starts at a non-null value to show that a failed search leaves it unchanged.
    QWidget* found = frame;
    EXPECT_FALSE(FindControlByName(&window, "TolvaneMenu2", found));
    EXPECT_EQ(found, frame) << "Found is left as it was";
    // A null parent gives false rather than failing.
    EXPECT_FALSE(FindControlByName(nullptr, "frame", found));
}

class ShellOpenSeam : public testing::Test {
protected:
    // SetUrlOpener returns the opener it replaces, which the destructor puts back.
    ShellOpenSeam()
        : before_(SetUrlOpener([this](const QUrl& url) {
              opened_ << url.toString();
              const QCursor* cursor = QApplication::overrideCursor();
              // Records whether the wait cursor was showing at the moment of opening.
              hourglass_ << (cursor != nullptr && cursor->shape() == Qt::WaitCursor);
              // fail_ lets a test make the desktop's open step throw.
              if (fail_) throw std::runtime_error("no browser");
              return true;
          })) {}
    ~ShellOpenSeam() override { SetUrlOpener(before_); }

    UrlOpener before_;
    QStringList opened_;
    QList<bool> hourglass_;
    bool fail_ = false;
};

TEST_F(ShellOpenSeam, OpensWebAddressesUnderTheHourglass) {
    const QString targets[] = {"http://www.example.org/tolvane", "https://example.org/a?b=c#d", "HTTPS://Example.org"};
    for (const QString& target : targets) {
        ShellOpen(target);
    }
    // The scheme and host come out in lower case, while the path, query and fragment are kept as
    // given.
    EXPECT_EQ(opened_,
              QStringList({"http://www.example.org/tolvane", "https://example.org/a?b=c#d", "https://example.org"}));
    EXPECT_EQ(hourglass_, QList<bool>({true, true, true}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is restored";
}

// Only http and https addresses that name a host are opened. Files, other schemes, bare host names
// and Windows paths reach no opener and raise no error.
TEST_F(ShellOpenSeam, RefusesEverythingElseSilently) {
    const QString targets[] = {"",
                               "/etc/passwd",
                               "file:///etc/passwd",
                               "javascript:alert(1)",
                               "mailto:someone@example.org",
                               "ftp://example.org/file",
                               "www.example.org",
                               "http://",
                               "http:/relative/path",
                               "C:\\Program Files\\tool.exe"};
    for (const QString& target : targets) {
        ShellOpen(target);
    }
    EXPECT_TRUE(opened_.isEmpty()) << opened_.join(", ").toStdString();
}

// The opener's exception is swallowed, and the override cursor is still removed afterwards.
TEST_F(ShellOpenSeam, IgnoresAFailureOfTheDesktopAndRestoresThePointer) {
    fail_ = true;
    EXPECT_NO_THROW(ShellOpen("https://example.org"));
    EXPECT_EQ(opened_.size(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ORDER BY makes the row with Nr 1 come first. Its NULL column comes back as an invalid QVariant,
// not as an empty text.
TEST(CommonDatabase, GetFirstRecordValuesReadsTheFirstRowWithNulls) {
    testsupport::ProgramFixture program("CREATE TABLE Items (Nr INTEGER, Caption TEXT, Extra TEXT);"
                                        "INSERT INTO Items VALUES (2, 'second', 'x'), (1, 'O''Neil', NULL);");
    const QVariantList first = GetFirstRecordValues("SELECT Nr, Caption, Extra FROM Items ORDER BY Nr");
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first[0].toInt(), 1);
    EXPECT_EQ(first[1].toString(), "O'Neil");
    EXPECT_FALSE(first[2].isValid()) << "Null stays distinct from \"\"";

    // The value is bound as a parameter, so the apostrophe needs no escaping.
    const QVariantList bound = GetFirstRecordValues("SELECT Nr FROM Items WHERE Caption = ?", {"O'Neil"});
    ASSERT_EQ(bound.size(), 1);
    EXPECT_EQ(bound[0].toInt(), 1);

    // No matching row gives an empty list, while a bad statement raises AppError.
    EXPECT_TRUE(GetFirstRecordValues("SELECT * FROM Items WHERE Nr = 99").isEmpty());
    EXPECT_THROW(GetFirstRecordValues("SELECT * FROM NoSuchTable"), platform::AppError);
}

TEST(CommonDatabase, GetFirstRecordValuesWithoutAConnectionFails) {
    // The second argument leaves the fixture's database unopened.
    testsupport::ProgramFixture program("CREATE TABLE Items (Nr INTEGER);", false);
    EXPECT_THROW(GetFirstRecordValues("SELECT * FROM Items"), platform::AppError);
}

// The notice is owned by the window that is showing and has the default title and an OK button
// only.
TEST(CommonScreens, ReportExerciseLoadErrorShowsTheNoticeOverTheOpenWindow) {
    QWidget screen;
    screen.show();
    platform::ScopedDialogSeams seams;
    ReportExerciseLoadError("Reading Part 2");
    ASSERT_EQ(seams.MessageBoxes().size(), 1u);
    const platform::MessageBoxRequest& box = seams.MessageBoxes()[0];
    EXPECT_EQ(box.message, "Could not load exercise Reading Part 2. Please report this error.");
    EXPECT_EQ(box.owner, &screen);
    EXPECT_EQ(box.title, "") << "the message box gives its default title";
    EXPECT_FALSE(box.yes || box.no || box.cancel) << "OK only";
}

// gFormTop takes each value as it is, negative ones included, and keeps the last one.
TEST(CommonScreens, SetFormTopKeepsTheLastValue) {
    SetFormTop(1234.5F);
    SetFormTop(-15.0F);
    EXPECT_FLOAT_EQ(gFormTop, -15.0F);
}

} // namespace
