/*
 * Tests the resource and system helpers of cMCI_Adv: RES_Extract, RES_Save, OS_CheckDriveType,
 * OS_GetCdCount and StringToLong. The fixture builds a picture folder holding BITMAP/5.png and a
 * PE library written with peimage, containing one string block and two WAVE resources. Made()
 * points an object at these, while Shipped() points it at the program's real pictures and
 * help-data library. The failure tests call each helper twice, first with boxes off and then on.
 * They check that only the second call adds a box, and they check that box's title and text.
 */
#include "common/RecordingMciBackend.h"
#include "common/cMCI_Adv.h"
#include "support/ScopedDialogSeams.h"
#include "platform/PeImageBuilder.h"
#include "support/MixerFake.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds a string from raw UTF-16 code units, so the tests can use characters above 0x7F or zero
// without an encoding.
QString Chars(std::initializer_list<ushort> codes) {
    QString text;
    for (const ushort code : codes) text += QChar(code);
    return text;
}

// Box prompts separate their lines with a lone carriage return.
const QString kMultimediaResourcesCr = QStringLiteral("\r");

// A string-table block: sixteen entries, each a 16-bit length and its UTF-16 text.
QByteArray StringBlock(const std::map<int, QString>& entries) {
    // A missing index is written as a zero length with no text, so the block always has sixteen
    // length words.
    QByteArray block;
    for (int i = 0; i < 16; ++i) {
        const auto found = entries.find(i);
        const QString text = found == entries.end() ? QString() : found->second;
        // Put16 is given block.size() as the offset, so each value is appended at the end.
        peimage::Put16(block, block.size(), quint16(text.size()));
        for (const QChar c : text) peimage::Put16(block, block.size(), c.unicode());
    }
    return block;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so the comparisons fail instead of
    // crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MultimediaResourcesTest : public ::testing::Test {
protected:
    MultimediaResourcesTest() {
        // The picture is 12x8 pixels, so a bitmap extract can be recognised by its size.
        QDir().mkpath(pictures_ + "/BITMAP");
        QImage picture(12, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(pictures_ + "/BITMAP/5.png");
        QFile library(dir_ + "/strings.dll");
        library.open(QIODevice::WriteOnly);
        // String block 2 holds entry 1. Under the string-table numbering, id 17 lands in block
        // 17/16+1 = 2 at index 17%16 = 1. WAVE 3 is twelve bytes and WAVE 4 is a single byte.
        library.write(peimage::Image({
            {platform::ResourceId(6), platform::ResourceId(2), StringBlock({{1, "Listen, then answer."}})},
            {platform::ResourceId("WAVE"), platform::ResourceId(3), "RIFF....WAVE"},
            {platform::ResourceId("WAVE"), platform::ResourceId(4), "R"},
        }));
    }

    // The control library's own pictures and the program's help-data library.
    cMCI_Adv::ResourceModule Shipped() const { return {"tvObjDemo", {}, testsupport::ProgramDir() + "/tvHlpDemo.dll"}; }
    // Same control name as Shipped(), but with the test's own picture folder and library.
    cMCI_Adv::ResourceModule Made() const { return {"tvObjDemo", pictures_, dir_ + "/strings.dll"}; }

    RecordingMciBackend backend_;
    platform::ScopedMciBackend useBackend_{backend_};
    testsupport::FakeMixer card_;
    testsupport::ScopedFakeMixer useCard_{&card_};
    platform::ScopedDialogSeams seams_;
    QString dir_ = testsupport::MakeTempDir("resources");
    QString pictures_ = dir_ + "/pictures";
};

} // namespace

