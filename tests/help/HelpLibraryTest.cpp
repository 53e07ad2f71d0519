/*
 * Tests the help-data library wrapper and the extraction of help documents. A cLibrary loads the
 * demo library by path, and its hModule is handed to mResource::ExtractResource, which writes one
 * named HELPFILE document to an output path. Each test gets a fresh temporary folder. The tests
 * compare the written bytes with reference documents, look in the folder for leftovers, record the
 * order of syncs, and compare the AppError number, source and description for missing documents,
 * damaged libraries and targets that cannot be written. A helper patches a copy of the library so
 * that one document's declared size becomes zero or reaches past the end of the file.
 */
#include "help/cLibrary.h"
#include "help/mResource.h"

#include "app/mWinError.h"
#include "platform/AppError.h"
#include "platform/PeImageBuilder.h"
#include "platform/PeResources.h"
#include "support/ScopedSyncRecorder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

QString HelpLibraryPath() { return testsupport::ProgramDir() + "/tvHlpDemo.dll"; }

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as a marker text rather than as empty bytes, so comparing
    // it with an expected document fails instead of matching an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed open ends only this helper through the assertion, not the calling test, which then
    // fails on its own content checks.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The error a call raises; number 0 when it raises none.
template <typename Call>
platform::AppError ErrorOf(Call&& call) {
    try {
        call();
    } catch (const platform::AppError& e) {
        return e;
    }
    // Number 0 goes with an empty source and description, so a call that raises nothing fails each
    // test's comparison of Number against the expected code.
    return platform::AppError(0, {}, {});
}

class HelpLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test writes into its own new temporary folder, so FolderEntries sees only what that
        // test left behind.
        folder_ = testsupport::MakeTempDir("help");
        library_.setFilename(HelpLibraryPath());
    }

    QString Out(const QString& name = QStringLiteral("HLP0001.tmp")) const { return folder_ + "/" + name; }
    // Lists plain files only, so a directory the test makes itself does not count.
    QStringList FolderEntries() const { return QDir(folder_).entryList(QDir::Files | QDir::NoDotAndDotDot); }

    // A copy of the help-data library in which the data size of help document 29 is replaced.
    QString LibraryWithDocumentSize(quint32 size) const {
        QByteArray image = ReadAll(HelpLibraryPath());
        const auto entry = platform::PeResources(image).Find(platform::ResourceId(QStringLiteral("HELPFILE")), 29);
        EXPECT_TRUE(entry.has_value());
        // In the image, the resource's data entry holds the document's address and then its size,
        // four little-endian bytes each; these eight bytes form the pattern that is searched for.
        QByteArray dataEntry(8, '\0');
        qToLittleEndian(entry->Rva, dataEntry.data());
        qToLittleEndian(entry->Size, dataEntry.data() + 4);
        // The first place those eight bytes occur is taken as the entry, and its size word, four
        // bytes in, is overwritten with the requested size.
        const qsizetype at = image.indexOf(dataEntry);
        EXPECT_GE(at, 0);
        qToLittleEndian(size, image.data() + at + 4);
        // The patched copy keeps the library's file name but lives in its own temporary folder, so
        // the original stays untouched for the other tests.
        const QString path = testsupport::MakeTempDir("lib") + "/tvHlpDemo.dll";
        WriteFile(path, image);
        return path;
    }

    QString folder_;
    cLibrary library_;
};

} // namespace

