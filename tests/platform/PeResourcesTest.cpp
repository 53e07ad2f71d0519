/*
 * Tests platform::PeResources against images built in memory by the builder header, and against
 * trees laid out by hand. The tests cover the text form and comparison of ResourceId, lookups and
 * listings in PE32 and PE32+ images, trees with entries of the wrong kind, images without a
 * resource directory, and the errno that Open reports. Further tests apply a table of damages to
 * one small image, bound directory entries and name lengths, and cut an image at every length. The
 * Bytes helper folds each lookup into one comparable value, and AppErrors carrying ENOEXEC stand
 * for damage found while reading.
 */
#include "platform/PeResources.h"

#include "platform/AppError.h"
#include "platform/PeImageBuilder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <vector>

using namespace platform;
using namespace peimage;

namespace {

const ResourceId HelpType(QStringLiteral("HELPFILE"));

// Gives nullopt for text that FromText rejects.
std::optional<ResourceId> Id(const char* text) { return ResourceId::FromText(QString::fromLatin1(text)); }

// Folds a lookup into one value: the bytes, "<not found>" when Find gives nothing, or
// "<unreadable>" when the entry is found but Bytes gives nothing. An AppError from either call
// passes to the caller, and the damage tests turn it into "<damaged>".
QByteArray Bytes(const PeResources& pe, const ResourceId& type, const ResourceId& name) {
    const auto entry = pe.Find(type, name);
    if (!entry) return "<not found>";
    const auto bytes = pe.Bytes(*entry);
    return bytes ? bytes->toByteArray() : QByteArray("<unreadable>");
}

QStringList Texts(const std::optional<QList<ResourceId>>& ids) {
    if (!ids) return {"<none>"};
    QStringList texts;
    for (const ResourceId& id : *ids) texts << id.ToText();
    return texts;
}

} // namespace

// --- Identifiers ------------------------------------------------------------------------------------------

TEST(ResourceId, ReadsHashNumbersAsIntegersAndEverythingElseAsNames) {
    struct Case {
        const char* text;
        bool valid;
        bool name;
        quint16 number;
    };
    // Only "#" followed by decimal digits up to 65535 is a number, and leading zeros are allowed.
    // An empty, overflowing, signed, spaced or non-digit number is rejected, and text without "#"
    // is a name even when it is all digits. number is ignored for names and rejected text.
    const Case cases[] = {
        {"#161", true, false, 161}, {"#0", true, false, 0},      {"#65535", true, false, 65535},
        {"#0029", true, false, 29}, {"#65536", false, false, 0}, {"#99999999999", false, false, 0},
        {"#", false, false, 0},     {"#12a", false, false, 0},   {"#-1", false, false, 0},
        {"# 1", false, false, 0},   {"HELPFILE", true, true, 0}, {"161", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto id = Id(c.text);
        ASSERT_EQ(id.has_value(), c.valid) << c.text;
        if (!id) continue;
        EXPECT_EQ(id->IsName(), c.name) << c.text;
        if (c.name) EXPECT_EQ(id->Name(), QString::fromLatin1(c.text));
        else EXPECT_EQ(id->Number(), c.number) << c.text;
    }
}

TEST(ResourceId, ComparesNamesIgnoringCaseAndNeverANameWithANumber) {
    EXPECT_EQ(ResourceId(QStringLiteral("HelpFile")), HelpType);
    EXPECT_EQ(ResourceId(29), *Id("#29"));
    // A name made of digits never equals the number those digits spell.
    EXPECT_FALSE(ResourceId(QStringLiteral("29")) == ResourceId(29));
    EXPECT_FALSE(ResourceId(QStringLiteral("HELP")) == HelpType);
    EXPECT_EQ(ResourceId(161).ToText(), QStringLiteral("#161"));
    EXPECT_EQ(HelpType.ToText(), QStringLiteral("HELPFILE"));
}

// --- Reading well-formed images ---------------------------------------------------------------------------

class WellFormedImage : public ::testing::TestWithParam<bool> {};

TEST_P(WellFormedImage, FindsResourcesByNumberAndNameAndListsThemInDirectoryOrder) {
    // Name 161 has two languages, with 0x407 given first. "Contents" is given last, but the
    // builder puts named entries first, which the listings below expect.
    const PeResources pe(Image(
        {
            {HelpType, 29, "{\\rtf1 twenty-nine}"},
            {HelpType, 161, "{\\rtf1 one-six-one}", 0x407},
            {HelpType, 161, "second language", 0x409},
            {ResourceId(10), ResourceId(QStringLiteral("Logo")), QByteArray("\x89PNG\0\1", 6)},
            {HelpType, ResourceId(QStringLiteral("Contents")), "contents"},
        },
        GetParam()));

    EXPECT_EQ(Bytes(pe, HelpType, 29), "{\\rtf1 twenty-nine}");
    EXPECT_EQ(Bytes(pe, ResourceId(QStringLiteral("helpfile")), *Id("#29")), "{\\rtf1 twenty-nine}");
    EXPECT_EQ(Bytes(pe, HelpType, ResourceId(QStringLiteral("CONTENTS"))), "contents");
    EXPECT_EQ(Bytes(pe, *Id("#10"), ResourceId(QStringLiteral("logo"))), QByteArray("\x89PNG\0\1", 6));

    // Find gives the first language in directory order.
    const auto first = pe.Find(HelpType, 161);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Language, 0x407);
    EXPECT_EQ(Bytes(pe, HelpType, 161), "{\\rtf1 one-six-one}");

    EXPECT_EQ(Texts(pe.Types()), QStringList({"HELPFILE", "#10"}));
    EXPECT_EQ(Texts(pe.Names(HelpType)), QStringList({"Contents", "#29", "#161"}));
    EXPECT_EQ(Texts(pe.Names(ResourceId(10))), QStringList({"Logo"}));
    // An absent type gives no list at all, not an empty one.
    EXPECT_FALSE(pe.Names(ResourceId(3)).has_value());
}