TEST_F(MultimediaResourcesTest, ExtractReadsTheDeliverablesOwnPicturesAndTheHelpDataLibrary) {
    cMCI_Adv shipped(Shipped());
    QVariant value;
    // The type name " SMILIES " is trimmed, and kind 4 reads a file from that type folder.
    ASSERT_TRUE(shipped.RES_Extract(value, 3, 4, " SMILIES ", true));
    EXPECT_EQ(value.toByteArray(), ReadAll(testsupport::SourceDir() + "/controls/resources/SMILIES/3.svg"));
    ASSERT_TRUE(shipped.RES_Extract(value, 29, 4, "HELPFILE", true));
    EXPECT_EQ(value.toByteArray(), ReadAll(testsupport::SourceDir() + "/data/help/help0029.rtf"));
    ASSERT_TRUE(shipped.RES_Extract(value, 29, 4, "helpfile", true)) << "type names in any case";

    cMCI_Adv made(Made());
    // Kind 3 with id 17 returns entry 1 of block 2 as text.
    ASSERT_TRUE(made.RES_Extract(value, 17, 3, "", true));
    EXPECT_EQ(value.toString(), "Listen, then answer.");
    // Kind 0 returns the folder picture as a QPixmap.
    ASSERT_TRUE(made.RES_Extract(value, 5, 0, "", true));
    EXPECT_EQ(value.value<QPixmap>().size(), QSize(12, 8));
    // Kind 7 is not handled: the call returns true and leaves the value invalid.
    ASSERT_TRUE(made.RES_Extract(value, 5, 7, "", true));
    EXPECT_FALSE(value.isValid()) << "another kind gives nothing, and True";
    EXPECT_TRUE(seams_.PlatformMsgBoxes().empty());
}

