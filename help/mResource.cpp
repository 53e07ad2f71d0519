#include "help/mResource.h"

#include "app/mWinError.h"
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

platform::AppError FileError(int error) {
    long number = 75;
    const char* text = "Path/File access error";
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        number = 76;
        text = "Path not found";
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        number = 70;
        text = "Permission denied";
        break;
    case ENOSPC:
    case EDQUOT:
        number = 61;
        text = "Disk full";
        break;
    default:
        break;
    }
    return platform::AppError(number, {}, QString::fromLatin1(text), error);
}

// Written in full beside path, then renamed over it, so that no reader ever sees half a document and a
// failure leaves no partial file behind.
void WriteReplacing(const QString& path, const QByteArray& bytes) {
    std::optional<platform::TempFile> file;
    try {
        file.emplace(QStringLiteral("tvh"), QFileInfo(path).absolutePath());
        file->Write(bytes);
        file->Close();
    } catch (const platform::AppError& e) {
        throw FileError(int(e.LastSystemError()));
    }
    if (std::rename(QFile::encodeName(file->Path()).constData(), QFile::encodeName(path).constData()) != 0) {
        throw FileError(errno);
    }
    file->Keep();
}

} // namespace

QString ProgramName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void ExtractResource(const platform::PeResources* hModule, const QString& Name, const QString& ResType,
                     const QString& Path) {
    const QString name = NumericValue(Name) ? QLatin1Char('#') + Name : Name;
    try {
        const QByteArray bytes = ResourceBytes(hModule, name, ResType);
        if (bytes.isEmpty()) {
            return;
        }
        WriteReplacing(Path, bytes);
    } catch (const platform::AppError& e) {
        throw platform::AppError(e.Number(), ProgramName() + QStringLiteral(".cResource"),
                                 e.Description() + QStringLiteral("\r\nHelpFile Nr: ") + name, e.LastSystemError());
    }
}

} // namespace mResource
