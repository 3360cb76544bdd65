#pragma once
// Windows-1252, the code page of answer and settings files written on Windows.
#include <QByteArray>
#include <QString>

namespace arbor7 {

// The character of one byte; an undefined byte stays its C1 control.
QChar Cp1252Char(unsigned char byte);
QString DecodeCp1252(const char* data, qsizetype size);
inline QString DecodeCp1252(const QByteArray& bytes) { return DecodeCp1252(bytes.constData(), bytes.size()); }
// False when a character has no Windows-1252 byte.
bool FitsCp1252(QStringView text);
// Characters without a byte become "?"; callers check FitsCp1252 first.
QByteArray EncodeCp1252(QStringView text);

} // namespace arbor7
