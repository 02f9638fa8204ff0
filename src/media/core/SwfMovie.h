#pragma once

#include "IMediaClock.h"
#include "SwfHeader.h"

#include <QString>

// A Flash movie as the media window runs it: its header and a timeline of
// frames 0 … frame count on the clock. Playing advances one frame every
// 1 ÷ frame rate seconds and holds at the frame count (the end, which
// close-at-end waits for); stopping holds the frame; going to a frame keeps
// playing or stopped. Nothing of the movie is drawn: the window shows a
// poster of it. Runs on the interface thread; the clock must outlive it.
class SwfMovie final {
public:
    // The rate used when a movie declares 0 frames a second.
    static constexpr double FallbackFrameRate = 25.0;

    explicit SwfMovie(const IMediaClock& clock);

    // Reads the movie's header; on success the movie is stopped at frame 0.
    // A file that cannot be read leaves no movie loaded.
    Status LoadMovie(const QString& path);
    void Unload();
    bool loaded() const { return m_loaded; }
    const QString& path() const { return m_path; }
    const SwfHeader& header() const { return m_header; }

    void Play();
    void Stop();
    // Goes to `frame`, kept within 0 … TotalFrames().
    void GotoFrame(int frame);
    int CurrentFrame() const;
    int TotalFrames() const { return m_loaded ? m_header.frameCount : 0; }
    // Playing and not yet at the end.
    bool IsPlaying() const;
    double frameRate() const;

private:
    const IMediaClock& m_clock;
    SwfHeader m_header;
    QString m_path;
    bool m_loaded = false;
    bool m_playing = false;
    int m_frame = 0;     // at m_since
    qint64 m_since = 0;
};