TEST_P(WellFormedImage, AnswersNotFoundForWhatIsNotThere) {
    const PeResources pe(
        Image({{HelpType, 29, "x"}, {ResourceId(10), ResourceId(QStringLiteral("29")), "y"}}, GetParam()));
    EXPECT_FALSE(pe.Find(HelpType, 999));
    EXPECT_FALSE(pe.Find(HelpType, ResourceId(QStringLiteral("29")))); // a word is no number
    // Type 10 holds the name "29", not the number 29.
    EXPECT_FALSE(pe.Find(ResourceId(10), 29));
    EXPECT_FALSE(pe.Find(ResourceId(QStringLiteral("HELP")), 29));
    EXPECT_FALSE(pe.Find(ResourceId(11), 29));
}

INSTANTIATE_TEST_SUITE_P(Pe32AndPe32Plus, WellFormedImage, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Pe32Plus" : "Pe32"; });

// --- Entries of one identifier, and entries of the wrong kind --------------------------------------------

namespace {

// An entry of a resource directory laid out by hand, for trees that no resource compiler writes: a numbered
// directory of its own entries, or a data entry holding Data.
struct Node {
    // A leaf when Data is set, otherwise a directory of Entries. All ids are numbers.
    quint16 Id;
    std::vector<Node> Entries;
    std::optional<QByteArray> Data;
};
Node Directory(quint16 id, std::vector<Node> entries) { return {id, std::move(entries), std::nullopt}; }
Node Data(quint16 id, const QByteArray& data) { return {id, {}, data}; }

// Lays out a directory of `entries` at the end of rsrc, each directory of an entry after it and each data
// entry followed by its data; gives the directory's offset.
quint32 LayOut(QByteArray& rsrc, const std::vector<Node>& entries) {
    const auto at = quint32(rsrc.size());
    rsrc.resize(at + 16 + 8 * qsizetype(entries.size()), '\0');
    Put16(rsrc, at + 14, quint16(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        const quint32 entry = at + 16 + 8 * quint32(i);
        Put32(rsrc, entry, entries[i].Id);
        if (!entries[i].Data) {
            // A child directory's offset is known only once the recursion returns. The entry is
            // written by its offset, which stays valid across the resizes.
            Put32(rsrc, entry + 4, 0x80000000U | LayOut(rsrc, entries[i].Entries));
            continue;
        }
        const auto data = quint32(rsrc.size());
        Put32(rsrc, entry + 4, data);
        // The data entry's RVA points at the bytes right after its own 16 bytes.
        Put32(rsrc, data, SectionRva + data + 16);
        Put32(rsrc, data + 4, quint32(entries[i].Data->size()));
        rsrc.resize(data + 16, '\0');
        rsrc.append(*entries[i].Data);
        rsrc.resize((rsrc.size() + 3) & ~3, '\0');
    }
    return at;
}

// Every type and name the listings give, each with what Find gives for it.
QStringList ListedAndFound(const PeResources& pe) {
    QStringList listed;
    for (const ResourceId& type : pe.Types().value_or(QList<ResourceId>())) {
        for (const ResourceId& name : pe.Names(type).value_or(QList<ResourceId>())) {
            listed << type.ToText() + "/" + name.ToText() + ": " + Bytes(pe, type, name);
        }
    }
    return listed;
}

} // namespace

// The help's choice of topics lists what the listings give and opens it by Find: a listed topic must open.
TEST(PeResources, ListsEveryTypeAndNameItFindsAndNoOther) {
    // Each tree puts an entry of the wrong kind before the one with the same number: data where a
    // directory is expected, or a directory where a language's data belongs. The last tree gives
    // names under which nothing is reachable. Only what Find reaches must be listed.
    const struct {
        const char* what;
        std::vector<Node> root;
        QStringList listed;
    } cases[] = {
        {"a data entry before the type's directory of its number",
         {Data(10, "stray"), Directory(10, {Directory(29, {Data(0x409, "doc")})})},
         {"#10/#29: doc"}},
        {"a data entry before the name's directory of its number",
         {Directory(10, {Data(29, "stray"), Directory(29, {Data(0x409, "doc")})})},
         {"#10/#29: doc"}},
        {"a directory where a language belongs, before the language",
         {Directory(10, {Directory(29, {Directory(0x409, {}), Data(0x407, "doc")})})},
         {"#10/#29: doc"}},
        {"names whose languages hold no resource, beside one that does",
         {Directory(10, {Directory(28, {}), Directory(29, {Directory(0x409, {Data(1, "deeper")})}),
                         Directory(30, {Data(0x409, "doc")})})},
         {"#10/#30: doc"}},
    };
    for (const auto& c : cases) {
        QByteArray rsrc;
        LayOut(rsrc, c.root);
        EXPECT_EQ(ListedAndFound(PeResources(ImageAround(rsrc))), c.listed) << c.what;
    }
}

TEST(PeResources, AnImageWithoutResourceDirectoryHasNoResources) {
    // With 0 or 2 directories, entry 2 (the resource directory) is absent, although the section
    // still holds the tree.
    for (const quint32 directories : {0U, 2U}) {
        const PeResources pe(Image({{HelpType, 29, "x"}}, true, directories));
        EXPECT_FALSE(pe.Types().has_value()) << directories;
        EXPECT_FALSE(pe.Find(HelpType, 29)) << directories;
    }
}

TEST(PeResources, OpensAFileAndReportsWhyAFileCannotBeRead) {
    const QString folder = testsupport::MakeTempDir("pe");
    QFile file(folder + "/lib.dll");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Image({{HelpType, 161, "document"}}));
    file.close();
    EXPECT_EQ(Bytes(*PeResources::Open(file.fileName()), HelpType, 161), "document");

    const struct {
        QString path;
        int error;
    } failures[] = {{folder + "/missing.dll", ENOENT}, {folder, EISDIR}, {folder + "/lib.dll/x", ENOTDIR}};
    for (const auto& failure : failures) {
        try {
            PeResources::Open(failure.path);
            ADD_FAILURE() << qPrintable(failure.path);
        } catch (const AppError& e) {
            EXPECT_EQ(e.LastSystemError(), failure.error) << qPrintable(failure.path);
        }
    }
}

// --- Damaged images ---------------------------------------------------------------------------------------

namespace {

// One HELPFILE resource 29 in a PE32+ image, so that every structure sits at a known place: the section
// table right after the optional header, the resource section at 0x200 with the root directory at 0, the
// name directory at 24, the language directory at 48, the data entry at 72, the name string at 88.
QByteArray SmallImage() { return Image({{HelpType, 29, "{\\rtf1 small}"}}); }
// The section header's offset is 328: the optional header at 88, plus PE32+'s 112-byte fixed part,
// plus 16 directories of 8 bytes.
constexpr qsizetype SectionTable = Optional + 112 + 16 * 8;
constexpr qsizetype Rsrc = SectionFileOffset;

// Rejected: the constructor throws. Damaged: the lookup throws. Found and NotFound: what Find
// gives. Unreadable: Find gives an entry but Bytes gives nothing.
enum class Outcome { Rejected, Damaged, Found, NotFound, Unreadable };

struct Damage {
    const char* what;
    std::function<void(QByteArray&)> apply;
    Outcome outcome;
    // Whether the damage lies in the directories a listing of every type and its names walks through.
    bool listingDamaged = false;
};

} // namespace

TEST(PeResources, ADamagedImageIsRejectedOrHasNoSuchResourceAndNeverReadsOutside) {
    ASSERT_EQ(Bytes(PeResources(SmallImage()), HelpType, 29), "{\\rtf1 small}");
    // Offsets used below. Optional+108 is the directory count and Optional+128 the resource
    // directory's RVA. SectionTable+8, +16 and +20 are the section's virtual size, raw size and
    // file offset. In the section, 12 and 14 are the root's counts, 16 and 20 the root entry's
    // name and subdirectory, 44 the name entry's language directory, 68 the language entry's data
    // entry, 72 and 76 the data entry's RVA and size, and 88 the type name's length.
    const Damage damages[] = {
        {"empty file", [](QByteArray& b) { b.clear(); }, Outcome::Rejected},
        {"text file", [](QByteArray& b) { b = "Dear learner,\nthis is no library at all.\n"; }, Outcome::Rejected},
        {"DOS header cut short", [](QByteArray& b) { b.truncate(0x3E); }, Outcome::Rejected},
        {"no MZ", [](QByteArray& b) { b[0] = 'X'; }, Outcome::Rejected},
        {"PE header pointer past the end", [](QByteArray& b) { Put32(b, 0x3C, quint32(b.size())); }, Outcome::Rejected},
        {"PE header pointer wraps", [](QByteArray& b) { Put32(b, 0x3C, 0xFFFFFFFEU); }, Outcome::Rejected},
        {"no PE signature", [](QByteArray& b) { b[PeHeader + 1] = 'X'; }, Outcome::Rejected},
        {"COFF header cut short", [](QByteArray& b) { b.truncate(Coff + 10); }, Outcome::Rejected},
        {"optional header cut short", [](QByteArray& b) { b.truncate(Optional + 50); }, Outcome::Rejected},
        {"unknown optional header", [](QByteArray& b) { Put16(b, Optional, 0x107); }, Outcome::Rejected},
        {"optional header too small", [](QByteArray& b) { Put16(b, Coff + 16, 40); }, Outcome::Rejected},
        {"optional header larger than the file", [](QByteArray& b) { Put16(b, Coff + 16, 0xFFFF); }, Outcome::Rejected},
        {"section table cut short", [](QByteArray& b) { b.truncate(SectionTable + 30); }, Outcome::Rejected},
        {"section count huge", [](QByteArray& b) { Put16(b, Coff + 2, 0xFFFF); }, Outcome::Rejected},
        {"directory count huge", [](QByteArray& b) { Put32(b, Optional + 108, 0xFFFFFFFFU); }, Outcome::Found},
        {"resource RVA in no section", [](QByteArray& b) { Put32(b, Optional + 112 + 16, 0x9000); }, Outcome::NotFound,
         true},
        {"resource RVA at the top", [](QByteArray& b) { Put32(b, Optional + 112 + 16, 0xFFFFFFF8U); },
         Outcome::NotFound, true},
        {"section data past the end", [](QByteArray& b) { Put32(b, SectionTable + 20, 0x7FFFFFF0U); },
         Outcome::NotFound, true},
        {"section raw size huge",
         [](QByteArray& b) {
             // A raw size that wraps when added to the 0x200 file offset, with a virtual size of
             // 0. The resource is expected to be found all the same.
             Put32(b, SectionTable + 16, 0xFFFFFFFFU);
             Put32(b, SectionTable + 8, 0);
         },
         Outcome::Found},
        {"root entries past the end", [](QByteArray& b) { Put16(b, Rsrc + 14, 0x100); }, Outcome::NotFound, true},
        {"root entry counts huge",
         [](QByteArray& b) {
             // Counts that total 131070 entries exceed the entry bound, so both the lookup and the
             // listing are expected to throw rather than report not found.
             Put16(b, Rsrc + 12, 0xFFFF);
             Put16(b, Rsrc + 14, 0xFFFF);
         },
         Outcome::Damaged},
        {"name directory past the end", [](QByteArray& b) { Put32(b, Rsrc + 20, 0xFFFFFFF0U); }, Outcome::NotFound,
         true},
        {"name directory is the root", [](QByteArray& b) { Put32(b, Rsrc + 20, 0x80000000U); }, Outcome::NotFound},
        {"language directory is the root", [](QByteArray& b) { Put32(b, Rsrc + 44, 0x80000000U); }, Outcome::NotFound},
        {"language directory is its name directory", [](QByteArray& b) { Put32(b, Rsrc + 44, 0x80000018U); },
         Outcome::NotFound},
        {"language entry is the root", [](QByteArray& b) { Put32(b, Rsrc + 68, 0x80000000U); }, Outcome::NotFound},
        {"type name past the end", [](QByteArray& b) { Put32(b, Rsrc + 16, 0xFFFFFFFFU); }, Outcome::NotFound, true},
        {"type name length past the end", [](QByteArray& b) { Put16(b, Rsrc + 88, PeResources::MaxNameLength); },
         Outcome::NotFound, true},
        {"type name length huge", [](QByteArray& b) { Put16(b, Rsrc + 88, 0xFFFF); }, Outcome::Damaged},
        {"data entry past the end", [](QByteArray& b) { Put32(b, Rsrc + 68, 0x7FFFFFF0U); }, Outcome::NotFound, true},
        {"data size past the end", [](QByteArray& b) { Put32(b, Rsrc + 76, 0x1000); }, Outcome::Unreadable},
        {"data size huge", [](QByteArray& b) { Put32(b, Rsrc + 76, 0xFFFFFFFFU); }, Outcome::Unreadable},
        {"data RVA in no section", [](QByteArray& b) { Put32(b, Rsrc + 72, 0x40); }, Outcome::Unreadable},
        {"data RVA at the top", [](QByteArray& b) { Put32(b, Rsrc + 72, 0xFFFFFFFFU); }, Outcome::Unreadable},
    };
    for (const Damage& damage : damages) {
        QByteArray image = SmallImage();
        damage.apply(image);
        // Held in an optional so that a throwing constructor is told apart from a throwing lookup.
        std::optional<PeResources> pe;
        try {
            pe.emplace(image);
        } catch (const AppError& e) {
            EXPECT_EQ(damage.outcome, Outcome::Rejected) << damage.what;
            EXPECT_EQ(e.LastSystemError(), ENOEXEC) << damage.what;
            continue;
        }
        EXPECT_NE(damage.outcome, Outcome::Rejected) << damage.what;
        QByteArray found;
        try {
            // Bytes may throw here, which is the Damaged outcome.
            found = Bytes(*pe, HelpType, 29);
        } catch (const AppError& e) {
            EXPECT_EQ(e.LastSystemError(), ENOEXEC) << damage.what;
            found = "<damaged>";
        }
        // A listing walks the directories whole: damage there is told, never a list cut short.
        bool listingDamaged = false;
        try {
            if (const auto types = pe->Types()) {
                for (const ResourceId& type : *types) pe->Names(type);
            }
        } catch (const AppError& e) {
            EXPECT_EQ(e.LastSystemError(), ENOEXEC) << damage.what;
            listingDamaged = true;
        }
        // The listing must fail exactly for damage marked as lying in its directories, and for
        // every Damaged image.
        EXPECT_EQ(listingDamaged, damage.listingDamaged || damage.outcome == Outcome::Damaged) << damage.what;
        const QByteArray expected = damage.outcome == Outcome::Found      ? QByteArray("{\\rtf1 small}")
                                    : damage.outcome == Outcome::NotFound ? QByteArray("<not found>")
                                    : damage.outcome == Outcome::Damaged  ? QByteArray("<damaged>")
                                                                          : QByteArray("<unreadable>");
        EXPECT_EQ(found, expected) << damage.what;
    }
}

// A directory may claim up to 131,070 entries, each with a name of up to 65,535 characters; one lookup that
// read them all would read 17 GB.
TEST(PeResources, ADirectoryOrNameBeyondItsBoundIsDamagedAndOneWithinIsRead) {
    // The expected descriptions put MaxDirectoryEntries at 16384 and MaxNameLength at 256, so Half
    // is 8192 and Longest is 256.
    constexpr quint16 Half = PeResources::MaxDirectoryEntries / 2;
    constexpr quint16 Longest = PeResources::MaxNameLength;
    const struct {
        const char* what;
        quint16 named, numbered, nameLength;
        const char* byNumber;
        const char* byName;
        const char* listed;
        const char* says;
    } cases[] = {
        {"entries and names at their bounds", Half, Half, Longest, "found", "found", "16384 names", ""},
        {"the largest directory a file can claim", 0xFFFF, 0xFFFF, 0xFFFF, "damaged", "damaged", "damaged",
         "a resource directory of 131070 entries, more than 16384"},
        {"one entry too many", Half, Half + 1, 8, "damaged", "damaged", "damaged",
         "a resource directory of 16385 entries, more than 16384"},
        {"one character too many", 1, 1, Longest + 1, "found", "damaged", "damaged",
         "a resource name of 257 characters, more than 256"},
    };
    for (const auto& c : cases) {
        const PeResources pe(CrowdedImage(c.named, c.numbered, c.nameLength));
        EXPECT_EQ(Texts(pe.Types()), QStringList({"HELPFILE"})) << c.what;
        QStringList descriptions;
        // Runs a call; an AppError must carry ENOEXEC, has its description kept, and gives
        // "damaged".
        const auto outcome = [&](const auto& call) -> QString {
            try {
                return call();
            } catch (const AppError& e) {
                EXPECT_EQ(e.LastSystemError(), ENOEXEC) << c.what;
                descriptions << e.Description();
                return "damaged";
            }
        };
        const auto find = [&](const ResourceId& name) {
            return outcome([&] { return Bytes(pe, HelpType, name) == CrowdedDocument ? "found" : "not found"; });
        };
        // The highest number, `numbered`, comes after every named entry. In the last case it is
        // still found past a name one character too long, so a numeric lookup is expected not to
        // fail on a name it passes.
        EXPECT_EQ(find(c.numbered), c.byNumber) << c.what;
        // The lookup uses lowercase letters against the stored "N"s, so it relies on names
        // comparing without case.
        EXPECT_EQ(find(ResourceId(QString(c.nameLength, QLatin1Char('n')))), c.byName) << c.what;
        // At the bounds, all 16384 entries are listed, the 8192 named ones each counted although
        // they share one name.
        EXPECT_EQ(outcome([&] { return QStringLiteral("%1 names").arg(pe.Names(HelpType)->size()); }), c.listed)
            << c.what;
        // Nothing throws in the first case, so its empty description is never compared.
        for (const QString& description : descriptions) {
            EXPECT_EQ(description, qt_error_string(ENOEXEC) + " (" + c.says + ")") << c.what;
        }
    }
}

TEST(PeResources, AnImageCutAtAnyLengthIsRejectedOrGivesTheTrueBytesOrNone) {
    const QByteArray document(300, 'd');
    const QByteArray full = Image({{HelpType, ResourceId(QStringLiteral("Intro")), "intro"}, {HelpType, 29, document}});
    // Every length from 0 up to the whole image, inclusive.
    for (qsizetype length = 0; length <= full.size(); ++length) {
        try {
            const PeResources pe(full.left(length));
            // An image is accepted only with its whole section table, which is the one 40-byte
            // header starting at SectionTable.
            EXPECT_GE(length, SectionTable + 40) << "accepted without a whole section table at " << length;
            // The lookup must not throw here: an AppError would reach the outer catch, whose bound
            // check fails for an accepted length.
            const QByteArray found = Bytes(pe, HelpType, 29);
            if (length == full.size()) EXPECT_EQ(found, document);
            else EXPECT_TRUE(found == document || found == "<not found>" || found == "<unreadable>") << length;
            // The names are listed whole, or the directories cut off are told as damage.
            try {
                const auto names = pe.Names(HelpType);
                // The image holds "Intro" and 29, so a whole listing has two names.
                EXPECT_TRUE(names && names->size() == 2) << length;
            } catch (const AppError& e) {
                EXPECT_LT(length, full.size()) << length;
                EXPECT_EQ(e.LastSystemError(), ENOEXEC) << length;
            }
        } catch (const AppError& e) {
            EXPECT_LT(length, SectionTable + 40) << length;
            EXPECT_EQ(e.LastSystemError(), ENOEXEC);
        }
    }
}
