#include "platform/PeResources.h"

#include "platform/AppError.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>

using namespace platform;

namespace {

// --- A small PE image built in memory ---------------------------------------------------------------------

struct Resource {
    ResourceId Type;
    ResourceId Name;
    QByteArray Data;
    quint16 Language = 0x409;
};

void Put16(QByteArray& bytes, qsizetype at, quint16 value) {
    if (bytes.size() < at + 2) bytes.resize(at + 2, '\0');
    qToLittleEndian(value, bytes.data() + at);
}
void Put32(QByteArray& bytes, qsizetype at, quint32 value) {
    if (bytes.size() < at + 4) bytes.resize(at + 4, '\0');
    qToLittleEndian(value, bytes.data() + at);
}

constexpr quint32 SectionRva = 0x1000;
constexpr qsizetype SectionFileOffset = 0x200;
constexpr qsizetype PeHeader = 0x40;
constexpr qsizetype Coff = PeHeader + 4;
constexpr qsizetype Optional = Coff + 20;

// The resource tree as resource compilers lay it out: directories (named entries before numbered ones),
// then data entries, then name strings, then the data.
QByteArray ResourceSection(const QList<Resource>& resources) {
    struct NameNode {
        ResourceId Id;
        QList<const Resource*> Languages;
        quint32 Directory = 0;
    };
    struct TypeNode {
        ResourceId Id;
        QList<NameNode> Names;
        quint32 Directory = 0;
    };
    QList<TypeNode> types;
    for (const Resource& resource : resources) {
        auto type = std::find_if(types.begin(), types.end(), [&](const TypeNode& t) { return t.Id == resource.Type; });
        if (type == types.end()) type = types.insert(types.end(), TypeNode{resource.Type, {}});
        auto name = std::find_if(type->Names.begin(), type->Names.end(),
                                 [&](const NameNode& n) { return n.Id == resource.Name; });
        if (name == type->Names.end()) name = type->Names.insert(type->Names.end(), NameNode{resource.Name, {}});
        name->Languages.append(&resource);
    }
    const auto namedFirst = [](const auto& a, const auto& b) { return a.Id.IsName() && !b.Id.IsName(); };
    std::stable_sort(types.begin(), types.end(), namedFirst);
    for (TypeNode& type : types) std::stable_sort(type.Names.begin(), type.Names.end(), namedFirst);

    quint32 cursor = 16 + 8 * quint32(types.size());
    for (TypeNode& type : types) {
        type.Directory = cursor;
        cursor += 16 + 8 * quint32(type.Names.size());
    }
    for (TypeNode& type : types) {
        for (NameNode& name : type.Names) {
            name.Directory = cursor;
            cursor += 16 + 8 * quint32(name.Languages.size());
        }
    }
    quint32 dataEntries = cursor;
    for (const TypeNode& type : types)
        for (const NameNode& name : type.Names) cursor += 16 * quint32(name.Languages.size());

    QByteArray section;
    const auto writeId = [&](qsizetype at, const ResourceId& id) {
        if (!id.IsName()) {
            Put32(section, at, id.Number());
            return;
        }
        Put32(section, at, 0x80000000U | cursor);
        Put16(section, cursor, quint16(id.Name().size()));
        for (qsizetype i = 0; i < id.Name().size(); ++i) Put16(section, cursor + 2 + 2 * i, id.Name()[i].unicode());
        cursor += 2 + 2 * quint32(id.Name().size());
    };
    const auto writeHeader = [&](qsizetype at, const auto& entries) {
        const auto named = std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.Id.IsName(); });
        Put16(section, at + 12, quint16(named));
        Put16(section, at + 14, quint16(entries.size() - named));
    };

    QList<std::pair<quint32, const Resource*>> leaves;
    writeHeader(0, types);
    for (qsizetype t = 0; t < types.size(); ++t) {
        writeId(16 + 8 * t, types[t].Id);
        Put32(section, 16 + 8 * t + 4, 0x80000000U | types[t].Directory);
        writeHeader(types[t].Directory, types[t].Names);
        for (qsizetype n = 0; n < types[t].Names.size(); ++n) {
            const NameNode& name = types[t].Names[n];
            writeId(types[t].Directory + 16 + 8 * n, name.Id);
            Put32(section, types[t].Directory + 16 + 8 * n + 4, 0x80000000U | name.Directory);
            Put16(section, name.Directory + 14, quint16(name.Languages.size()));
            for (qsizetype l = 0; l < name.Languages.size(); ++l) {
                Put32(section, name.Directory + 16 + 8 * l, name.Languages[l]->Language);
                Put32(section, name.Directory + 16 + 8 * l + 4, dataEntries);
                leaves.append({dataEntries, name.Languages[l]});
                dataEntries += 16;
            }
        }
    }
    for (const auto& [entry, resource] : leaves) {
        cursor = (cursor + 3) & ~3U;
        Put32(section, entry, SectionRva + cursor);
        Put32(section, entry + 4, quint32(resource->Data.size()));
        section.resize(cursor, '\0');
        section.append(resource->Data);
        cursor += quint32(resource->Data.size());
    }
    section.resize((section.size() + 3) & ~3, '\0');
    return section;
}

