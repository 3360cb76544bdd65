#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace arbor7::test {

SmallDisk::SmallDisk(int kilobytes)
{
#ifdef Q_OS_LINUX
    if (::geteuid() != 0) {
        why_ = QStringLiteral("mounting a small file system needs root; this test runs only as root");
        return;
    }
    mountPoint_ = parent_.filePath(QStringLiteral("disk"));
    QDir().mkpath(mountPoint_);
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    if (::mount("tmpfs", QFile::encodeName(mountPoint_).constData(), "tmpfs", 0, options.constData()) != 0) {
        why_ = QStringLiteral("cannot mount a tmpfs here (%1); this test needs one").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted_ = true;
#else
    (void)kilobytes;
    why_ = QStringLiteral("a small file system is mounted on Linux only");
#endif
}

SmallDisk::~SmallDisk()
{
#ifdef Q_OS_LINUX
    if (mounted_ && ::umount(QFile::encodeName(mountPoint_).constData()) != 0)
        ::umount2(QFile::encodeName(mountPoint_).constData(), MNT_DETACH);
#endif
}

QString SmallDisk::Path(const QString& name) const
{
    return name.isEmpty() ? mountPoint_ : QDir(mountPoint_).filePath(name);
}

void SmallDisk::Fill()
{
#ifdef Q_OS_LINUX
    const int fd = ::open(QFile::encodeName(Path(QStringLiteral("filler"))).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    // The last few bytes of a block.
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
#endif
}

} // namespace arbor7::test
