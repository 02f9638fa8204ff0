#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// What the process holds at one moment, as the soak test compares it from
// round to round.
struct ResourceSample {
    qint64 residentKiB = 0; // VmRSS of /proc/self/status
    qint64 heapKiB = 0;     // what the allocator has handed out and not had back (mallinfo2)
    int openFiles = 0;      // entries of /proc/self/fd
    int threads = 0;        // entries of /proc/self/task
    int liveObjects = 0;    // QObjects made on the interface thread and not yet destroyed
    int activeTimers = 0;   // timers those objects have running
    int audioOutputs = 0;   // OpenAudioStreams
    int audioInputs = 0;
    int mediaPlayers = 0;
    QMap<QByteArray, int> objectsByClass; // liveObjects by class name
};

// Follows every QObject made on the thread that creates the probe (the
// interface thread) until it is destroyed, through Qt's object hooks, and
// samples what the process holds. One probe at a time.
class ResourceProbe {
public:
    ResourceProbe();
    ~ResourceProbe();
    ResourceProbe(const ResourceProbe&) = delete;
    ResourceProbe& operator=(const ResourceProbe&) = delete;

    ResourceSample sample() const;
};

// What grew from `before` to `after`, one line per figure or class ("" when
// nothing did); memory and threads, which also take one-time steps, are
// left to the caller.
QString Growth(const ResourceSample& before, const ResourceSample& after);
