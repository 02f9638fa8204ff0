#include "SenonePipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

SenonePipe::SenonePipe(QByteArray path) : path_(std::move(path))
{
    ::unlink(path_.constData()); // the leftover of an earlier run, if any
    if (::mkfifo(path_.constData(), 0600) != 0)
        return;
    // Opened without waiting (no writer yet), then made blocking again.
    const int readFd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (readFd < 0) {
        abandon();
        return;
    }
    hold_ = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    const int flags = ::fcntl(readFd, F_GETFL);
    if (hold_ < 0 || flags < 0 || ::fcntl(readFd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(readFd);
        abandon();
        return;
    }
#ifdef F_SETPIPE_SZ
    // Room for a second of scores, so that the writer seldom waits for the reader.
    ::fcntl(readFd, F_SETPIPE_SZ, 1 << 20);
#endif
    reader_ = ::fdopen(readFd, "rb");
    if (!reader_) {
        ::close(readFd);
        abandon();
    }
}

SenonePipe::~SenonePipe()
{
    writerDone();
    if (reader_)
        DrainAndClose(reader_);
    abandon();
}

std::FILE* SenonePipe::takeReader()
{
    std::FILE* r = reader_;
    reader_ = nullptr;
    return r;
}

void SenonePipe::writerDone()
{
    if (hold_ >= 0)
        ::close(hold_);
    hold_ = -1;
}

void SenonePipe::abandon()
{
    writerDone();
    if (!path_.isEmpty())
        ::unlink(path_.constData());
    path_.clear();
}

void DrainAndClose(std::FILE* file)
{
    if (!file)
        return;
    char buffer[1 << 14];
    while (std::fread(buffer, 1, sizeof buffer, file) > 0) {
    }
    std::fclose(file);
}