// A resource-only image with one section ".rsrc"; PE32+ or PE32.
QByteArray Image(const QList<Resource>& resources, bool plus = true, quint32 directoryCount = 16) {
    const QByteArray rsrc = ResourceSection(resources);
    QByteArray image(SectionFileOffset, '\0');
    image[0] = 'M';
    image[1] = 'Z';
    Put32(image, 0x3C, PeHeader);
    image.replace(PeHeader, 4, QByteArray("PE\0\0", 4));
    const quint16 fixedPart = plus ? 112 : 96;
    const quint16 optionalSize = quint16(fixedPart + 8 * directoryCount);
    Put16(image, Coff, plus ? 0x8664 : 0x14C);
    Put16(image, Coff + 2, 1);
    Put16(image, Coff + 16, optionalSize);
    Put16(image, Optional, plus ? 0x20B : 0x10B);
    Put32(image, Optional + fixedPart - 4, directoryCount);
    if (directoryCount > 2) {
        Put32(image, Optional + fixedPart + 16, SectionRva);
        Put32(image, Optional + fixedPart + 20, quint32(rsrc.size()));
    }
    const qsizetype section = Optional + optionalSize;
    image.replace(section, 5, ".rsrc");
    Put32(image, section + 8, quint32(rsrc.size()));
    Put32(image, section + 12, SectionRva);
    Put32(image, section + 16, quint32(rsrc.size()));
    Put32(image, section + 20, SectionFileOffset);
    return image + rsrc;
}

const ResourceId HelpType(QStringLiteral("HELPFILE"));

std::optional<ResourceId> Id(const char* text) { return ResourceId::FromText(QString::fromLatin1(text)); }

QByteArray Bytes(const PeResources& pe, const ResourceId& type, const ResourceId& name) {
    const auto entry = pe.Find(type, name);
    if (!entry) return "<not found>";
    const auto bytes = pe.Bytes(*entry);
    return bytes ? bytes->toByteArray() : QByteArray("<unreadable>");
}

