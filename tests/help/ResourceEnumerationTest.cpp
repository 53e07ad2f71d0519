/*
 * Tests cResources, which lists the resource types of a module and then, per type, the resource
 * names, enumerating through mResource. The order of calls is sethModule, GetResourceTypes, then
 * GetResourceNames for a 1-based type index, and only then the 1-based readers. A new type list or
 * ClearUp drops every name list fetched before. Most modules are PE images built in memory with
 * peimage::Image, some patched byte by byte to damage their resource directory. Reading outside a
 * list raises error 9. A failed enumeration raises TypesError or NamesError with the system error
 * text behind it.
 */
#include "help/cResources.h"

#include "app/mWinError.h"
#include "help/cLibrary.h"
#include "help/mResource.h"
#include "platform/AppError.h"
#include "platform/PeImageBuilder.h"
#include "support/TableRows.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>

using namespace peimage;

namespace {

// Error numbers expected from a failed type enumeration and a failed name enumeration.
constexpr long TypesError = -2147220455;
constexpr long NamesError = -2147220454;

const ResourceId Logos(QStringLiteral("LOGOS"));

// Types 3, 14, 16 and "LOGOS", each with a named and a numbered resource or two.
QByteArray LogosImage() {
    // Each entry is a type, a name or number, and the resource's data.
    return Image({
        {ResourceId(3), 1, "icon one"},
        {ResourceId(3), 2, "icon two"},
        {ResourceId(14), ResourceId(QStringLiteral("MAINICON")), "group"},
        {ResourceId(14), 7, "group seven"},
        {ResourceId(16), 1, "version"},
        {Logos, ResourceId(QStringLiteral("Wide")), "wide logo"},
        {Logos, 5, "logo five"},
    });
}

// The error a call raises; number 0 when it raises none.
platform::AppError ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const platform::AppError& e) {
        return e;
    }
    return platform::AppError(0, {}, {});
}

// A list entry as the test reads it: a name in quotes, a number as digits.
QString Shown(const QVariant& value) {
    // Quotes tell a name from a number; any other variant type shows its type name, so a wrong
    // type fails visibly.
    if (value.typeId() == QMetaType::QString) return '"' + value.toString() + '"';
    if (value.typeId() == QMetaType::Int) return QString::number(value.toInt());
    return QStringLiteral("<%1>").arg(value.typeName());
}

QStringList Types(const cResources& resources) {
    QStringList types;
    // The lists are 1-based, running from 1 up to and including the count.
    for (qint32 i = 1; i <= resources.ResourceTypeCount(); ++i) types << Shown(resources.ResourceType(i));
    return types;
}

QStringList Names(const cResources& resources, qint32 typeIndex) {
    QStringList names;
    for (qint32 i = 1; i <= resources.ResourceNameCount(typeIndex); ++i)
        names << Shown(resources.ResourceName(typeIndex, i));
    return names;
}

class ResourceEnumeration : public ::testing::Test {
protected:
    void SetUp() override {
        // module_ is declared before resources_, so it is built first and outlives it.
        resources_.sethModule(&module_);
        // GetResourceTypes returns 1 on success.
        ASSERT_EQ(resources_.GetResourceTypes(), 1);
    }

    const platform::PeResources module_{LogosImage()};
    cResources resources_;
};

} // namespace

TEST_F(ResourceEnumeration, ListsTheTypesInDirectoryOrderWithNamesOrNumbers) {
    EXPECT_EQ(resources_.ResourceTypeCount(), 4);
    // Named types come first in a resource directory, ahead of numbered ones in ascending order,
    // so "LOGOS" is at index 1.
    EXPECT_EQ(Types(resources_), QStringList({"\"LOGOS\"", "3", "14", "16"}));
    EXPECT_EQ(resources_.IndexOfResourceType(14), 3);
    EXPECT_EQ(resources_.IndexOfResourceType(16), 4);
    // 0 finds index 1, where the named type "LOGOS" is, while the absent type 13 gives 0 rather
    // than raising.
    EXPECT_EQ(resources_.IndexOfResourceType(0), 1);
    EXPECT_EQ(resources_.IndexOfResourceType(13), 0);

    // Listing again gives the same list, not a doubled one.
    ASSERT_EQ(resources_.GetResourceTypes(), 1);
    EXPECT_EQ(Types(resources_), QStringList({"\"LOGOS\"", "3", "14", "16"}));
}