TEST_F(HelpLibrary, ExtractsEveryHelpDocumentByteForByte) {
    ASSERT_NE(library_.hModule(), nullptr);
    EXPECT_EQ(library_.Filename(), HelpLibraryPath());
    const struct {
        const char* name;
        const char* type;
        const char* document;
    } cases[] = {
        {"29", "HELPFILE", "help0029.rtf"},
        {"161", "HELPFILE", "help0161.rtf"},
        {"#161", "helpfile", "help0161.rtf"},
        {"029", "HelpFile", "help0029.rtf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = Out(QStringLiteral("doc%1.tmp").arg(c.document));
        // Names with a leading '#' or a leading zero, and types in any letter case, are expected
        // to find the same document as the plain number.
        mResource::ExtractResource(library_.hModule(), c.name, c.type, out);
        const QByteArray expected = ReadAll(testsupport::SourceDir() + "/data/help/" + c.document);
        ASSERT_GT(expected.size(), 100);
        EXPECT_EQ(ReadAll(out), expected) << c.name;
        // The written file must not be readable by group or others.
        EXPECT_EQ(QFileInfo(out).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0) << c.name;
    }
}

TEST_F(HelpLibrary, ReplacesAnExistingFileAndLeavesNothingElseBehind) {
    // A 5000-byte file, longer than the document, must be replaced whole, so no trailing 'x' bytes
    // may survive after the shorter content.
    WriteFile(Out(), QByteArray(5000, 'x'));
    mResource::ExtractResource(library_.hModule(), "161", "HELPFILE", Out());
    EXPECT_EQ(ReadAll(Out()), ReadAll(testsupport::SourceDir() + "/data/help/help0161.rtf"));
    // Only the target name may remain; no temporary file used while writing may be left beside it.
    EXPECT_EQ(FolderEntries(), QStringList({"HLP0001.tmp"}));
}

// What a saved help page holds reaches the disk before it bears its name, and its name after that, each once: a
// crash leaves the whole page under its name, or the one before it.
TEST_F(HelpLibrary, ADocumentIsSyncedBeforeItIsNamedAndItsNameAfterEachOnce) {
    // The recorder logs the syncs made during its lifetime, which covers just this one extraction.
    const testsupport::ScopedSyncRecorder syncs;
    mResource::ExtractResource(library_.hModule(), "29", "HELPFILE", Out());
    EXPECT_TRUE(syncs.SyncedBeforeNamed(Out()));
    EXPECT_EQ(syncs.CountOf(Out(), platform::Synced::FileData), 1);
    EXPECT_EQ(syncs.CountOf(folder_, platform::Synced::FolderNames), 1);
}

TEST_F(HelpLibrary, AMissingDocumentIsReportedWithItsNameAndLeavesTheFileAlone) {
    WriteFile(Out(), "previous document");
    const struct {
        const platform::PeResources* module;
        const char* name;
        const char* type;
        const char* shownName;
    } cases[] = {
        {library_.hModule(), "999", "HELPFILE", "#999"}, {library_.hModule(), "Contents", "HELPFILE", "Contents"},
        {library_.hModule(), "29", "RCDATA", "#29"},     {library_.hModule(), "29", "10", "#29"},
        {library_.hModule(), "1.5", "HELPFILE", "#1.5"}, {nullptr, "161", "HELPFILE", "#161"},
    };
    // Numeric names appear with a leading '#' in the message, '1.5' included, while a non-numeric
    // name such as 'Contents' appears as given. A null module fails in the same way as an absent
    // document.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::AppError error = ErrorOf([&] { mResource::ExtractResource(c.module, c.name, c.type, Out()); });
        EXPECT_EQ(error.Number(), -2147220453) << c.name;
        EXPECT_EQ(error.Source(), QStringLiteral("test_help.cResource"));
        EXPECT_EQ(error.Description(),
                  QStringLiteral("Specified Resource Not Found.\r\nHelpFile Nr: ") + QString::fromLatin1(c.shownName));
    }
    // After every failing case the earlier file is still intact, and nothing else was created.
    EXPECT_EQ(ReadAll(Out()), "previous document");
    EXPECT_EQ(FolderEntries(), QStringList({"HLP0001.tmp"}));
}

TEST_F(HelpLibrary, ADocumentOfLengthZeroWritesNothing) {
    library_.setFilename(LibraryWithDocumentSize(0));
    WriteFile(Out(), "previous document");
    // A zero-length document raises nothing and leaves the previous file as it was.
    mResource::ExtractResource(library_.hModule(), "29", "HELPFILE", Out());
    EXPECT_EQ(ReadAll(Out()), "previous document");
}

TEST_F(HelpLibrary, ADocumentReachingPastTheFileCannotBeLoaded) {
    // The declared size is set far beyond the library's length, so loading the data must fail
    // before any output file appears.
    library_.setFilename(LibraryWithDocumentSize(0x7FFFFFF0));
    const platform::AppError error =
        ErrorOf([&] { mResource::ExtractResource(library_.hModule(), "29", "HELPFILE", Out()); });
    EXPECT_EQ(error.Number(), -2147220453);
    EXPECT_EQ(error.Source(), QStringLiteral("test_help.cResource"));
    EXPECT_EQ(error.Description(), mWinError::WinErrorText(ENODATA) + QStringLiteral("\r\nHelpFile Nr: #29"));
    // The folder is empty because this test never wrote Out() beforehand.
    EXPECT_TRUE(FolderEntries().isEmpty());
}

TEST_F(HelpLibrary, ADamagedResourceDirectoryIsReportedAsSuch) {
    const platform::PeResources crowded(peimage::CrowdedImage(0xFFFF, 0xFFFF, 0xFFFF));
    const platform::AppError error = ErrorOf([&] { mResource::ExtractResource(&crowded, "29", "HELPFILE", Out()); });
    EXPECT_EQ(error.Number(), -2147220453);
    EXPECT_EQ(error.Source(), QStringLiteral("test_help.cResource"));
    // The description joins the system text for ENOEXEC with the entry count and its limit, and
    // the system error number is carried separately.
    EXPECT_EQ(error.Description(),
              qt_error_string(ENOEXEC) + QStringLiteral(" (a resource directory of 131070 entries, more than 16384)"
                                                        "\r\nHelpFile Nr: #29"));
    EXPECT_EQ(error.LastSystemError(), ENOEXEC);
    EXPECT_TRUE(FolderEntries().isEmpty());
}

