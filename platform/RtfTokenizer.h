#pragma once

#include <QByteArray>

namespace platform {

struct RtfToken {
    enum class Type { End, GroupStart, GroupEnd, ControlWord, ControlSymbol, HexByte, Text };

    Type type = Type::End;
    QByteArray text; // ControlWord: its letters; Text: the bytes of the run (line breaks left out)
    bool hasParameter = false;
    int parameter = 0; // ControlWord: its number, clamped to the int range; HexByte: the byte value
    char symbol = 0;   // ControlSymbol: the character after the backslash
};

// Splits RTF into tokens. Every call consumes at least one byte until End, so any input ends in linear time.
// The escapes \\ \{ \} come back as one-byte Text; a \'h without two hex digits comes back as the symbol '\''.
// The bytes of \binN are passed over (at most to the end of the input) and never returned.
class RtfTokenizer {
public:
    explicit RtfTokenizer(const QByteArray& rtf) : rtf_(rtf) {}

    RtfToken Next();

private:
    RtfToken controlSequence();
    RtfToken text();

    const QByteArray& rtf_;
    qsizetype pos_ = 0;
};

} // namespace platform
