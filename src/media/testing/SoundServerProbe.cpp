/*
 * Checks whether the PulseAudio server named by PULSE_SERVER takes connections, returning an empty
 * string when it does and a reason when it does not.
 */
#include "SoundServerProbe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace mediatest {

QString SoundServerProblem()
{
    const QByteArray server = qgetenv("PULSE_SERVER");
    if (server.isEmpty())
        return QStringLiteral("PULSE_SERVER is not set: no sound server");
    if (!server.startsWith("unix:"))
        return {}; // a network server: let the test find out
    const QByteArray path = server.mid(5);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The >= test leaves room for the zero terminator that addr{} already wrote.
    if (size_t(path.size()) >= sizeof(addr.sun_path))
        return QStringLiteral("PULSE_SERVER names a socket path that is too long");
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return QStringLiteral("cannot make a socket");
    // Connecting is the whole test: the socket is closed straight away whether or not it
    // succeeded.
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) == 0;
    ::close(fd);
    if (!ok)
        return QStringLiteral("the sound server at %1 does not answer").arg(QString::fromLocal8Bit(path));
    return {};
}

} // namespace mediatest