TEST(ResourceTypeName, NamesTheStandardTypesAndNumbersTheOthers) {
    const struct {
        qint32 type;
        const char* name;
    } cases[] = {
        {1, "Cursor"},      {3, "Icon"},        {12, "Group Cursor"}, {13, "Other (13)"},
        {14, "Group Icon"}, {15, "Other (15)"}, {16, "Version"},      {17, "Dialog Include"},
        {18, "Other (18)"}, {19, "VXD"},        {20, "VXD"},          {23, "HTML"},
        {24, "Other (24)"}, {0, "Other (0)"},   {-1, "Other (-1)"},   {70000, "Other (70000)"},
    };
    // Types 19 and 20 share the name VXD; unlisted, zero, negative and large numbers all read
    // "Other (n)".
    for (const auto& c : cases) EXPECT_EQ(cResources::ResourceTypeName(c.type), c.name) << c.type;
}

TEST_F(ResourceEnumeration, FetchesTheNamesOfEachTypeAndFetchingAgainReplacesThem) {
    // Index 3 here, and logos below is 1.
    const qint32 groupIcons = resources_.IndexOfResourceType(14);
    const qint32 logos = resources_.IndexOfResourceType(0);
    EXPECT_EQ(resources_.GetResourceNames(groupIcons), 1);
    EXPECT_EQ(resources_.GetResourceNames(logos), 1);
    EXPECT_EQ(Names(resources_, groupIcons), QStringList({"\"MAINICON\"", "7"}));
    EXPECT_EQ(Names(resources_, logos), QStringList({"\"Wide\"", "5"}));

    // Fetching again gives 2 names, not 4, so the old list is replaced.
    EXPECT_EQ(resources_.GetResourceNames(groupIcons), 1);
    EXPECT_EQ(resources_.ResourceNameCount(groupIcons), 2);
    EXPECT_EQ(Names(resources_, groupIcons), QStringList({"\"MAINICON\"", "7"}));
    EXPECT_EQ(Names(resources_, logos), QStringList({"\"Wide\"", "5"}));
}

TEST_F(ResourceEnumeration, ReadingOutsideTheListsRaisesSubscriptOutOfRangeAndKeepsThem) {
    const qint32 icons = resources_.IndexOfResourceType(3);
    // Type 3 sits at index 2 and has two names, so index 3 has no names fetched and names 0 and 3
    // are outside.
    ASSERT_EQ(resources_.GetResourceNames(icons), 1);
    const struct {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"type 0", [&] { resources_.ResourceType(0); }},
        {"type past the end", [&] { resources_.ResourceType(5); }},
        {"names of type 0", [&] { resources_.GetResourceNames(0); }},
        {"names of a type past the end", [&] { resources_.GetResourceNames(5); }},
        {"count of type 0", [&] { resources_.ResourceNameCount(0); }},
        {"count of a type not fetched", [&] { resources_.ResourceNameCount(icons + 1); }},
        {"name 0", [&] { resources_.ResourceName(icons, 0); }},
        {"name past the end", [&] { resources_.ResourceName(icons, 3); }},
        {"name of a type not fetched", [&] { resources_.ResourceName(icons + 1, 1); }},
    };
    for (const auto& c : cases) {
        const platform::AppError error = ErrorOf(c.call);
        // Each call raises 9 with this source and text, and the lists read afterwards are
        // unchanged.
        EXPECT_EQ(error.Number(), 9) << c.what;
        EXPECT_EQ(error.Source(), QStringLiteral("test_help.cResources")) << c.what;
        EXPECT_EQ(error.Description(), QStringLiteral("Subscript out of range")) << c.what;
    }
    EXPECT_EQ(resources_.ResourceTypeCount(), 4);
    EXPECT_EQ(Names(resources_, icons), QStringList({"1", "2"}));
}

TEST_F(ResourceEnumeration, ANewTypeListOrClearUpDropsTheNamesFetchedBefore) {
    ASSERT_EQ(resources_.GetResourceNames(1), 1);
    const platform::PeResources other(Image({{ResourceId(10), 40, "data"}}));
    // The new module's type list drops the names fetched for the old one, even at the same index
    // 1.
    resources_.sethModule(&other);
    ASSERT_EQ(resources_.GetResourceTypes(), 1);
    EXPECT_EQ(Types(resources_), QStringList({"10"}));
    EXPECT_EQ(ErrorOf([&] { resources_.ResourceNameCount(1); }).Number(), 9);

    ASSERT_EQ(resources_.GetResourceNames(1), 1);
    EXPECT_EQ(Names(resources_, 1), QStringList({"40"}));
    // ClearUp empties the types and so the names too.
    resources_.ClearUp();
    EXPECT_EQ(resources_.ResourceTypeCount(), 0);
    EXPECT_EQ(ErrorOf([&] { resources_.ResourceNameCount(1); }).Number(), 9);
}

