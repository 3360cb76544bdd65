#include "answers/TextFile.h"

#include "text/Cp1252.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <climits>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
    if (AtEnd()) {
        noteEnd();
        return {};
    }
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
    if (!raw.isValidUtf8())
        invalidUtf8_.push_back(lineNo_);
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
    if (pos_ >= size) {
        noteEnd();
        return QByteArrayView();
    }
    const QByteArrayView line = readRawLine();
    qsizetype n = 0;
    while (n < line.size() && n < 32 && !isBlank(line[n]))
        ++n;
    return line.first(n);
}

TextLineReader::Rest TextLineReader::RestOfFile(QByteArrayView prefix) const
{
    Rest rest;
    const QByteArrayView left = QByteArrayView(bytes_).sliced(pos_);
    if (std::all_of(left.begin(), left.end(), isBlank))
        return rest;
    qsizetype start = 0;
    while (start < left.size()) {
        qsizetype end = start;
        while (end < left.size() && left[end] != '\n' && left[end] != '\r')
            ++end;
        ++rest.lines;
        if (left.sliced(start, end - start).startsWith(prefix))
            ++rest.startingWithPrefix;
        if (end < left.size() && left[end] == '\r' && end + 1 < left.size() && left[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return rest;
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

namespace {

QString cannotWrite(const QString& path, const QString& why, bool existed)
{
    return existed ? QStringLiteral("Cannot write \"%1\": %2. The previous file was kept.").arg(path, why)
                   : QStringLiteral("Cannot write \"%1\": %2. Nothing was written.").arg(path, why);
}

QString megabytes(qint64 bytes)
{
    return QString::number(bytes >> 20);
}

} // namespace

#ifdef Q_OS_UNIX

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Every byte, or the error number of the write that failed.
int writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(std::min<qint64>(size, qint64(1) << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        data += n;
        size -= n;
    }
    return 0;
}

// The temporary copies of one target: "." + its name + "." + the saving process + "-" + a random
// part + ".tmp". The process is in the name so that the next save knows a copy whose writer died.
QByteArray tempPrefix(const QFileInfo& target)
{
    return "." + QFile::encodeName(target.fileName()) + '.';
}

// Removes what saves of this target that were killed left behind. A copy whose process still runs
// is another save under way; one without a process in its name came from an older version and is
// taken once it is an hour old.
void removeLeftovers(const QFileInfo& target)
{
    const QString prefix = QFile::decodeName(tempPrefix(target));
    const QDir dir(target.absolutePath());
    const QStringList names
        = dir.entryList({ prefix + QStringLiteral("*.tmp") }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QString middle = name.mid(prefix.size(), name.size() - prefix.size() - 4);
        const qsizetype dash = middle.indexOf('-');
        bool isPid = false;
        const qint64 pid = dash > 0 ? middle.left(dash).toLongLong(&isPid) : 0;
        const QString file = dir.filePath(name);
        if (isPid) {
            if (pid == qint64(::getpid()) || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH))
                QFile::remove(file);
        } else if (!middle.contains('.')
            && QFileInfo(file).lastModified().secsTo(QDateTime::currentDateTime()) > 3600) {
            QFile::remove(file);
        }
    }
}

} // namespace

QString ResolveLinks(const QString& path, QString* why)
{
    QString current = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // As deep as the system itself follows.
    for (int hop = 0; hop < 40; ++hop) {
        const QByteArray native = QFile::encodeName(current);
        struct stat st {};
        if (::lstat(native.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        QByteArray target(PATH_MAX + 1, '\0');
        const ssize_t n = ::readlink(native.constData(), target.data(), size_t(target.size()));
        if (n < 0 || n > PATH_MAX)
            return current;
        target.truncate(n);
        const QString next = QFile::decodeName(target);
        current = QFileInfo(next).isAbsolute() ? QDir::cleanPath(next)
                                               : QDir::cleanPath(QFileInfo(current).absolutePath() + '/' + next);
    }
    if (why)
        *why = systemReason(ELOOP);
    return {};
}

IoStatus SaveFileAtomically(const QString& path, const QByteArray& bytes, const SaveOptions& options)
{
    // A link stays a link, and so does every link of a chain: the file at its end is the one replaced.
    QString why;
    const QString target = ResolveLinks(path, &why);
    if (target.isEmpty())
        return { kFileAccessDenied, cannotWrite(path, why, false) };
    const QByteArray native = QFile::encodeName(target);
    struct stat old {};
    const bool existed = ::stat(native.constData(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode))
        return { kFileAccessDenied, QStringLiteral("Cannot write \"%1\": it is a folder.").arg(path) };
    if (existed && !S_ISREG(old.st_mode))
        return { kFileAccessDenied, QStringLiteral("Cannot write \"%1\": it is not a regular file.").arg(path) };
    // Renaming over a file the user made read-only would go through: the folder allows it.
    // The mode bits count too, since the superuser may write anything.
    if (existed && ((old.st_mode & 0222) == 0 || ::access(native.constData(), W_OK) != 0))
        return { kFileAccessDenied, cannotWrite(path, QStringLiteral("it is read-only"), true) };
    // A new file in the place of one of its names would leave the others with the old answers.
    if (existed && old.st_nlink > 1)
        return { kFileAccessDenied,
            cannotWrite(path,
                QStringLiteral("it has %1 other names (hard links), which would keep the old contents; "
                               "save it under a name of its own")
                    .arg(qulonglong(old.st_nlink - 1)),
                true) };

    const QFileInfo targetInfo(target);
    removeLeftovers(targetInfo);
    const QByteArray dir = QFile::encodeName(targetInfo.absolutePath());
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = dir + '/' + tempPrefix(targetInfo) + QByteArray::number(qint64(::getpid())) + '-'
            + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        // A new file gets the usual mode; a replaced one its own, set below before anything is in it.
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, existed ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return { kFileAccessDenied, cannotWrite(path, systemReason(errno), existed) };
    }
    if (fd < 0)
        return { kFileAccessDenied, cannotWrite(path, systemReason(EEXIST), existed) };

    int error = 0;
    if (existed) {
        // The owner only where the process may give it away (root); the group where it belongs to it.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
            (void)::fchown(fd, uid_t(-1), old.st_gid);
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            error = errno;
    }
    if (error == 0)
        error = writeAll(fd, bytes.constData(), bytes.size());
    // The data must be on the disk before the old file goes: a full disk may only say so here.
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    // Another program may have saved the file while this copy was written: the rename would undo it.
    if (error == 0 && options.unchangedSince && StampOf(target) != *options.unchangedSince) {
        ::unlink(temp.constData());
        return { kFileChanged,
            QStringLiteral("\"%1\" was not saved: another program changed it while it was being saved, and "
                           "saving would undo that change.")
                .arg(path) };
    }
    if (error == 0 && ::rename(temp.constData(), native.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.constData());
        return { kWriteFault, cannotWrite(path, systemReason(error), existed) };
    }
    // The rename itself, where the file system allows it.
    if (const int dirFd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
        (void)::fsync(dirFd);
        ::close(dirFd);
    }
    return IoStatus::Ok();
}

FileStamp StampOf(const QString& path)
{
    FileStamp stamp;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.inode = st.st_ino;
    stamp.device = st.st_dev;
    return stamp;
}

bool IsRegularFile(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

#else

QString ResolveLinks(const QString& path, QString*)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

IoStatus SaveFileAtomically(const QString& path, const QByteArray& bytes, const SaveOptions& options)
{
    const bool existed = QFileInfo::exists(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return { kFileAccessDenied, cannotWrite(path, file.errorString(), existed) };
    // The buffer is written out here, not in commit, which would not say that it failed.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString why = file.errorString();
        file.cancelWriting();
        return { kWriteFault, cannotWrite(path, why, existed) };
    }
    if (options.unchangedSince && StampOf(path) != *options.unchangedSince) {
        file.cancelWriting();
        return { kFileChanged,
            QStringLiteral("\"%1\" was not saved: another program changed it while it was being saved, and "
                           "saving would undo that change.")
                .arg(path) };
    }
    if (!file.commit())
        return { kWriteFault, cannotWrite(path, file.errorString(), existed) };
    return IoStatus::Ok();
}

FileStamp StampOf(const QString& path)
{
    FileStamp stamp;
    const QFileInfo info(path);
    if (!info.exists())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    return stamp;
}

bool IsRegularFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

void IgnoreFileSizeSignal() { }

#endif

bool IsSameFile(const QString& a, const QString& b)
{
    const FileStamp sa = StampOf(a);
    const FileStamp sb = StampOf(b);
    if (!sa.exists || !sb.exists)
        return false;
    if (sa.inode != 0 || sb.inode != 0)
        return sa.inode == sb.inode && sa.device == sb.device;
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

IoStatus LoadWholeFile(const QString& path, QByteArray& bytes, qint64 maxBytes)
{
    QFile file(path);
    if (!QFileInfo::exists(path))
        return {kFileNotFound, QStringLiteral("The file \"%1\" does not exist.").arg(path)};
    const QString tooLarge = QStringLiteral("\"%1\" is larger than %2 MB; a file that size is not read.")
                                 .arg(path, megabytes(maxBytes));
    // A regular file says its size; a device or a pipe is read up to the bound and no further.
    if (QFileInfo(path).isFile() && QFileInfo(path).size() > maxBytes)
        return {kFileTooLarge, tooLarge};
    if (!file.open(QIODevice::ReadOnly))
        return {kFileAccessDenied, QStringLiteral("Cannot open \"%1\": %2").arg(path, file.errorString())};
    if (file.isSequential()) {
        bytes.clear();
        while (bytes.size() <= maxBytes) {
            const QByteArray chunk = file.read(qint64(1) << 20);
            if (chunk.isEmpty())
                break;
            bytes += chunk;
        }
    } else {
        bytes = file.readAll();
    }
    if (file.error() != QFileDevice::NoError)
        return {kFileAccessDenied, QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString())};
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return {kFileTooLarge, tooLarge};
    }
    return IoStatus::Ok();
}

} // namespace arbor7
