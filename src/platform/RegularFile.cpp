/*
 * Reads a whole regular file using plain system calls. The file is opened non-blocking, fstat
 * confirms that it is a regular file within the size limit, and then it is read to end of file.
 * The buffer starts at the fstat size and grows by 4096 bytes whenever it fills.
 */
#include "RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Failure cannotRead(const QString& path, const QString& reason)
{
    return Failure::error(QStringLiteral("cannot read %1: %2").arg(path, reason), path);
}

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    // Closes the descriptor on every return, early failures included.
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

Expected<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes)
{
    // Non-blocking: opening a pipe for reading would otherwise wait for a writer.
    const Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0)
        return cannotRead(path, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st;
    if (::fstat(file.fd, &st) != 0)
        return cannotRead(path, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(st.st_mode))
        return cannotRead(path, QStringLiteral("not a file"));
    if (maxBytes >= 0 && st.st_size > maxBytes)
        return cannotRead(path, QStringLiteral("larger than %1 bytes").arg(maxBytes));

    QByteArray bytes;
    bytes.resize(qsizetype(st.st_size));
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The file grew since fstat, or tells no size (as /proc files do).
            if (maxBytes >= 0 && filled > maxBytes)
                return cannotRead(path, QStringLiteral("larger than %1 bytes").arg(maxBytes));
            // A /proc file that reports size 0 gets a 4096-byte buffer, and the buffer grows by
            // another 4096 each time a read fills it.
            bytes.resize(filled + 4096);
        }
        const ssize_t n = ::read(file.fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (n < 0) {
            // A read interrupted by a signal is simply retried.
            if (errno == EINTR)
                continue;
            return cannotRead(path, QString::fromLocal8Bit(std::strerror(errno)));
        }
        if (n == 0)
            break;
        filled += n;
    }
    // Drops the unused part of the last growth step.
    bytes.truncate(filled);
    return bytes;
}
