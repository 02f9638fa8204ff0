/*
 * Helpers for tests that play and record real sound. They check that the PulseAudio socket named
 * by PULSE_SERVER accepts a connection, run the event loop until a condition holds or a timeout
 * passes, and build a sine tone as WAVE bytes. The functions share no state and may be called in
 * any order.
 */
#include "RealSound.h"

#include "WavPcm.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

namespace mediatest {

QString SoundServerProblem()
{
    const QByteArray server = qgetenv("PULSE_SERVER");
    if (server.isEmpty())
        return QStringLiteral("PULSE_SERVER is not set: no sound server");
    if (!server.startsWith("unix:"))
        return {}; // a network server: let the test find out
    // mid(5) drops the five characters of "unix:", leaving only the socket path.
    const QByteArray path = server.mid(5);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Using >= keeps one byte of sun_path for the terminating zero, which the zero-initialised
    // addr already holds.
    if (size_t(path.size()) >= sizeof(addr.sun_path))
        return QStringLiteral("PULSE_SERVER names a socket path that is too long");
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return QStringLiteral("cannot make a socket");
    // The connection only shows whether the server is listening; the socket is closed whatever the
    // result.
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) == 0;
    ::close(fd);
    if (!ok)
        return QStringLiteral("the sound server at %1 does not answer").arg(QString::fromLocal8Bit(path));
    return {};
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    // Each pass handles events for at most 10 ms, so queued signals and timers fire; done() is
    // checked again after the timeout so a condition met on the last pass still counts.
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

QByteArray tone(double hz, int ms, int rate)
{
    WavPcm pcm;
    pcm.sampleRate = rate;
    pcm.channels = 1;
    // At the default 44100 Hz a 500 ms tone gives 22050 samples, each 2 bytes little-endian.
    const int n = rate * ms / 1000;
    pcm.samples.resize(n * 2);
    for (int i = 0; i < n; ++i)
        qToLittleEndian<qint16>(qint16(12000 * std::sin(2 * M_PI * hz * i / rate)), pcm.samples.data() + 2 * i);
    return pcm.toWav();
}

} // namespace mediatest
