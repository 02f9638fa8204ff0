/*
 * Measures what the process holds. The constructor puts its own callbacks into Qt's object add and
 * remove hooks, keeping the hooks found there, and follows each QObject created on its own thread
 * until that object is destroyed; the destructor puts the earlier hooks back. sample reads memory
 * from /proc and mallinfo2, counts the entries of the descriptor and task folders, copies the
 * OpenAudioStreams counters and, under the lock, walks the followed objects for their class names
 * and timers. Growth lists each count that rose between two samples.
 */
#include "ResourceProbe.h"

#include "OpenAudioStreams.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QtCore/private/qhooks_p.h>

#include <malloc.h>

#include <mutex>
#include <thread>
#include <unordered_set>

namespace {

// The objects followed. The hooks run on whichever thread makes or destroys
// an object, inside its constructor or destructor, so they take a lock and
// call nothing of Qt's (that could make another object).
struct Followed {
    std::mutex lock;
    std::unordered_set<QObject*> objects;
    // The thread whose objects are followed, set by the constructor.
    std::thread::id thread;
    // The hooks present before the probe; they are called first, so other users of the hooks still
    // see every object.
    QHooks::AddQObjectCallback previousAdd = nullptr;
    QHooks::RemoveQObjectCallback previousRemove = nullptr;
};
// Made once and never freed: a hook may still run on another thread while
// a probe ends.
Followed* const g_followed = new Followed;

void added(QObject* o)
{
    if (g_followed->previousAdd)
        g_followed->previousAdd(o);
    // Objects of other threads are not recorded; removed erases on any thread, and erasing a
    // pointer never inserted does nothing.
    if (std::this_thread::get_id() != g_followed->thread)
        return;
    const std::lock_guard guard(g_followed->lock);
    g_followed->objects.insert(o);
}

void removed(QObject* o)
{
    if (g_followed->previousRemove)
        g_followed->previousRemove(o);
    const std::lock_guard guard(g_followed->lock);
    g_followed->objects.erase(o);
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

} // namespace

ResourceProbe::ResourceProbe()
{
    const std::lock_guard guard(g_followed->lock);
    // Forgets the objects of an earlier probe; objects already alive when the probe starts are
    // never counted.
    g_followed->objects.clear();
    g_followed->thread = std::this_thread::get_id();
    g_followed->previousAdd = reinterpret_cast<QHooks::AddQObjectCallback>(qtHookData[QHooks::AddQObject]);
    g_followed->previousRemove = reinterpret_cast<QHooks::RemoveQObjectCallback>(qtHookData[QHooks::RemoveQObject]);
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&removed);
}

ResourceProbe::~ResourceProbe()
{
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(g_followed->previousAdd);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(g_followed->previousRemove);
}

ResourceSample ResourceProbe::sample() const
{
    ResourceSample s;
    s.residentKiB = residentKiB();
    const struct mallinfo2 heap = mallinfo2();
    // Bytes in use from the ordinary heap plus those in mmapped blocks, divided by 1024.
    s.heapKiB = qint64((heap.uordblks + heap.hblkhd) / 1024);
    // The listing's own handle is among the entries, in every sample alike.
    s.openFiles = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
    s.threads = int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    s.audioOutputs = OpenAudioStreams::outputs;
    s.audioInputs = OpenAudioStreams::inputs;
    s.mediaPlayers = OpenAudioStreams::players;
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    const std::lock_guard guard(g_followed->lock);
    for (QObject* o : g_followed->objects) {
        ++s.liveObjects;
        ++s.objectsByClass[o->metaObject()->className()];
        // Without an event dispatcher the timer count stays 0.
        if (dispatcher)
            s.activeTimers += int(dispatcher->registeredTimers(o).size());
    }
    return s;
}

QString Growth(const ResourceSample& before, const ResourceSample& after)
{
    QStringList grew;
    const auto figure = [&](const char* name, int was, int is) {
        // Only a rise is reported; a count that fell or stayed is left out.
        if (is > was)
            grew << QStringLiteral("%1: %2 -> %3").arg(QLatin1String(name)).arg(was).arg(is);
    };
    figure("open files", before.openFiles, after.openFiles);
    figure("active timers", before.activeTimers, after.activeTimers);
    figure("audio outputs", before.audioOutputs, after.audioOutputs);
    figure("audio inputs", before.audioInputs, after.audioInputs);
    figure("media players", before.mediaPlayers, after.mediaPlayers);
    figure("live objects", before.liveObjects, after.liveObjects);
    // A class new in after is compared with 0, since value gives 0 for a missing key; a class
    // found only in before is never listed.
    for (auto it = after.objectsByClass.begin(); it != after.objectsByClass.end(); ++it)
        figure(it.key().constData(), before.objectsByClass.value(it.key()), it.value());
    return grew.join(u'\n');
}
