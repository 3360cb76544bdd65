#include "answers/FileLock.h"

#include "answers/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace arbor7 {

namespace {
QString describeHolder(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host;
    QString app;
    if (!lock.getLockInfo(&pid, &host, &app))
        return QStringLiteral("another program");
    // The lock names the process by its program file: ours is "arbor7".
    const QString who = app.isEmpty() ? QStringLiteral("another program")
        : app == QLatin1String("arbor7") ? QStringLiteral("Arbor7")
                                         : app;
    return host.isEmpty() ? QStringLiteral("%1 (process %2)").arg(who).arg(pid)
                          : QStringLiteral("%1 (process %2 on %3)").arg(who).arg(pid).arg(host);
}
} // namespace

QString LockFilePath(const QString& answerFile)
{
    const QFileInfo info(answerFile);
    return info.absoluteDir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".lock"));
}

AnswerFileLock::AnswerFileLock() = default;

AnswerFileLock::~AnswerFileLock() = default;

AnswerFileLock::Outcome AnswerFileLock::Acquire(
    const QString& path, int waitMs, const std::function<void(const QString&)>& onWait)
{
    Release();
    holder_.clear();
    // Every link to one file shares its lock.
    QString file = ResolveLinks(path);
    if (file.isEmpty())
        file = QFileInfo(path).absoluteFilePath();
    auto lock = std::make_unique<QLockFile>(LockFilePath(file));
    // A lock is stale only when its process is gone: the desktop keeps one for hours.
    lock->setStaleLockTime(0);
    bool locked = lock->tryLock(0);
    if (!locked && lock->error() == QLockFile::LockFailedError && waitMs > 0) {
        if (onWait)
            onWait(describeHolder(*lock));
        locked = lock->tryLock(waitMs);
    }
    if (locked) {
        lock_ = std::move(lock);
        file_ = file;
        return Outcome::Locked;
    }
    if (lock->error() != QLockFile::LockFailedError)
        return Outcome::Unavailable;
    holder_ = describeHolder(*lock);
    return Outcome::HeldElsewhere;
}

void AnswerFileLock::Release()
{
    if (lock_)
        lock_->unlock();
    lock_.reset();
    file_.clear();
}

} // namespace arbor7