QStringList Texts(const QList<ResourceId>& ids) {
    QStringList texts;
    for (const ResourceId& id : ids) texts << id.ToText();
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
    const Case cases[] = {
        {"#161", true, false, 161}, {"#0", true, false, 0},      {"#65535", true, false, 65535},
        {"#0029", true, false, 29}, {"#65536", false, false, 0}, {"#99999999999", false, false, 0},
        {"#", false, false, 0},     {"#12a", false, false, 0},   {"#-1", false, false, 0},
        {"# 1", false, false, 0},   {"HELPFILE", true, true, 0}, {"161", true, true, 0},
    };
    for (const Case& c : cases) {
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
    EXPECT_FALSE(ResourceId(QStringLiteral("29")) == ResourceId(29));
    EXPECT_FALSE(ResourceId(QStringLiteral("HELP")) == HelpType);
    EXPECT_EQ(ResourceId(161).ToText(), QStringLiteral("#161"));
    EXPECT_EQ(HelpType.ToText(), QStringLiteral("HELPFILE"));
}

// --- Reading well-formed images ---------------------------------------------------------------------------

class WellFormedImage : public ::testing::TestWithParam<bool> {};

TEST_P(WellFormedImage, FindsResourcesByNumberAndNameAndListsThemInDirectoryOrder) {
    const PeResources pe(Image({
        {HelpType, 29, "{\\rtf1 twenty-nine}"},
        {HelpType, 161, "{\\rtf1 one-six-one}", 0x407},
        {HelpType, 161, "second language", 0x409},
        {ResourceId(10), ResourceId(QStringLiteral("Logo")), QByteArray("\x89PNG\0\1", 6)},
        {HelpType, ResourceId(QStringLiteral("Contents")), "contents"},
    }, GetParam()));

    EXPECT_EQ(Bytes(pe, HelpType, 29), "{\\rtf1 twenty-nine}");
    EXPECT_EQ(Bytes(pe, ResourceId(QStringLiteral("helpfile")), *Id("#29")), "{\\rtf1 twenty-nine}");
    EXPECT_EQ(Bytes(pe, HelpType, ResourceId(QStringLiteral("CONTENTS"))), "contents");
    EXPECT_EQ(Bytes(pe, *Id("#10"), ResourceId(QStringLiteral("logo"))), QByteArray("\x89PNG\0\1", 6));

    const auto first = pe.Find(HelpType, 161);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Language, 0x407);
    EXPECT_EQ(Bytes(pe, HelpType, 161), "{\\rtf1 one-six-one}");

    EXPECT_EQ(Texts(pe.Types()), QStringList({"HELPFILE", "#10"}));
    EXPECT_EQ(Texts(pe.Names(HelpType)), QStringList({"Contents", "#29", "#161"}));
    EXPECT_EQ(Texts(pe.Names(ResourceId(10))), QStringList({"Logo"}));
    EXPECT_TRUE(pe.Names(ResourceId(3)).isEmpty());
}

TEST_P(WellFormedImage, AnswersNotFoundForWhatIsNotThere) {
    const PeResources pe(Image({{HelpType, 29, "x"}, {ResourceId(10), ResourceId(QStringLiteral("29")), "y"}},
                               GetParam()));
    EXPECT_FALSE(pe.Find(HelpType, 999));
    EXPECT_FALSE(pe.Find(HelpType, ResourceId(QStringLiteral("29")))); // a word is no number
    EXPECT_FALSE(pe.Find(ResourceId(10), 29));
    EXPECT_FALSE(pe.Find(ResourceId(QStringLiteral("HELP")), 29));
    EXPECT_FALSE(pe.Find(ResourceId(11), 29));
}

