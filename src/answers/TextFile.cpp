#include "answers/TextFile.h"

#include "text/Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <cstdio>

namespace arbor7 {

namespace {
const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
} // namespace

TextLineReader::TextLineReader(QByteArray bytes) : bytes_(std::move(bytes))
{
    if (bytes_.startsWith(kUtf8Bom)) {
        utf8_ = true;
        pos_ = kUtf8Bom.size();
    }
}

QByteArrayView TextLineReader::readRawLine()
{
    if (AtEnd())
        return {};
    const char* data = bytes_.constData();
    const qsizetype size = bytes_.size();
    qsizetype end = pos_;
    while (end < size && data[end] != '\n' && data[end] != '\r')
        ++end;
    const QByteArrayView line(data + pos_, end - pos_);
    // A line ends at CR LF, LF or a lone CR.
    if (end < size) {
        if (data[end] == '\r' && end + 1 < size && data[end + 1] == '\n')
            ++end;
        ++end;
    }
    pos_ = end;
    ++lineNo_;
    return line;
}

QString TextLineReader::ReadLine()
{
    const QByteArrayView raw = readRawLine();
    if (raw.isEmpty())
        return {};
    return utf8_ ? QString::fromUtf8(raw) : DecodeCp1252(raw.data(), raw.size());
}

QByteArrayView TextLineReader::readNumberToken()
{
    const char* data = bytes_.constData();
    const qsizetype size = bytes_.size();
    // Line ends passed over while skipping count as lines read.
    while (pos_ < size && isBlank(data[pos_])) {
        if (data[pos_] == '\n' || (data[pos_] == '\r' && (pos_ + 1 >= size || data[pos_ + 1] != '\n')))
            ++lineNo_;
        ++pos_;
    }
    if (pos_ >= size)
        return {};
    const QByteArrayView line = readRawLine();
    qsizetype n = 0;
    while (n < line.size() && n < 32 && !isBlank(line[n]))
        ++n;
    return line.first(n);
}

std::optional<int> TextLineReader::ReadInt()
{
    const QByteArrayView token = readNumberToken();
    if (token.isEmpty())
        return 0;
    bool ok = false;
    const int value = token.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<double> TextLineReader::ReadReal()
{
    const QByteArrayView token = readNumberToken();
    if (token.isEmpty())
        return 0.0;
    bool ok = false;
    const double value = token.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void TextLineWriter::WriteLine(const QString& line)
{
    if (fitsCp1252_ && !FitsCp1252(line))
        fitsCp1252_ = false;
    text_ += line;
    text_ += QLatin1StringView("\r\n");
}

void TextLineWriter::WriteLine(const char* asciiLine)
{
    text_ += QLatin1StringView(asciiLine);
    text_ += QLatin1StringView("\r\n");
}

QByteArray TextLineWriter::Bytes() const
{
    if (fitsCp1252_) {
        QByteArray bytes = EncodeCp1252(text_);
        // Text that starts with the byte-order mark's three Windows-1252 characters would
        // read back as UTF-8 without them.
        if (!bytes.startsWith(kUtf8Bom))
            return bytes;
    }
    return kUtf8Bom + text_.toUtf8();
}

QString FormatPascalReal(double value)
{
    // Sign position, one digit, point, 14 digits, "E", sign, four exponent digits.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14E", std::fabs(value));
    QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf('E');
    const QString mantissa = s.left(e);
    const QChar expSign = s.at(e + 1);
    const int exponent = s.mid(e + 2).toInt();
    return QString(value < 0 ? QChar('-') : QChar(' ')) + mantissa + 'E' + expSign
        + QString::number(exponent).rightJustified(4, '0');
}

IoStatus SaveFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {kFileAccessDenied, QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString())};
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return {kWriteFault, QStringLiteral("Cannot write \"%1\": %2. The previous file was kept.").arg(path, why)};
    }
    if (!file.commit())
        return {kWriteFault, QStringLiteral("Cannot write \"%1\": %2. The previous file was kept.")
                                 .arg(path, file.errorString())};
    return IoStatus::Ok();
}

IoStatus LoadWholeFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!QFileInfo::exists(path))
        return {kFileNotFound, QStringLiteral("The file \"%1\" does not exist.").arg(path)};
    if (!file.open(QIODevice::ReadOnly))
        return {kFileAccessDenied, QStringLiteral("Cannot open \"%1\": %2").arg(path, file.errorString())};
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {kFileAccessDenied, QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString())};
    return IoStatus::Ok();
}

} // namespace arbor7
