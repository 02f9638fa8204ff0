/*
 * Converts between a media position and the slider's left pixel on the MediaTrack constants, and
 * formats positions as minutes and seconds.
 */
#include "MediaWindowGeometry.h"

#include <algorithm>
#include <cmath>

int MediaSliderLeft(qint64 position, qint64 length)
{
    if (length <= 0)
        return MediaTrack::Rest;
    const double fraction = std::clamp(double(position) / double(length), 0.0, 1.0);
    // Position 500 of 1000 gives 115 + lround(110.5) = 115 + 111 = 226.
    return MediaTrack::Rest + int(std::lround(fraction * MediaTrack::Travel));
}

int ClampMediaSlider(int left)
{
    return std::clamp(left, MediaTrack::Rest, MediaTrack::Left + MediaTrack::Travel);
}

qint64 MediaSeekTarget(int sliderLeft, qint64 length)
{
    // Measured from Left, not Rest, so a slider at rest gives a negative target that max turns
    // into 0; left 229 of 1000 gives round(502.26) = 502.
    const double q = std::round(double(length) * double(sliderLeft - MediaTrack::Left) / MediaTrack::Travel);
    return std::max<qint64>(0, qint64(q));
}

namespace {
QString minutesSeconds(qint64 seconds)
{
    seconds = std::max<qint64>(0, seconds);
    // Minutes are not wrapped into hours: 3725 seconds gives "62:05".
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

QString MediaTimeLabel(qint64 ms)
{
    return minutesSeconds(ms / 1000);
}

QString FlashTimeLabel(int frame, double frameRate)
{
    if (frameRate <= 0)
        return minutesSeconds(0);
    // A small allowance keeps 25 frames at 25 frames a second at one second.
    return minutesSeconds(qint64(std::floor(frame / frameRate + 1e-9)));
}