INSTANTIATE_TEST_SUITE_P(Pe32AndPe32Plus, WellFormedImage, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Pe32Plus" : "Pe32"; });

TEST(PeResources, AnImageWithoutResourceDirectoryHasNoResources) {
    for (const quint32 directories : {0U, 2U}) {
        const PeResources pe(Image({{HelpType, 29, "x"}}, true, directories));
        EXPECT_TRUE(pe.Types().isEmpty()) << directories;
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
constexpr qsizetype SectionTable = Optional + 112 + 16 * 8;
constexpr qsizetype Rsrc = SectionFileOffset;

enum class Outcome { Rejected, Found, NotFound, Unreadable };

struct Damage {
    const char* what;
    std::function<void(QByteArray&)> apply;
    Outcome outcome;
};

} // namespace

TEST(PeResources, ADamagedImageIsRejectedOrHasNoSuchResourceAndNeverReadsOutside) {
    ASSERT_EQ(Bytes(PeResources(SmallImage()), HelpType, 29), "{\\rtf1 small}");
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
        {"resource RVA in no section", [](QByteArray& b) { Put32(b, Optional + 112 + 16, 0x9000); }, Outcome::NotFound},
        {"resource RVA at the top", [](QByteArray& b) { Put32(b, Optional + 112 + 16, 0xFFFFFFF8U); }, Outcome::NotFound},
        {"section data past the end", [](QByteArray& b) { Put32(b, SectionTable + 20, 0x7FFFFFF0U); }, Outcome::NotFound},
        {"section raw size huge", [](QByteArray& b) { Put32(b, SectionTable + 16, 0xFFFFFFFFU); Put32(b, SectionTable + 8, 0); }, Outcome::Found},
        {"root entry counts huge", [](QByteArray& b) { Put16(b, Rsrc + 12, 0xFFFF); Put16(b, Rsrc + 14, 0xFFFF); }, Outcome::NotFound},
        {"name directory is the root", [](QByteArray& b) { Put32(b, Rsrc + 20, 0x80000000U); }, Outcome::NotFound},
        {"language directory is the root", [](QByteArray& b) { Put32(b, Rsrc + 44, 0x80000000U); }, Outcome::NotFound},
        {"language directory is its name directory", [](QByteArray& b) { Put32(b, Rsrc + 44, 0x80000018U); }, Outcome::NotFound},
        {"language entry is the root", [](QByteArray& b) { Put32(b, Rsrc + 68, 0x80000000U); }, Outcome::NotFound},
        {"type name past the end", [](QByteArray& b) { Put32(b, Rsrc + 16, 0xFFFFFFFFU); }, Outcome::NotFound},
        {"type name length past the end", [](QByteArray& b) { Put16(b, Rsrc + 88, 0xFFFF); }, Outcome::NotFound},
        {"data entry past the end", [](QByteArray& b) { Put32(b, Rsrc + 68, 0x7FFFFFF0U); }, Outcome::NotFound},
        {"data size past the end", [](QByteArray& b) { Put32(b, Rsrc + 76, 0x1000); }, Outcome::Unreadable},
        {"data size huge", [](QByteArray& b) { Put32(b, Rsrc + 76, 0xFFFFFFFFU); }, Outcome::Unreadable},
        {"data RVA in no section", [](QByteArray& b) { Put32(b, Rsrc + 72, 0x40); }, Outcome::Unreadable},
        {"data RVA at the top", [](QByteArray& b) { Put32(b, Rsrc + 72, 0xFFFFFFFFU); }, Outcome::Unreadable},
    };
    for (const Damage& damage : damages) {
        QByteArray image = SmallImage();
        damage.apply(image);
        try {
            const PeResources pe(image);
            EXPECT_NE(damage.outcome, Outcome::Rejected) << damage.what;
            const QByteArray expected = damage.outcome == Outcome::Found      ? QByteArray("{\\rtf1 small}")
                                        : damage.outcome == Outcome::NotFound ? QByteArray("<not found>")
                                                                              : QByteArray("<unreadable>");
            EXPECT_EQ(Bytes(pe, HelpType, 29), expected) << damage.what;
            // Listing walks the same damaged structures.
            for (const ResourceId& type : pe.Types()) pe.Names(type);
        } catch (const AppError& e) {
            EXPECT_EQ(damage.outcome, Outcome::Rejected) << damage.what;
            EXPECT_EQ(e.LastSystemError(), ENOEXEC) << damage.what;
        }
    }
}

TEST(PeResources, AnImageCutAtAnyLengthIsRejectedOrGivesTheTrueBytesOrNone) {
    const QByteArray document(300, 'd');
    const QByteArray full = Image({{HelpType, ResourceId(QStringLiteral("Intro")), "intro"}, {HelpType, 29, document}});
    for (qsizetype length = 0; length <= full.size(); ++length) {
        try {
            const PeResources pe(full.left(length));
            EXPECT_GE(length, SectionTable + 40) << "accepted without a whole section table at " << length;
            const QByteArray found = Bytes(pe, HelpType, 29);
            if (length == full.size()) EXPECT_EQ(found, document);
            else EXPECT_TRUE(found == document || found == "<not found>" || found == "<unreadable>") << length;
            pe.Names(HelpType);
        } catch (const AppError& e) {
            EXPECT_LT(length, SectionTable + 40) << length;
            EXPECT_EQ(e.LastSystemError(), ENOEXEC);
        }
    }
}
