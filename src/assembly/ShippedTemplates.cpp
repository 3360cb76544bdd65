#include "assembly/ShippedTemplates.h"

#include "answers/TextFile.h"
#include "BuildPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace arbor7 {

namespace {

struct Record {
    QByteArray installed;
    QByteArray reported;
    bool operator==(const Record&) const = default;
};

QByteArray digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QMap<QString, Record> readRecord(const QString& path)
{
    QMap<QString, Record> records;
    QByteArray bytes;
    if (!LoadWholeFile(path, bytes).ok())
        return records;
    for (const QByteArray& line : bytes.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split('\t');
        if (fields.size() >= 2 && !fields[0].isEmpty())
            records.insert(QString::fromUtf8(fields[0]), { fields[1], fields.value(2) });
    }
    return records;
}

QByteArray recordText(const QMap<QString, Record>& records)
{
    QByteArray text;
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        text += it.key().toUtf8() + '\t' + it->installed + '\t' + it->reported + '\n';
    return text;
}

} // namespace

QStringList ShippedDataCandidates(const QString& executableDir)
{
    const QString source = QStringLiteral(ARBOR7_SOURCE_DATA_DIR);
    if (executableDir.isEmpty())
        return { source };
    const QDir exe(executableDir);
    QStringList candidates = { exe.filePath(QStringLiteral("data")), exe.filePath(QStringLiteral("../share/arbor7")) };
    const QString build = QDir::cleanPath(QStringLiteral(ARBOR7_BUILD_DIR)) + QLatin1Char('/');
    if ((QDir::cleanPath(exe.absolutePath()) + QLatin1Char('/')).startsWith(build))
        candidates << source;
    return candidates;
}

TemplateSync SyncShippedTemplates(const QString& shippedDir, const QString& templateDir)
{
    TemplateSync sync;
    const QDir from(shippedDir);
    const QStringList shipped = from.entryList({ QStringLiteral("page*.rtf") }, QDir::Files, QDir::Name);
    if (shipped.isEmpty())
        return sync;
    QDir to(templateDir);
    if (!to.mkpath(QStringLiteral("."))) {
        sync.failed << QStringLiteral("%1: the folder cannot be created").arg(templateDir);
        return sync;
    }
    const QString recordPath = to.filePath(QString::fromLatin1(kShippedRecordName));
    QMap<QString, Record> records = readRecord(recordPath);
    const QMap<QString, Record> before = records;

    for (const QString& name : shipped) {
        QByteArray release;
        if (!LoadWholeFile(from.filePath(name), release).ok())
            continue;
        const QByteArray releaseDigest = digest(release);
        const QString target = to.filePath(name);
        Record& record = records[name];
        QByteArray mine;
        const bool present = QFileInfo::exists(target);
        if (present && !LoadWholeFile(target, mine).ok()) {
            // Unreadable: leave it as it is rather than guess.
            sync.failed << QStringLiteral("%1: cannot be read").arg(QDir::toNativeSeparators(target));
            continue;
        }
        const QByteArray mineDigest = present ? digest(mine) : QByteArray();
        if (present && mineDigest == releaseDigest) {
            record.installed = releaseDigest;
            continue;
        }
        const bool untouched = present && !record.installed.isEmpty() && mineDigest == record.installed;
        if (!present || untouched) {
            if (const IoStatus status = SaveFileAtomically(target, release); !status.ok()) {
                sync.failed << status.message;
                continue;
            }
            record.installed = releaseDigest;
            (present ? sync.replaced : sync.copied) << name;
            continue;
        }
        // The user's own version: kept, and the newer release named once.
        if (record.reported != releaseDigest) {
            record.reported = releaseDigest;
            sync.newerThanEdited << name;
        }
    }
    if (records != before) {
        if (const IoStatus status = SaveFileAtomically(recordPath, recordText(records)); !status.ok())
            sync.failed << status.message;
    }
    return sync;
}

} // namespace arbor7
