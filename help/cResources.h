#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "help/mResource.h"
#include "platform/PeResources.h"

// Lists the resource types of a loaded module and, per type, the names or numbers of its resources.
// Positions in every list start at 1; reading outside a list raises AppError SubscriptOutOfRange with
// source ProgramName() + ".cResources".
class cResources {
public:
    static constexpr long SubscriptOutOfRange = platform::Err::SubscriptOutOfRange;

    // The module to list; null lists nothing. The module must outlive the listing.
    void sethModule(const platform::PeResources* hMod) { hModule_ = hMod; }

    // Empties the type list and the name lists fetched for its positions, then fills the type list from the
    // module (mResource::EnumerateTypes); answers 1 or raises its failure.
    qint32 GetResourceTypes();

    // Fetches the names of the type at position iIndex anew, replacing those fetched before
    // (mResource::EnumerateNames); answers 1 or raises its failure. A position outside the type list
    // raises SubscriptOutOfRange and leaves every list as it was.
    qint32 GetResourceNames(qint32 iIndex);

    qint32 ResourceTypeCount() const { return qint32(types_.size()); }

    // The type at position iIndex: its name (QString) when it has one, else its number (int).
    QVariant ResourceType(qint32 iIndex) const;

    // The position of the first type numbered eType; 0 when there is none. Named types count as number 0.
    qint32 IndexOfResourceType(qint32 eType) const;

    // The name of a standard resource type number, "Other (n)" for any other.
    static QString ResourceTypeName(qint32 eType);

    // The number of names fetched for the type at position iTypeIndex; a type whose names were not fetched
    // raises SubscriptOutOfRange.
    qint32 ResourceNameCount(qint32 iTypeIndex) const;

    // Name iNameIndex of the type at position iTypeIndex: a QString for a named resource, an int for a
    // numbered one.
    QVariant ResourceName(qint32 iTypeIndex, qint32 iNameIndex) const;

    // Empties the type list and all name lists.
    void ClearUp();

private:
    friend qint32 mResource::EnumerateTypes(cResources&);
    friend qint32 mResource::EnumerateNames(cResources&, const QVariant&);
    friend qint32 mResource::EnumTypeCallback(const platform::PeResources*, const platform::ResourceId&, qintptr);
    friend qint32 mResource::EnumNameCallback(const platform::PeResources*, const platform::ResourceId&,
                                              const platform::ResourceId&, qintptr);

    struct ResourceTypeEntry {
        qint32 TypeID = 0; // 0 for a named type
        QString TypeName;  // "" for a numbered type
    };
    struct NameListSlot {
        qint32 TypeIndex = 0; // 0 marks a free slot
        QVariantList Names;
    };

    const platform::PeResources* hModule() const { return hModule_; }
    void AddResourceType(qint32 TypeID, const QString& TypeName);
    // Adds to the name list being filled: the number when NameID is not 0, else ResName. False when no
    // name list is being filled.
    bool AddResourceName(qint32 NameID, const QString& ResName);

    qint32 FindNameList(qint32 TypeIndex) const;
    qint32 GetNameList(qint32 TypeIndex);
    void ClearNames(qint32 TypeIndex);
    const ResourceTypeEntry& TypeAt(qint32 iIndex) const;
    const NameListSlot& NamesOf(qint32 iTypeIndex) const;

    const platform::PeResources* hModule_ = nullptr;
    QList<ResourceTypeEntry> types_;
    QList<NameListSlot> nameLists_;
    qint32 currentNameList_ = 0; // slot the running name enumeration fills; 0 when none
};
