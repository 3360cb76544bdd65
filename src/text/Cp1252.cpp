/*
 * Converts between Windows-1252 bytes and UTF-16 characters. One table holds the characters for
 * bytes 0x80..0x9F, and every other byte is the Latin-1 character of the same value. byteFor
 * inverts this for encoding and keeps the five undefined bytes as their C1 control characters in
 * both directions.
 */
#include "text/Cp1252.h"

#include <array>

namespace arbor7 {

namespace {
// 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined (read as C1 controls).
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int byteFor(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // The table search runs before the C1 check, so U+0080, whose byte 0x80 stands for the euro
    // sign, has no byte and gives -1.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    if (c >= 0x80 && c < 0xA0 && kHigh[c - 0x80] == 0)
        return c; // undefined bytes round-trip as their C1 control
    return -1;
}
} // namespace

QChar Cp1252Char(unsigned char byte)
{
    return QChar(byte >= 0x80 && byte < 0xA0 && kHigh[byte - 0x80] != 0 ? kHigh[byte - 0x80] : char16_t(byte));
}

QString DecodeCp1252(const char* data, qsizetype size)
{
    // When no byte falls in 0x80..0x9F, the text is plain Latin-1 and is decoded in one call.
    bool latin1 = true;
    for (qsizetype i = 0; i < size && latin1; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        latin1 = b < 0x80 || b >= 0xA0;
    }
    if (latin1)
        return QString::fromLatin1(data, size);
    QString out(size, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = Cp1252Char(static_cast<unsigned char>(data[i]));
    return out;
}

bool FitsCp1252(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80 && byteFor(c.unicode()) < 0)
            return false;
    return true;
}

QByteArray EncodeCp1252(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = byteFor(text[i].unicode());
        dst[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}

} // namespace arbor7
