/*
 * Keeps a module's resource type list and one name list per fetched type, filled by the mResource
 * enumeration functions through the private Add methods. GetResourceTypes resets everything and
 * lists the types. GetResourceNames gives one type position a name-list slot and makes that slot
 * current, so AddResourceName fills it. Readers find a type's slot by its position, and a type or
 * name outside the lists raises SubscriptOutOfRange.
 */
#include "help/cResources.h"

#include "platform/AppError.h"

namespace {

[[noreturn]] void SubscriptError() {
    throw platform::GeneralFailure(cResources::SubscriptOutOfRange,
                                   mResource::ProgramName() + QStringLiteral(".cResources"));
}

// Positions count from 1, so count 3 accepts 1, 2 and 3; count 0 rejects every index.
bool Within(qint32 index, qsizetype count) { return index >= 1 && index <= count; }

} // namespace

qint32 cResources::GetResourceTypes() {
    types_.clear();
    // Name lists are keyed by type position, which a new type list may change, so all of them go.
    ClearNames(0);
    return mResource::EnumerateTypes(*this);
}

qint32 cResources::GetResourceNames(qint32 iIndex) {
    // TypeAt checks the position first, so a bad index throws before any name list is touched.
    const ResourceTypeEntry entry = TypeAt(iIndex);
    // Frees this type's old slot; GetNameList below then takes the last free slot, which may be
    // this one.
    ClearNames(iIndex);
    currentNameList_ = GetNameList(iIndex);
    // A named type is enumerated by its name, a numbered one by its number.
    const QVariant ResType = entry.TypeName.isEmpty() ? QVariant(entry.TypeID) : QVariant(entry.TypeName);
    return mResource::EnumerateNames(*this, ResType);
}

QVariant cResources::ResourceType(qint32 iIndex) const {
    const ResourceTypeEntry& entry = TypeAt(iIndex);
    return entry.TypeName.isEmpty() ? QVariant(entry.TypeID) : QVariant(entry.TypeName);
}

// Named types have TypeID 0, so eType 0 finds the first named type.
qint32 cResources::IndexOfResourceType(qint32 eType) const {
    for (qsizetype i = 0; i < types_.size(); ++i) {
        if (types_[i].TypeID == eType) {
            return qint32(i + 1);
        }
    }
    return 0;
}

// Numbers with no case here, such as 13 or 15, fall to default and give "Other (13)" or "Other
// (15)".
QString cResources::ResourceTypeName(qint32 eType) {
    switch (eType) {
    case 1:
        return QStringLiteral("Cursor");
    case 2:
        return QStringLiteral("Bitmap");
    case 3:
        return QStringLiteral("Icon");
    case 4:
        return QStringLiteral("Menu");
    case 5:
        return QStringLiteral("Dialog");
    case 6:
        return QStringLiteral("String");
    case 7:
        return QStringLiteral("Font Directory");
    case 8:
        return QStringLiteral("Font");
    case 9:
        return QStringLiteral("Accelerators");
    case 10:
        return QStringLiteral("RC Data");
    case 11:
        return QStringLiteral("Message Table");
    case 12:
        return QStringLiteral("Group Cursor");
    case 14:
        return QStringLiteral("Group Icon");
    case 16:
        return QStringLiteral("Version");
    case 17:
        return QStringLiteral("Dialog Include");
    case 19:
    case 20:
        return QStringLiteral("VXD");
    case 21:
        return QStringLiteral("Animated Cursor");
    case 22:
        return QStringLiteral("Animated Icon");
    case 23:
        return QStringLiteral("HTML");
    default:
        return QStringLiteral("Other (%1)").arg(eType);
    }
}

// A type whose names were never fetched has no slot, and NamesOf throws.
qint32 cResources::ResourceNameCount(qint32 iTypeIndex) const { return qint32(NamesOf(iTypeIndex).Names.size()); }

QVariant cResources::ResourceName(qint32 iTypeIndex, qint32 iNameIndex) const {
    const QVariantList& names = NamesOf(iTypeIndex).Names;
    if (!Within(iNameIndex, names.size())) {
        SubscriptError();
    }
    // iNameIndex counts from 1, so name 1 is names[0].
    return names[iNameIndex - 1];
}

void cResources::ClearUp() {
    types_.clear();
    ClearNames(0);
}

void cResources::AddResourceType(qint32 TypeID, const QString& TypeName) {
    types_.append(ResourceTypeEntry{TypeID, TypeName});
}

bool cResources::AddResourceName(qint32 NameID, const QString& ResName) {
    // currentNameList_ is 0 when no name enumeration is running, and then nothing is added.
    if (!Within(currentNameList_, nameLists_.size())) {
        return false;
    }
    // NameID 0 marks a named resource, whose string is stored; otherwise the number is stored.
    nameLists_[currentNameList_ - 1].Names.append(NameID != 0 ? QVariant(NameID) : QVariant(ResName));
    return true;
}

qint32 cResources::FindNameList(qint32 TypeIndex) const {
    for (qsizetype i = 0; i < nameLists_.size(); ++i) {
        if (nameLists_[i].TypeIndex == TypeIndex) {
            return qint32(i + 1);
        }
    }
    return 0;
}

// A slot of that type, else the last free one, else a new one.
qint32 cResources::GetNameList(qint32 TypeIndex) {
    // Say the slots are [type 2, free, type 5, free] and type 7 is asked for: slot 4, the last
    // free one, gets TypeIndex 7.
    qint32 freeSlot = 0;
    for (qsizetype i = 0; i < nameLists_.size(); ++i) {
        if (nameLists_[i].TypeIndex == TypeIndex) {
            return qint32(i + 1);
        }
        if (nameLists_[i].TypeIndex == 0) {
            freeSlot = qint32(i + 1);
        }
    }
    if (freeSlot != 0) {
        nameLists_[freeSlot - 1].TypeIndex = TypeIndex;
        return freeSlot;
    }
    // The new slot's 1-based position is the list size after the append.
    nameLists_.append(NameListSlot{TypeIndex, {}});
    return qint32(nameLists_.size());
}

// 0 empties every slot away; any other type frees its slot, which stays for reuse.
void cResources::ClearNames(qint32 TypeIndex) {
    if (TypeIndex == 0) {
        nameLists_.clear();
        // Also ends any running fill, so AddResourceName refuses until the next GetResourceNames.
        currentNameList_ = 0;
        return;
    }
    if (const qint32 slot = FindNameList(TypeIndex)) {
        // The slot stays in the list with TypeIndex 0 and no names, ready for reuse.
        nameLists_[slot - 1] = NameListSlot{};
    }
}

const cResources::ResourceTypeEntry& cResources::TypeAt(qint32 iIndex) const {
    if (!Within(iIndex, types_.size())) {
        SubscriptError();
    }
    return types_[iIndex - 1];
}

const cResources::NameListSlot& cResources::NamesOf(qint32 iTypeIndex) const {
    // Position 0 is refused up front, because FindNameList(0) would match a free slot.
    const qint32 slot = iTypeIndex == 0 ? 0 : FindNameList(iTypeIndex);
    if (slot == 0) {
        SubscriptError();
    }
    return nameLists_[slot - 1];
}
