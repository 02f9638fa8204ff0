#include "SenonePipe.h"

#include <cerrno>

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

namespace {

struct Copying {
    std::FILE* inner;
    QByteArray* copy;
};

ssize_t readCopying(void* cookie, char* buffer, size_t size)
{
    auto* c = static_cast<Copying*>(cookie);
    for (;;) {
        // Straight from the descriptor: what has come so far, without waiting for a full buffer.
        const ssize_t n = ::read(::fileno(c->inner), buffer, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n > 0)
            c->copy->append(buffer, qsizetype(n));
        return n;
    }
}

int closeCopying(void* cookie)
{
    auto* c = static_cast<Copying*>(cookie);
    DrainAndClose(c->inner);
    delete c;
    return 0;
}

} // namespace

std::FILE* CopyingReader(std::FILE* inner, QByteArray& copy)
{
    auto* cookie = new Copying{inner, &copy};
    cookie_io_functions_t io{};
    io.read = readCopying;
    io.close = closeCopying;
    std::FILE* stream = ::fopencookie(cookie, "rb", io);
    if (!stream) {
        delete cookie;
        return inner;
    }
    return stream;
}