TEST_F(MultimediaResourcesTest, ExtractFailuresShowTheirBoxOnlyWhenAskedTo) {
    cMCI_Adv shipped(Shipped());
    cMCI_Adv made(Made());
    cMCI_Adv noLibrary({"tvObjDemo", pictures_, dir_ + "/missing.dll"});
    const struct {
        const char* what;
        cMCI_Adv& mci;
        qint32 id;
        qint32 kind;
        QString name;
        QString title;
        QString text;
    } cases[] = {
        {"id 0", shipped, 0, 4, "HELPFILE", "  Invalid Resource ID Specified",
         "Invalid resource ID specified.  Can't retrieve the file from the resource."},
        {"id 32768", shipped, 32768, 3, "", "  Invalid Resource ID Specified",
         "Invalid resource ID specified.  Can't retrieve the file from the resource."},
        {"no such help document", shipped, 9999, 4, "HELPFILE", "  Error  -  Resource with identifier '9999' not found",
         "The following error occured while trying to extract a file from resource:" + kMultimediaResourcesCr +
             kMultimediaResourcesCr + "Error Number = 326" + kMultimediaResourcesCr +
             "Error Description = Resource with identifier '9999' not found"},
        {"no string table in the help-data library",
         shipped,
         17,
         3,
         "",
         "  Error  -  Resource with identifier '17' not found",
         {}},
        {"an empty string entry", made, 18, 3, "", "  Error  -  Resource with identifier '18' not found", {}},
        {"a bitmap the program does not have",
         shipped,
         5,
         0,
         "",
         "  Error  -  Resource with identifier '5' not found",
         {}},
        {"a type name that climbs out",
         made,
         5,
         4,
         "../pictures/BITMAP",
         "  Error  -  Resource with identifier '5' not found",
         {}},
        {"a custom resource without a type name",
         made,
         3,
         4,
         "",
         "  Error  -  Resource with identifier '3' not found",
         {}},
        {"no resource file", noLibrary, 17, 3, "", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A stale value is set first, to show that each failure clears it.
        QVariant value = "old";
        const std::size_t before = seams_.PlatformMsgBoxes().size();
        EXPECT_FALSE(c.mci.RES_Extract(value, c.id, c.kind, c.name, false));
        EXPECT_FALSE(value.isValid());
        EXPECT_EQ(seams_.PlatformMsgBoxes().size(), before);
        EXPECT_FALSE(c.mci.RES_Extract(value, c.id, c.kind, c.name, true));
        ASSERT_EQ(seams_.PlatformMsgBoxes().size(), before + 1);
        const auto box = seams_.PlatformMsgBoxes().back();
        // A case with no title only requires the generic error prefix, and a case with no text
        // skips the prompt check.
        EXPECT_EQ(box.buttons, platform::vbExclamation);
        if (c.title.isEmpty()) {
            EXPECT_TRUE(box.title.startsWith("  Error  -  ")) << box.title.toStdString();
        } else {
            EXPECT_EQ(box.title, c.title);
        }
        if (!c.text.isEmpty()) {
            EXPECT_EQ(box.prompt, c.text);
        }
    }
}

TEST_F(MultimediaResourcesTest, SaveWritesTheResourceAndLeavesAnExistingFileUnlessToldToOverwrite) {
    cMCI_Adv made(Made());
    const QString text = dir_ + "/out/text.txt";
    QDir().mkpath(dir_ + "/out");
    // The padded path is trimmed before the file is written.
    ASSERT_TRUE(made.RES_Save(" " + text + " ", 17, 3, "", false, true));
    EXPECT_EQ(ReadAll(text), "Listen, then answer.") << "no line break after it";

    QFile existing(dir_ + "/out/kept.wav");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    // With overwrite off, an existing file stays as it was and the call still succeeds; with
    // overwrite on, it takes the twelve bytes of WAVE 3.
    EXPECT_TRUE(made.RES_Save(existing.fileName(), 3, 4, "WAVE", false, true));
    EXPECT_EQ(ReadAll(existing.fileName()), "mine");
    EXPECT_TRUE(made.RES_Save(existing.fileName(), 3, 4, "WAVE", true, true));
    EXPECT_EQ(ReadAll(existing.fileName()), "RIFF....WAVE");

    EXPECT_TRUE(made.RES_Save(dir_ + "/out/short.bin", 4, 4, "WAVE", false, true));
    EXPECT_FALSE(QFile::exists(dir_ + "/out/short.bin")) << "fewer than two bytes write nothing";
    // Kind 9 writes nothing yet returns true.
    EXPECT_TRUE(made.RES_Save(dir_ + "/out/other.bin", 4, 9, "WAVE", false, true));
    EXPECT_FALSE(QFile::exists(dir_ + "/out/other.bin"));

    const QString bitmap = dir_ + "/out/picture.bmp";
    // A bitmap resource is saved as a BMP file, which starts with "BM" and keeps its 12x8 size.
    ASSERT_TRUE(made.RES_Save(bitmap, 5, 0, "", false, true));
    EXPECT_TRUE(ReadAll(bitmap).startsWith("BM"));
    EXPECT_EQ(QImage(bitmap).size(), QSize(12, 8));
    EXPECT_TRUE(seams_.PlatformMsgBoxes().empty());
}

// Told to overwrite, a save replaces a file only by a whole new one: a resource too short to write leaves the
// file there, and a link at the name, to a file or to nothing, stays with the file it names.
TEST_F(MultimediaResourcesTest, SaveReplacesOnlyAFileAndOnlyByAWholeOne) {
    // WAVE 4 is one byte, under the two-byte minimum, so even with overwrite on the old file
    // stays.
    cMCI_Adv made(Made());
    QDir().mkpath(dir_ + "/out");
    const QString kept = dir_ + "/out/kept.bin";
    QFile existing(kept);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    EXPECT_TRUE(made.RES_Save(kept, 4, 4, "WAVE", true, false));
    EXPECT_EQ(ReadAll(kept), "mine");

    for (const QString& target : {kept, dir_ + "/out/gone"}) {
        SCOPED_TRACE(target.toStdString());
        const QString link = dir_ + "/out/link.wav";
        // The link points either at the kept file or at a name that does not exist.
        ASSERT_TRUE(QFile::link(target, link));
        // A link at the target name is refused. The link stays, its target keeps "mine", and a
        // dangling target is not created.
        EXPECT_FALSE(made.RES_Save(link, 3, 4, "WAVE", true, false));
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
        EXPECT_EQ(ReadAll(kept), "mine");
        EXPECT_FALSE(QFileInfo::exists(dir_ + "/out/gone"));
        ASSERT_TRUE(QFile::remove(link));
    }
}

TEST_F(MultimediaResourcesTest, SaveFailuresShowTheirBoxOnlyWhenAskedTo) {
    cMCI_Adv made(Made());
    const struct {
        const char* what;
        QString file;
        qint32 id;
        QString title;
        QString textStart;
    } cases[] = {
        {"no file", "   ", 17, "  No Output File Specified", "No file specified to extract resource to."},
        {"id 0", dir_ + "/a.txt", 0, "  Invalid Resource ID Specified", "Invalid resource ID specified."},
        {"a folder that is not there", dir_ + "/nowhere/a.txt", 17, "  Error  -  Path/File access error",
         "The following error occured while trying to save a file from resource:" + kMultimediaResourcesCr +
             kMultimediaResourcesCr + "Error Number = 75" + kMultimediaResourcesCr},
        {"no such entry", dir_ + "/b.txt", 40, "  Error  -  Resource with identifier '40' not found",
         "The following error occured while trying to save a file from resource:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = seams_.PlatformMsgBoxes().size();
        // The first call has boxes off and the second has them on, so only the second may add a
        // box.
        EXPECT_FALSE(made.RES_Save(c.file, c.id, 3, "", true, false));
        EXPECT_EQ(seams_.PlatformMsgBoxes().size(), before);
        EXPECT_FALSE(made.RES_Save(c.file, c.id, 3, "", true, true));
        ASSERT_EQ(seams_.PlatformMsgBoxes().size(), before + 1);
        const auto& box = seams_.PlatformMsgBoxes().back();
        EXPECT_EQ(box.title, c.title);
        EXPECT_TRUE(box.prompt.startsWith(c.textStart)) << box.prompt.toStdString();
    }
    // A save of a missing entry must not leave an empty file behind.
    EXPECT_FALSE(QFile::exists(dir_ + "/b.txt"));
}

TEST_F(MultimediaResourcesTest, DriveQuestionsAnswerForASystemWithoutDriveLetters) {
    cMCI_Adv mci;
    const struct {
        QString letter;
        QString type;
    } cases[] = {
        {"", "Invalid Drive Letter"},
        {"cd", "Invalid Drive Letter"},
        {"C:", "Invalid Drive Letter"},
        {"c", "Unknown"},
        {"C", "Unknown"},
        {"1", "Unknown"},
    };
    // A single character of any kind gives "Unknown", and anything else, including an empty
    // string, gives "Invalid Drive Letter". No CD drives are counted.
    for (const auto& c : cases) EXPECT_EQ(mci.OS_CheckDriveType(c.letter), c.type) << c.letter.toStdString();
    EXPECT_EQ(mci.OS_GetCdCount(), 0);
}

TEST_F(MultimediaResourcesTest, StringToLongReadsFourCharactersFirstLowest) {
    cMCI_Adv mci;
    const struct {
        QString text;
        qint32 value;
    } cases[] = {
        {Chars({1, 0, 0, 0x20AC}), -2147483647},
        {"RIFF", 0x46464952},
        {"WAVEfmt ", 0x45564157},
        {Chars({0xFF, 0xFF, 0xFF, 0x7F}), 2147483647},
        {Chars({0, 0, 0, 0xFF}), -16777216},
        {"A", 65},
        {"", 0},
    };
    // The code of each of the first four characters becomes one byte, the first lowest. For
    // example, "RIFF" puts 'R' (0x52) in the low byte. Text after four characters is ignored, "A"
    // gives 65, and 0xFF in the top byte gives the negative -16777216.
    for (const auto& c : cases) EXPECT_EQ(mci.StringToLong(c.text), c.value) << c.text.toStdString();
}
