/*
 * Computes the checksum with a 256-entry lookup table built at compile time, one table step per
 * input byte.
 */
#include "app/mdlCRC.h"

#include <array>

#include "platform/Codepage.h"

namespace mdlCRC {

namespace {

// Entry n runs n through eight steps: shift right one bit, then XOR 0xA001 when the dropped bit
// was 1.
constexpr std::array<quint16, 256> MakeTable() {
    std::array<quint16, 256> table{};
    for (unsigned n = 0; n < 256; ++n) {
        quint16 crc = static_cast<quint16>(n);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1) ? static_cast<quint16>((crc >> 1) ^ 0xA001) : static_cast<quint16>(crc >> 1);
        }
        table[n] = crc;
    }
    return table;
}

constexpr std::array<quint16, 256> kTable = MakeTable();
static_assert(kTable[1] == 0xC0C1 && kTable[2] == 0xC181 && kTable[3] == 0x0140);

} // namespace

qint16 CRC16(const QString& Text) {
    quint16 crc = 0;
    for (const char byte : platform::ToCp1252(Text)) {
        // An empty text skips the loop and returns 0.
        crc = static_cast<quint16>((crc >> 8) ^ kTable[(crc ^ static_cast<quint8>(byte)) & 0xFF]);
    }
    return static_cast<qint16>(crc);
}

} // namespace mdlCRC
