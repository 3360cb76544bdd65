#include "answers/TextFile.h"

#include "text/Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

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
    const char* start = data + pos_;
    const char* stop = data + size;
    const char* end = start;
    while (end < stop && *end != '\n' && *end != '\r')
        ++end;
    const QByteArrayView line(start, end - start);
    // A line ends at CR LF, LF or a lone CR.
    if (end < stop) {
        if (*end == '\r' && end + 1 < stop && end[1] == '\n')
            ++end;
        ++end;
    }
    pos_ = end - data;
    ++lineNo_;
    return line;
}

QString TextLineReader::ReadLine()
{
    const QByteArrayView raw = readRawLine();
    if (raw.isEmpty())
        return {};
    if (!utf8_)
        return DecodeCp1252(raw.data(), raw.size());
    if (!raw.startsWith(kUtf8Bom))
        return QString::fromUtf8(raw);
    // fromUtf8 would drop a text's leading U+FEFF as if it were the file's byte-order mark.
    QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(raw);
}

std::optional<QByteArrayView> TextLineReader::readNumberToken()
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
        return QByteArrayView();
    const QByteArrayView line = readRawLine();
    qsizetype n = 0;
    while (n < line.size() && n < 32 && !isBlank(line[n]))
        ++n;
    return line.first(n);
}

std::optional<int> TextLineReader::ReadInt()
{
    // Override flags are single digits on their own line: take them without the general scan.
    if (pos_ + 2 < bytes_.size()) {
        const char* p = bytes_.constData() + pos_;
        if ((p[0] == '0' || p[0] == '1') && p[1] == '\r' && p[2] == '\n') {
            pos_ += 3;
            ++lineNo_;
            return p[0] - '0';
        }
    }
    const auto token = readNumberToken();
    if (!token || token->isEmpty())
        return 0;
    bool ok = false;
    const int value = token->toByteArray().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<double> TextLineReader::ReadReal()
{
    const auto token = readNumberToken();
    if (!token || token->isEmpty())
        return 0.0;
    bool ok = false;
    const double value = token->toByteArray().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void TextLineWriter::WriteLine(QStringView line)
{
    if (!utf8_) {
        const qsizetype start = out_.size();
        out_.resize(start + line.size());
        char* dst = out_.data() + start;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const char16_t c = line[i].unicode();
            if (c < 0x80) {
                dst[i] = static_cast<char>(c);
            } else if (!FitsCp1252(line.sliced(i, 1))) {
                // A character Windows-1252 cannot hold: the whole file goes out as UTF-8.
                out_.truncate(start);
                out_ = kUtf8Bom + DecodeCp1252(out_).toUtf8();
                utf8_ = true;
                break;
            } else {
                dst[i] = EncodeCp1252(line.sliced(i, 1)).at(0);
            }
        }
        if (!utf8_) {
            out_.append("\r\n", 2);
            // A first line starting with the byte-order mark's three Windows-1252 characters
            // would read back as UTF-8 without them.
            if (start == 0 && out_.startsWith(kUtf8Bom)) {
                out_ = kUtf8Bom + DecodeCp1252(out_).toUtf8();
                utf8_ = true;
            }
            return;
        }
    }
    out_.append(line.toUtf8());
    out_.append("\r\n", 2);
}

void TextLineWriter::WriteLine(const char* asciiLine)
{
    out_.append(asciiLine);
    out_.append("\r\n", 2);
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