TEST(ResourceEnumerationFailure, AModuleWithoutResourcesCannotBeListed) {
    const platform::PeResources withoutDirectory(Image({{ResourceId(3), 1, "icon"}}, true, 2));
    // A null module and an image without a resource directory both fail to list, with ENODATA's
    // text and an empty type list.
    const platform::PeResources* const modules[] = {nullptr, &withoutDirectory};
    for (const platform::PeResources* module : modules) {
        cResources resources;
        resources.sethModule(module);
        const platform::AppError error = ErrorOf([&] { resources.GetResourceTypes(); });
        EXPECT_EQ(error.Number(), TypesError);
        // Enumeration errors carry this source, unlike the subscript errors above.
        EXPECT_EQ(error.Source(), QStringLiteral("test_help.cResource"));
        EXPECT_EQ(error.Description(), mWinError::WinErrorText(ENODATA));
        EXPECT_EQ(resources.ResourceTypeCount(), 0);
    }
}

TEST_F(ResourceEnumeration, NamesAreListedForATypeNumberOrNameAndATypeNotThereFails) {
    // Names of type 16 are fetched so there is a list for EnumerateNames to add to; its count
    // measures each case.
    ASSERT_EQ(resources_.GetResourceNames(resources_.IndexOfResourceType(16)), 1);
    const qint32 versions = resources_.IndexOfResourceType(16);
    const struct {
        QVariant type;
        std::optional<qint32> added; // names added, or none when the type is not there
    } cases[] = {
        {QVariant(14), 2},  {QVariant(QStringLiteral("#14")), 2}, {QVariant(QStringLiteral("logos")), 2},
        {QVariant(99), {}}, {QVariant(QStringLiteral("14")), {}}, {QVariant(QStringLiteral("#abc")), {}},
        {QVariant(-1), {}}, {QVariant(65536 + 14), {}},           {QVariant(QStringLiteral("LOGO")), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        const qint32 before = resources_.ResourceNameCount(versions);
        const platform::AppError error = ErrorOf([&] { mResource::EnumerateNames(resources_, c.type); });
        if (c.added) {
            EXPECT_EQ(error.Number(), 0) << qPrintable(c.type.toString());
            EXPECT_EQ(resources_.ResourceNameCount(versions), before + *c.added) << qPrintable(c.type.toString());
            continue;
        }
        EXPECT_EQ(error.Number(), NamesError) << qPrintable(c.type.toString());
        EXPECT_EQ(error.Source(), QStringLiteral("test_help.cResource"));
        EXPECT_EQ(error.Description(), mWinError::WinErrorText(ENODATA));
        // A failed lookup adds nothing to the list.
        EXPECT_EQ(resources_.ResourceNameCount(versions), before);
    }
}

TEST_F(ResourceEnumeration, AfterAFailedEnumerationNoCallbackReachesTheObject) {
    const platform::AppError error = ErrorOf([&] { mResource::EnumerateNames(resources_, QVariant(99)); });
    ASSERT_EQ(error.Number(), NamesError);

    // After the failure, both callbacks return 0 to stop, and the object's lists stay as they
    // were.
    EXPECT_EQ(mResource::EnumTypeCallback(&module_, ResourceId(22), 0), 0);
    EXPECT_EQ(mResource::EnumNameCallback(&module_, ResourceId(3), ResourceId(9), 0), 0);
    EXPECT_EQ(resources_.ResourceTypeCount(), 4);
}

TEST_F(ResourceEnumeration, ANameEnumerationWithNoNameListToFillStops) {
    cResources fresh;
    fresh.sethModule(&module_);
    // A fresh object has fetched no names, so there is no list to fill and the enumeration stops
    // with ECANCELED.
    const platform::AppError error = ErrorOf([&] { mResource::EnumerateNames(fresh, QVariant(14)); });
    EXPECT_EQ(error.Number(), NamesError);
    EXPECT_EQ(error.Source(), QStringLiteral("test_help.cResource"));
    EXPECT_EQ(error.Description(), mWinError::WinErrorText(ECANCELED));
}

TEST(ResourceEnumerationFailure, ADamagedDirectoryRaisesTheEnumerationErrorsSayingWhy) {
    cResources resources;
    // The names directory holds 0xFFFF plus 0xFFFF = 131070 entries, above the limit of 16384, so
    // listing its names fails while the types still list.
    const platform::PeResources crowded(CrowdedImage(0xFFFF, 0xFFFF, 0xFFFF));
    resources.sethModule(&crowded);
    ASSERT_EQ(resources.GetResourceTypes(), 1);
    EXPECT_EQ(Types(resources), QStringList({"\"HELPFILE\""}));
    const platform::AppError names = ErrorOf([&] { resources.GetResourceNames(1); });
    EXPECT_EQ(names.Number(), NamesError);
    EXPECT_EQ(names.Source(), QStringLiteral("test_help.cResource"));
    EXPECT_EQ(names.Description(),
              qt_error_string(ENOEXEC) + QStringLiteral(" (a resource directory of 131070 entries, more than 16384)"));
    EXPECT_EQ(names.LastSystemError(), ENOEXEC);
    EXPECT_EQ(resources.ResourceNameCount(1), 0);

    // A type listed whose names lie outside the file: the library is damaged, never "not there".
    QByteArray cut = LogosImage();
    // The first root entry's offset field sits 20 bytes into the directory, after its 16-byte
    // header and the entry's 4-byte id, so this points the first type's names past the end of the
    // file.
    Put32(cut, SectionFileOffset + 20, 0xFFFFFFF0U);
    const platform::PeResources namesOutside(cut);
    resources.sethModule(&namesOutside);
    ASSERT_EQ(resources.GetResourceTypes(), 1);
    EXPECT_EQ(Types(resources), QStringList({"\"LOGOS\"", "3", "14", "16"}));
    const platform::AppError outside = ErrorOf([&] { resources.GetResourceNames(1); });
    EXPECT_EQ(outside.Number(), NamesError);
    EXPECT_EQ(outside.Description(),
              qt_error_string(ENOEXEC) + QStringLiteral(" (a resource directory that lies outside the file)"));
    EXPECT_EQ(outside.LastSystemError(), ENOEXEC);

    QByteArray image = LogosImage();
    // The named and numbered entry counts of the root directory lie at 12 and 14, so these make
    // the root itself too large to list.
    Put16(image, SectionFileOffset + 12, 0xFFFF);
    Put16(image, SectionFileOffset + 14, 0xFFFF);
    const platform::PeResources crowdedRoot(image);
    resources.sethModule(&crowdedRoot);
    const platform::AppError types = ErrorOf([&] { resources.GetResourceTypes(); });
    EXPECT_EQ(types.Number(), TypesError);
    EXPECT_EQ(types.LastSystemError(), ENOEXEC);
    EXPECT_EQ(resources.ResourceTypeCount(), 0);
}

TEST(ResourceEnumerationFailure, AModuleCutAtAnyLengthIsListedOrRaisesAnEnumerationError) {
    const QByteArray full = LogosImage();
    // Every length from empty to whole: a prefix that is no image is skipped, and any other must
    // list or raise only the enumeration errors, never something else.
    for (qsizetype length = 0; length <= full.size(); ++length) {
        std::optional<platform::PeResources> module;
        try {
            module.emplace(full.left(length));
        } catch (const platform::AppError&) {
            continue; // not an image at all: the library would not have loaded
        }
        cResources resources;
        resources.sethModule(&*module);
        const platform::AppError types = ErrorOf([&] { resources.GetResourceTypes(); });
        EXPECT_TRUE(types.Number() == 0 || types.Number() == TypesError) << length;
        for (qint32 i = 1; i <= resources.ResourceTypeCount(); ++i) {
            const platform::AppError names = ErrorOf([&] { resources.GetResourceNames(i); });
            EXPECT_TRUE(names.Number() == 0 || names.Number() == NamesError) << length;
        }
        // The whole image must list its 4 types with no error.
        if (length == full.size()) {
            EXPECT_EQ(types.Number(), 0);
            EXPECT_EQ(resources.ResourceTypeCount(), 4);
        }
    }
}

TEST(ResourceEnumerationOfTheHelpLibrary, ListsTheHelpDocumentsByNumber) {
    cLibrary library;
    // The real help library as built, loaded through cLibrary.
    library.setFilename(testsupport::ProgramDir() + "/tvHlpDemo.dll");
    cResources resources;
    resources.sethModule(library.hModule());
    ASSERT_EQ(resources.GetResourceTypes(), 1);
    // Index 0 finds the named type, which must be HELPFILE.
    const qint32 help = resources.IndexOfResourceType(0);
    ASSERT_NE(help, 0);
    EXPECT_EQ(resources.ResourceType(help), QVariant(QStringLiteral("HELPFILE")));
    ASSERT_EQ(resources.GetResourceNames(help), 1);
    const QStringList names = Names(resources, help);
    // 29 and 161 are among the documents the viewer tests load.
    EXPECT_TRUE(names.contains("29")) << qPrintable(names.join(' '));
    EXPECT_TRUE(names.contains("161")) << qPrintable(names.join(' '));
}
