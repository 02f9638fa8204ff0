/*
 * Keeps a movie's header and a timeline computed from the clock. m_frame is the frame at time
 * m_since, and while playing, the current frame is derived from the time passed since then rather
 * than stepped.
 */
#include "SwfMovie.h"

#include <algorithm>
#include <cmath>

SwfMovie::SwfMovie(const IMediaClock& clock) : m_clock(clock) {}

Status SwfMovie::LoadMovie(const QString& path)
{
    // Unloading first means a failed read leaves no movie loaded.
    Unload();
    Expected<SwfHeader> h = ReadSwfHeaderFile(path);
    if (!h)
        return h.failure();
    m_header = *h;
    m_path = path;
    m_loaded = true;
    return {};
}

void SwfMovie::Unload()
{
    m_loaded = false;
    m_playing = false;
    m_frame = 0;
    m_header = {};
    m_path.clear();
}

double SwfMovie::frameRate() const
{
    return m_header.frameRate88 > 0 ? m_header.frameRate() : FallbackFrameRate;
}

int SwfMovie::CurrentFrame() const
{
    if (!m_playing)
        return m_frame;
    // From frame 10, 2000 ms at 12.5 frames a second gives 10 + 25 = 35, capped at TotalFrames.
    const double advanced = std::floor(double(m_clock.nowMs() - m_since) * frameRate() / 1000.0);
    return int(std::min<double>(TotalFrames(), m_frame + advanced));
}

bool SwfMovie::IsPlaying() const
{
    return m_playing && CurrentFrame() < TotalFrames();
}

void SwfMovie::Play()
{
    if (!m_loaded || m_playing)
        return;
    m_since = m_clock.nowMs();
    m_playing = true;
}

void SwfMovie::Stop()
{
    // Freezes the derived frame, so a later Play counts on from it.
    m_frame = CurrentFrame();
    m_playing = false;
}

void SwfMovie::GotoFrame(int frame)
{
    m_frame = std::clamp(frame, 0, TotalFrames());
    // Resetting m_since makes a playing movie count on from the new frame.
    m_since = m_clock.nowMs();
}
