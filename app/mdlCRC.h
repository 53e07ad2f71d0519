#pragma once

#include <QString>
#include <QtGlobal>

// CRC-16/ARC (reflected polynomial 0xA001, initial value 0, no final XOR), the checksum behind the older
// stored password form.
namespace mdlCRC {

// The checksum of the text's Windows-1252 bytes, one byte per character (a character the code page lacks
// counts as "?"), read as a signed 16-bit value.
qint16 CRC16(const QString& Text);

} // namespace mdlCRC
