#include "help/mResource.h"

#include "app/mWinError.h"
#include "help/cResources.h"
#include "platform/DataFault.h"
#include "platform/PeResources.h"
#include "platform/TempFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <optional>

namespace mResource {

namespace {

// The value of a text that reads as a decimal number: optional spaces around, a sign, a decimal point and
// an exponent allowed.
std::optional<double> NumericValue(const QString& text) {
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    if (!number.match(text).hasMatch()) {
        return std::nullopt;
    }
    return text.trimmed().toDouble();
}

// A numeric type is that integer, rounded half to even; one outside the 16-bit range names no type.
std::optional<platform::ResourceId> TypeId(const QString& ResType) {
    if (const auto value = NumericValue(ResType)) {
        const double whole = std::nearbyint(*value);
        if (whole < 0 || whole > 0xFFFF) {
            return std::nullopt;
        }
        return platform::ResourceId(quint16(whole));
    }
    return platform::ResourceId::FromText(ResType);
}

QByteArray ResourceBytes(const platform::PeResources* module, const QString& name, const QString& resType) {
    std::optional<platform::PeResources::Entry> entry;
    const auto type = TypeId(resType);
    const auto id = platform::ResourceId::FromText(name);
    if (module != nullptr && type && id) {
        try {
            entry = module->Find(*type, *id);
        } catch (const platform::AppError& e) {
            throw platform::AppError(ResourceError, {}, e.Description(), e.LastSystemError());
        }
    }
    if (!entry) {
        throw platform::AppError(ResourceError, {}, QStringLiteral("Specified Resource Not Found."));
    }
    const auto bytes = module->Bytes(*entry);
    if (!bytes) {
        throw platform::AppError(ResourceError, {}, mWinError::WinErrorText(ENODATA), ENODATA);
    }
    return bytes->toByteArray();
}

// The general file-error number for the file at path that could not be written. Where the system error tells a
// cause the learner can act on (a full disk, a size limit, a refusal), the description is the learner's words for
// it; otherwise the platform's text for the number.
platform::AppError FileError(const QString& path, int error) {
    using platform::DataFault;
    const DataFault fault = platform::FaultOfSystemError(error);
    if (fault == DataFault::DiskFull || fault == DataFault::SizeLimit || fault == DataFault::NotWritable) {
        const QString words = platform::WriteFailedWords("The file '" + path + "'", path, error);
        return platform::AppError(fault == DataFault::DiskFull      ? 61
                                  : fault == DataFault::NotWritable ? 70
                                                                    : 75,
                                  {}, words, error);
    }
    const bool notFound = error == ENOENT || error == ENOTDIR;
    return platform::AppError(notFound ? 76 : 75, {},
                              notFound ? QStringLiteral("Path not found") : QStringLiteral("Path/File access error"),
                              error);
}

// The object the running enumeration fills; the callbacks reach it only through here.
cResources* gEnumTarget = nullptr;

// Sets gEnumTarget for the length of one enumeration and releases it however the enumeration ends.
class EnumTargetScope {
public:
    explicit EnumTargetScope(cResources& target) { gEnumTarget = &target; }
    ~EnumTargetScope() { gEnumTarget = nullptr; }
    EnumTargetScope(const EnumTargetScope&) = delete;
    EnumTargetScope& operator=(const EnumTargetScope&) = delete;
};

QString ResourceSource() { return ProgramName() + QStringLiteral(".cResource"); }

// A walk that cannot go on: the system error that says why, with the system's text for it.
[[noreturn]] void WalkFails(int error) { throw platform::AppError(0, {}, mWinError::WinErrorText(error), error); }

using EnumTypeProc = qint32 (*)(const platform::PeResources*, const platform::ResourceId&, qintptr);
using EnumNameProc = qint32 (*)(const platform::PeResources*, const platform::ResourceId&, const platform::ResourceId&,
                                qintptr);

// The walks over a module's resource tree call their procedure once per type or per name, in directory
// order, until it answers 0. A module without resources, a type that is not there and a walk its
// procedure stopped fail through WalkFails; the reader raises its own error for a damaged directory.
qint32 EnumResourceTypes(const platform::PeResources* hModule, EnumTypeProc proc, qintptr lParam) {
    std::optional<QList<platform::ResourceId>> types;
    if (hModule != nullptr) {
        types = hModule->Types();
    }
    if (!types) {
        WalkFails(ENODATA);
    }
    for (const platform::ResourceId& type : *types) {
        if (proc(hModule, type, lParam) == 0) {
            WalkFails(ECANCELED);
        }
    }
    return 1;
}

qint32 EnumResourceNames(const platform::PeResources* hModule, const std::optional<platform::ResourceId>& type,
                         EnumNameProc proc, qintptr lParam) {
    std::optional<QList<platform::ResourceId>> names;
    if (hModule != nullptr && type) {
        names = hModule->Names(*type);
    }
    if (!names) {
        WalkFails(ENODATA);
    }
    for (const platform::ResourceId& name : *names) {
        if (proc(hModule, *type, name, lParam) == 0) {
            WalkFails(ECANCELED);
        }
    }
    return 1;
}

// A type given as an int is that number, and one outside the 16-bit range names no type; any other value
// is read as the type's text.
std::optional<platform::ResourceId> EnumeratedType(const QVariant& ResType) {
    if (ResType.typeId() == QMetaType::Int) {
        const int number = ResType.toInt();
        if (number < 0 || number > 0xFFFF) {
            return std::nullopt;
        }
        return platform::ResourceId(quint16(number));
    }
    return platform::ResourceId::FromText(ResType.toString());
}

} // namespace

QString ProgramName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

void ExtractResource(const platform::PeResources* hModule, const QString& Name, const QString& ResType,
                     const QString& Path) {
    const QString name = NumericValue(Name) ? QLatin1Char('#') + Name : Name;
    try {
        const QByteArray bytes = ResourceBytes(hModule, name, ResType);
        if (bytes.isEmpty()) {
            return;
        }
        try {
            platform::ReplaceWhole(Path, bytes, platform::OwnFile::SavedFile);
        } catch (const platform::AppError& e) {
            throw FileError(Path, int(e.LastSystemError()));
        }
    } catch (const platform::AppError& e) {
        throw platform::AppError(e.Number(), ResourceSource(),
                                 e.Description() + QStringLiteral("\r\nHelpFile Nr: ") + name, e.LastSystemError());
    }
}

qint32 EnumerateTypes(cResources& Target) {
    const EnumTargetScope scope(Target);
    try {
        return EnumResourceTypes(Target.hModule(), EnumTypeCallback, 0);
    } catch (const platform::AppError& e) {
        throw platform::AppError(EnumerateTypesError, ResourceSource(), e.Description(), e.LastSystemError());
    }
}

qint32 EnumerateNames(cResources& Target, const QVariant& ResType) {
    const EnumTargetScope scope(Target);
    try {
        return EnumResourceNames(Target.hModule(), EnumeratedType(ResType), EnumNameCallback, 0);
    } catch (const platform::AppError& e) {
        throw platform::AppError(EnumerateNamesError, ResourceSource(), e.Description(), e.LastSystemError());
    }
}

qint32 EnumTypeCallback(const platform::PeResources*, const platform::ResourceId& lpType, qintptr) {
    if (gEnumTarget == nullptr) {
        return 0;
    }
    const bool named = lpType.IsName();
    gEnumTarget->AddResourceType(named ? 0 : lpType.Number(), named ? lpType.Name() : QString());
    return 1;
}

qint32 EnumNameCallback(const platform::PeResources*, const platform::ResourceId&, const platform::ResourceId& lpName,
                        qintptr) {
    if (gEnumTarget == nullptr) {
        return 0;
    }
    const bool named = lpName.IsName();
    return gEnumTarget->AddResourceName(named ? 0 : lpName.Number(), named ? lpName.Name() : QString()) ? 1 : 0;
}

} // namespace mResource
