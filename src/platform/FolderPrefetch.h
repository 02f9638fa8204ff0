#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

// Asks the system, on a thread of its own, to read the files of one folder
// whose names end in a suffix (any letter case) into its cache, so that a
// reader that comes later finds them there. On a cold start the exercise
// files of a large course are read while the windows are being made, many
// at a time, instead of one after the other by the course scan. Only hints
// are given: no file is read into the program, changed or kept open, and
// anything that is not a regular file (a folder, a pipe, a device) is left
// alone. The folder is not searched below its top level. A warm start costs
// little: once CachedEnough files in a row turn out to be in the cache
// already, the rest are taken to be there too.
class FolderPrefetch final {
public:
    // Starts at once; a folder that cannot be read gives no hints.
    FolderPrefetch(const QString& folder, const QString& suffix);
    // Stops giving hints and waits for the thread.
    ~FolderPrefetch();
    FolderPrefetch(const FolderPrefetch&) = delete;
    FolderPrefetch& operator=(const FolderPrefetch&) = delete;

    static constexpr int CachedEnough = 16;

    // Waits until the thread has finished; how many files it looked at.
    int wait();

private:
    void run(QByteArray folder, QByteArray suffix);

    std::atomic<bool> m_stop{false};
    std::atomic<int> m_looked{0};
    std::thread m_thread;
};
