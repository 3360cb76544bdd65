#pragma once
// Line-oriented text files as the answer and settings files need them: CR LF line
// ends, Windows-1252 unless a text needs more (then UTF-8 with a byte-order mark),
// numbers read the Pascal way, and saving that never destroys the previous file.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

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
    // Lines of a UTF-8 file whose bytes are not UTF-8: they read with U+FFFD in their place.
    const std::vector<int>& InvalidUtf8Lines() const { return invalidUtf8_; }
    // True once a line or a number was asked for after the last line: the file ended early.
    bool RanOut() const { return ranOut_; }
    // The lines the file holds when it ran out.
    int LinesInFile() const { return ranOut_ ? linesAtEnd_ : lineNo_; }
    // What is left after the last line read: its lines, and how many of them start with prefix.
    // Blank lines at the end count as nothing left.
    struct Rest {
        int lines = 0;
        int startingWithPrefix = 0;
    };
    Rest RestOfFile(QByteArrayView prefix) const;

private:
    QByteArrayView readRawLine();
    std::optional<QByteArrayView> readNumberToken();
    QByteArray bytes_;
    qsizetype pos_ = 0;
    int lineNo_ = 0;
    bool utf8_ = false;
    bool ranOut_ = false;
    int linesAtEnd_ = 0;
    std::vector<int> invalidUtf8_;
    void noteEnd()
    {
        if (!ranOut_) {
            ranOut_ = true;
            linesAtEnd_ = lineNo_;
        }
    }
};

// Collects lines, CR LF ended: Windows-1252 while every line fits, else the whole
// text as UTF-8 with a byte-order mark.
class TextLineWriter {
public:
    void Reserve(qsizetype bytes) { out_.reserve(bytes); }
    void WriteLine(QStringView line);
    void WriteLine(const QString& line) { WriteLine(QStringView(line)); }
    void WriteLine(const char* asciiLine);
    // Whole lines of ASCII, each already ended by CR LF: the same bytes in either encoding.
    void WriteAsciiLines(QByteArrayView lines) { out_.append(lines); }
    const QByteArray& Bytes() const { return out_; }

private:
    QByteArray out_;
    bool utf8_ = false;
};

QString FormatPascalReal(double value);

// What identifies one version of a file on the disk: a save by another program changes it.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    bool operator==(const FileStamp&) const = default;
};
struct SaveOptions {
    // The version the caller read: a file that differs from it just before the rename was replaced
    // by someone else meanwhile, and is not undone.
    const FileStamp* unchangedSince = nullptr;
};

// Writes the bytes to a temporary file beside the target, flushes them to the disk and renames
// the copy over the target only when every step succeeded; a failure (a full disk, a size limit)
// leaves any previous file as it was and names the file and the system's reason. A replaced file
// keeps its mode, and its owner where the process may set it; a chain of symbolic links stays as
// it is and the file at its end is replaced. A read-only file, or one with other names (hard
// links) that would keep the old contents, is refused. Temporary files that a killed save left
// beside the target are removed.
IoStatus SaveFileAtomically(const QString& path, const QByteArray& bytes, const SaveOptions& options = {});

// The file a path names at the end of its symbolic links (the path itself when it is none); empty
// with why set when the links loop or go too deep.
QString ResolveLinks(const QString& path, QString* why = nullptr);

// Bounds on what is read whole: far beyond any real file, short of what exhausts the memory.
constexpr qint64 kMaxAnswerFileBytes = qint64(64) << 20;
constexpr qint64 kMaxSettingsFileBytes = qint64(16) << 20;
// Templates may carry pictures, written out in hexadecimal.
constexpr qint64 kMaxTemplateFileBytes = qint64(128) << 20;
// Reads the whole file; refuses one larger than maxBytes (endless devices included) with a message.
IoStatus LoadWholeFile(const QString& path, QByteArray& bytes, qint64 maxBytes = kMaxAnswerFileBytes);
constexpr int kFileTooLarge = 8;
// The file changed on the disk while it was being saved over.
constexpr int kFileChanged = 9;

FileStamp StampOf(const QString& path);
// True for a plain file (or a link to one): not a folder, a pipe or a device.
bool IsRegularFile(const QString& path);
// True when both paths name one existing file (links and relative names resolved).
bool IsSameFile(const QString& a, const QString& b);

// Ignores the signal that a size limit ("ulimit -f") sends, so that a write over the limit
// fails with a message instead of ending the program.
void IgnoreFileSizeSignal();

} // namespace arbor7
