#include "FolderPrefetch.h"

#include <QFile>

#include <cstring>
#include <strings.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

FolderPrefetch::FolderPrefetch(const QString& folder, const QString& suffix)
    : m_thread(&FolderPrefetch::run, this, QFile::encodeName(folder), suffix.toUtf8())
{
}

FolderPrefetch::~FolderPrefetch()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

int FolderPrefetch::wait()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_looked;
}

// Plain system calls only: nothing here touches Qt's state from this thread.
void FolderPrefetch::run(QByteArray folder, QByteArray suffix)
{
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return;
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    const size_t suffixLength = size_t(suffix.size());
    int cachedInARow = 0;
    while (!m_stop && cachedInARow < CachedEnough) {
        const dirent* e = ::readdir(dir);
        if (!e)
            break;
        const size_t length = std::strlen(e->d_name);
        if (length < suffixLength || ::strcasecmp(e->d_name + length - suffixLength, suffix.constData()) != 0)
            continue;
        if (e->d_type != DT_REG && e->d_type != DT_LNK && e->d_type != DT_UNKNOWN)
            continue;
        // Only regular files (a link counts as what it points at) are opened;
        // non-blocking all the same, should one be swapped for a pipe meanwhile.
        struct stat st;
        if (::fstatat(dirFd, e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
            continue;
        const int fd = ::openat(dirFd, e->d_name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ++m_looked;
        // A read that may not wait succeeds only when the start of the file is
        // in the cache already; such a file needs no hint.
        char first;
        iovec v{&first, 1};
        if (::preadv2(fd, &v, 1, 0, RWF_NOWAIT) >= 0) {
            ++cachedInARow;
        } else {
            cachedInARow = 0;
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
        }
        ::close(fd);
    }
    ::closedir(dir);
}
