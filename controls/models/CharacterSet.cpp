/*
 * Maps each character of a text for the Greek set: the character is turned into a Windows-1252
 * byte, and that byte is read back as Windows-1253.
 */
#include "controls/models/CharacterSet.h"

#include "platform/Codepage.h"

namespace CharacterSet {

namespace {

constexpr char16_t Undefined = 0xFFFD;

// The character the Greek set shows in place of c.
QChar InGreek(QChar c) {
    // ASCII is the same in both code pages.
    if (c.unicode() < 0x80) {
        return c;
    }
    const QByteArray byte = platform::ToCp1252(QString(c));
    // A "?" result is taken to mean the Western page lacks the character, so it is kept as it is.
    if (byte == "?") {
        return c;
    }
    const QString greek = platform::FromCp1253(byte);
    // The character is kept unless the byte decodes to exactly one defined character.
    return greek.size() == 1 && greek.front() != QChar(Undefined) ? greek.front() : c;
}

} // namespace

QString Drawn(short charset, const QString& text) {
    if (charset != Greek) {
        return text;
    }
    QString drawn = text;
    for (QChar& c : drawn) {
        c = InGreek(c);
    }
    return drawn;
}

} // namespace CharacterSet