TEST_F(HelpLibrary, AFileThatCannotBeWrittenIsReportedAndNoPartOfItIsLeft) {
    // The parent folder does not exist, so the file cannot be created at all.
    const QString intoMissingFolder = folder_ + "/missing/HLP0002.tmp";
    const platform::AppError missing =
        ErrorOf([&] { mResource::ExtractResource(library_.hModule(), "29", "HELPFILE", intoMissingFolder); });
    EXPECT_EQ(missing.Number(), 76);
    EXPECT_EQ(missing.Source(), QStringLiteral("test_help.cResource"));
    EXPECT_EQ(missing.Description(), QStringLiteral("Path not found\r\nHelpFile Nr: #29"));

    // A directory holds the target name, so the output cannot be written there.
    QDir(folder_).mkdir("taken");
    const platform::AppError folder =
        ErrorOf([&] { mResource::ExtractResource(library_.hModule(), "29", "HELPFILE", folder_ + "/taken"); });
    EXPECT_EQ(folder.Number(), 75);
    EXPECT_EQ(folder.Description(), QStringLiteral("Path/File access error\r\nHelpFile Nr: #29"));
    // The directory 'taken' is not a plain file, so an empty list shows that no output or
    // temporary file was left.
    EXPECT_TRUE(FolderEntries().isEmpty());
}

// A link at the name, to a file of the learner's or to nothing, is neither followed nor replaced.
TEST_F(HelpLibrary, ALinkAtTheNameStaysAndTheFileItNamesIsNotWritten) {
    const QString theirs = testsupport::MakeTempDir("theirs") + "/essay.txt";
    WriteFile(theirs, "My essay.");
    // Both a link to an existing file and a dangling link are tried.
    for (const QString& target : {theirs, theirs + "-gone"}) {
        SCOPED_TRACE(target.toStdString());
        // QFile::link refuses a name that already exists, so each round relies on the removal at
        // its end.
        ASSERT_TRUE(QFile::link(target, Out()));
        const platform::AppError error =
            ErrorOf([&] { mResource::ExtractResource(library_.hModule(), "29", "HELPFILE", Out()); });
        EXPECT_EQ(error.Number(), 75);
        EXPECT_EQ(QFileInfo(Out()).symLinkTarget(), target);
        EXPECT_EQ(ReadAll(theirs), "My essay.");
        // Hidden and system entries are listed as well, so a leftover temporary file of any kind
        // would show up.
        EXPECT_EQ(QDir(folder_).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({"HLP0001.tmp"}))
            << "nothing left beside it";
        ASSERT_TRUE(QFile::remove(Out()));
    }
}

TEST_F(HelpLibrary, AnEmptyFilenameReleasesTheLibrary) {
    ASSERT_NE(library_.hModule(), nullptr);
    library_.setFilename("");
    EXPECT_EQ(library_.hModule(), nullptr);
    EXPECT_EQ(library_.Filename(), "");

    // Setting the same path twice in a row must still leave a loaded module that can be used for
    // extraction.
    library_.setFilename(HelpLibraryPath());
    library_.setFilename(HelpLibraryPath());
    ASSERT_NE(library_.hModule(), nullptr);
    mResource::ExtractResource(library_.hModule(), "29", "HELPFILE", Out());
    // Only sizes are compared here; byte equality is checked by the first test.
    EXPECT_EQ(QFileInfo(Out()).size(), QFileInfo(testsupport::SourceDir() + "/data/help/help0029.rtf").size());
}

TEST_F(HelpLibrary, ALibraryThatCannotBeLoadedKeepsItsPathAndHoldsNoModule) {
    WriteFile(Out("notes.dll"), "These are notes, not a library.\r\n");
    WriteFile(Out("empty.dll"), "");
    const struct {
        QString path;
        int error;
    } cases[] = {
        {folder_ + "/nowhere/tvHlpDemo.dll", ENOENT},
        {Out("notes.dll"), ENOEXEC},
        {Out("empty.dll"), ENOEXEC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Loading the good library first shows that a failed load also drops the module held
        // before it.
        library_.setFilename(HelpLibraryPath());
        const platform::AppError error = ErrorOf([&] { library_.setFilename(c.path); });
        EXPECT_EQ(error.Number(), -2147220455) << qPrintable(c.path);
        EXPECT_EQ(error.Source(), QStringLiteral("test_help.cLibrary"));
        // The description is the system text for the errno each case expects: ENOENT for a missing
        // path, ENOEXEC for a file that is not a library or is empty.
        EXPECT_EQ(error.Description(), mWinError::WinErrorText(c.error));
        EXPECT_FALSE(error.Description().isEmpty());
        EXPECT_EQ(library_.Filename(), c.path);
        EXPECT_EQ(library_.hModule(), nullptr);
    }
}
