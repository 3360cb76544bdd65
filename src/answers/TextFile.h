#pragma once
// Line-oriented text files as the answer and settings files need them: CR LF line
// ends, Windows-1252 unless a text needs more (then UTF-8 with a byte-order mark),
// numbers read the Pascal way, and saving that never destroys the previous file.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace arbor7 {

// The outcome of reading or writing a file. Code 106 is "Invalid numeric input".
struct IoStatus {
    int code = 0;
    QString message;
    bool ok() const { return code == 0; }
    static IoStatus Ok() { return {}; }
};

constexpr int kInvalidNumericInput = 106;
constexpr int kFileNotFound = 2;
constexpr int kFileAccessDenied = 5;
constexpr int kWriteFault = 101;

class TextLineReader {
public:
    // Takes UTF-8 when the bytes start with its byte-order mark, else Windows-1252.
    explicit TextLineReader(QByteArray bytes);

    bool AtEnd() const { return pos_ >= bytes_.size(); }
    // The next line without its line end; the empty text past the end.
    QString ReadLine();
    // Skips blanks, tabs and line ends, takes the run of non-blank characters that
    // follows (at most 32) and drops the rest of its line. 0 at the end of the file;
    // nullopt when the run is not a number.
    std::optional<int> ReadInt();
    std::optional<double> ReadReal();
    // Line number (1-based) of the last line read, for messages.
    int LineNo() const { return lineNo_; }

private:
    QByteArrayView readRawLine();
    std::optional<QByteArrayView> readNumberToken();
    QByteArray bytes_;
    qsizetype pos_ = 0;
    int lineNo_ = 0;
    bool utf8_ = false;
};

// Collects lines, CR LF ended: Windows-1252 while every line fits, else the whole
// text as UTF-8 with a byte-order mark.
class TextLineWriter {
public:
    void Reserve(qsizetype bytes) { out_.reserve(bytes); }
    void WriteLine(QStringView line);
    void WriteLine(const QString& line) { WriteLine(QStringView(line)); }
    void WriteLine(const char* asciiLine);
    const QByteArray& Bytes() const { return out_; }

private:
    QByteArray out_;
    bool utf8_ = false;
};

QString FormatPascalReal(double value);

// Writes the bytes to a temporary file beside the target and renames it over the target
// only when complete; a failure leaves any previous file as it was.
IoStatus SaveFileAtomically(const QString& path, const QByteArray& bytes);
IoStatus LoadWholeFile(const QString& path, QByteArray& bytes);

} // namespace arbor7
