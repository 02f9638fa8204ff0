#pragma once

#include <QByteArray>

#include <cstdio>

// Hands a stream of bytes from a writer that insists on opening a file by name
// (the recognizer's decoder writing its senone scores) to a reader on another
// thread, as they are written, through a named pipe.
//
// Nothing may wait for ever: the reader sees the end of the stream once the
// writer has closed its end and `writerDone()` has been called, also when the
// writer never opened the pipe at all. The reader must read to that end
// (`DrainAndClose`), or a writer with more to say than the pipe holds would
// wait on it.
class SenonePipe {
public:
    // Makes the pipe at `path` and opens its reading end; see `ready()`.
    explicit SenonePipe(QByteArray path);
    ~SenonePipe(); // closes what is still open and removes the pipe
    SenonePipe(const SenonePipe&) = delete;
    SenonePipe& operator=(const SenonePipe&) = delete;

    // False when the pipe could not be made or opened: nothing is then left
    // at the path, so a writer opening it makes an ordinary file.
    bool ready() const { return reader_ != nullptr; }

    // The reading end; the caller owns it from now on and closes it with
    // DrainAndClose.
    std::FILE* takeReader();

    // The writer has finished (or will never start): the reader may see the end.
    void writerDone();

    // Gives up the pipe before anyone uses it: the path is free again, so a
    // writer opening it makes an ordinary file.
    void abandon();

private:
    QByteArray path_;
    std::FILE* reader_ = nullptr;
    int hold_ = -1; // a writing end of our own, so the reader waits for the real writer
};

// Reads `file` to its end, throwing the bytes away, and closes it.
void DrainAndClose(std::FILE* file);

// A reading stream over `inner` (not yet read from) that keeps a copy of all it
// reads in `copy`; closing it closes `inner`. `inner` itself when no such
// stream can be made (nothing is copied then). `copy` must outlive the stream.
std::FILE* CopyingReader(std::FILE* inner, QByteArray& copy);
