#include "platform/SettingsText.h"

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QMap>

namespace platform {

namespace {

bool IsHexDigit(char16_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool IsList(const QVariant& value) {
    return value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList;
}

// Names are spelled with letters, digits and "_-." as they are; anything else by its code ("%2F", "%U00E9"),
// '/' inside a group's key as '\'.
void AppendName(const QString& name, QByteArray& out) {
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if (c < 0x80 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '_' || c == '-' || c == '.')) {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        } else {
            out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
        }
    }
}

// QSettings reads the inside of these forms as bytes, one character each, not as UTF-8.
bool IsByteForm(const QString& text) {
    return text.startsWith(QLatin1String("@ByteArray(")) || text.startsWith(QLatin1String("@Variant(")) ||
           text.startsWith(QLatin1String("@DateTime("));
}

// Characters QSettings' reader drops where they stand as they are: the byte-order mark, which its decoding of
// UTF-8 takes for the mark at the start of a text.
bool DroppedByTheReader(char16_t c) { return c == 0xFEFF; }

// A text as QSettings reads it back: control characters, quotes and backslashes escaped, and what its reader
// would drop given by its code, a character given by its code followed by no digit it would take for its own,
// the whole in quotes where a ',', ';' or '=' or a space at either end would cut or trim it.
void AppendText(const QString& text, QByteArray& out) {
    const bool bytes = IsByteForm(text);
    const qsizetype start = out.size();
    bool quoted = false;
    bool afterCode = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        quoted = quoted || c == ',' || c == ';' || c == '=';
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += text.mid(i, 2).toUtf8();
            ++i;
        } else if (c < 0x20 || c == 0x7F || (bytes && c >= 0x80) || QChar::isSurrogate(c) || DroppedByTheReader(c) ||
                   (afterCode && IsHexDigit(c))) {
            out += "\\x" + QByteArray::number(c, 16);
            afterCode = true;
            continue;
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x80) {
            out += char(c);
        } else {
            out += QString(QChar(c)).toUtf8();
        }
        afterCode = false;
    }
    if (quoted || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// What QSettings keeps apart from text, in the form it reads back: a value of any other type as its data
// stream.
QString StreamForm(const QVariant& value) {
    const bool dateTime = value.typeId() == QMetaType::QDateTime;
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
    stream << value;
    return (dateTime ? QLatin1String("@DateTime(") : QLatin1String("@Variant(")) + QString::fromLatin1(data) + ')';
}

QString ItemForm(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QString: {
        const QString text = value.toString();
        return text.startsWith('@') ? '@' + text : text;
    }
    case QMetaType::QByteArray:
        return QLatin1String("@ByteArray(") + QString::fromLatin1(value.toByteArray()) + ')';
    default:
        return StreamForm(value);
    }
}

// A list of two or more items is written as its items; a shorter one would read back as a single text or
// none, so it keeps its type in the stream form.
void AppendValue(const QVariant& value, QByteArray& out) {
    if (!IsList(value)) {
        AppendText(ItemForm(value), out);
        return;
    }
    const QVariantList items = value.toList();
    if (items.size() < 2) {
        AppendText(StreamForm(value), out);
        return;
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0) out += ", ";
        AppendText(ItemForm(items.at(i)), out);
    }
}

// A section's header. Keys outside every group are QSettings' "General"; a group of that name (in any case)
// is spelled by its first letter's code so that it is not taken for them.
QByteArray Header(const QString& group) {
    QByteArray name;
    AppendName(group, name);
    if (group.isEmpty()) return "[General]";
    if (name.compare("general", Qt::CaseInsensitive) == 0) {
        name = '%' + QByteArray::number(uchar(name.at(0)), 16).toUpper() + name.mid(1);
    }
    return '[' + name + ']';
}

} // namespace

QByteArray SettingsText(const SettingsValues& values) {
    QMap<QString, QMap<QString, QVariant>> sections;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        const qsizetype slash = value.key().indexOf('/');
        const QString group = slash < 0 ? QString() : value.key().left(slash);
        sections[group].insert(value.key().mid(slash + 1), value.value());
    }
    QByteArray text;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (!text.isEmpty()) text += '\n';
        text += Header(section.key()) + '\n';
        for (auto value = section->cbegin(); value != section->cend(); ++value) {
            AppendName(value.key(), text);
            text += '=';
            AppendValue(value.value(), text);
            text += '\n';
        }
    }
    return text;
}

bool SameSettings(const SettingsValues& a, const SettingsValues& b) {
    if (a.size() != b.size()) return false;
    for (auto value = a.cbegin(); value != a.cend(); ++value) {
        const auto other = b.constFind(value.key());
        if (other == b.cend()) return false;
        const bool same = IsList(*value) && IsList(*other) ? value->toList() == other->toList() : *value == *other;
        if (!same) return false;
    }
    return true;
}

} // namespace platform
