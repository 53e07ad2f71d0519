#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The two single-byte Windows code pages the content and the help documents are written in.
// One byte per character both ways. Encoding turns every character the code page lacks into one "?"
// (a character outside the Basic Multilingual Plane counts as one). Decoding turns the byte values the
// code page leaves undefined into U+FFFD.
enum class Codepage { Windows1252 = 1252, Windows1253 = 1253 };

QByteArray Encode(Codepage codepage, const QString& text);
QString Decode(Codepage codepage, const QByteArray& bytes);

inline QByteArray ToCp1252(const QString& text) { return Encode(Codepage::Windows1252, text); }
inline QString FromCp1252(const QByteArray& bytes) { return Decode(Codepage::Windows1252, bytes); }
inline QByteArray ToCp1253(const QString& text) { return Encode(Codepage::Windows1253, text); }
inline QString FromCp1253(const QByteArray& bytes) { return Decode(Codepage::Windows1253, bytes); }

} // namespace platform
