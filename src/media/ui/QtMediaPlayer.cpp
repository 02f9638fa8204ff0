/*
 * Wraps QMediaPlayer as an IMediaPlayer. The QMediaPlayer and its audio output are made on first
 * use by player(), which counts them in OpenAudioStreams::players. m_mode tracks the device state
 * by itself: the state-changing calls check it before acting, the end-of-media status latches
 * m_ended, and errors raised while setSource() runs are caught through the m_opening flag and
 * returned by open(). Later errors reach the failure handler only once per file.
 */
#include "QtMediaPlayer.h"

#include "OpenAudioStreams.h"
#include "WinPath.h"

#include <QUrl>

QtMediaPlayer::QtMediaPlayer(std::function<QObject*()> videoOutput, QObject* parent)
    : QObject(parent), m_videoOutput(std::move(videoOutput))
{
}

QtMediaPlayer::~QtMediaPlayer()
{
    // The handler is cleared first so that nothing reported during the stop reaches it.
    m_onFailure = nullptr;
    if (m_player) {
        m_player->stop();
        // This matches the increment made when player() created the QMediaPlayer.
        --OpenAudioStreams::players;
    }
}

QMediaPlayer& QtMediaPlayer::player()
{
    if (!m_player) {
        m_player = std::make_unique<QMediaPlayer>();
        m_audio = std::make_unique<QAudioOutput>();
        m_player->setAudioOutput(m_audio.get());
        // The signals are connected once, when the QMediaPlayer is made.
        connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayer::statusChanged);
        connect(m_player.get(), &QMediaPlayer::errorOccurred, this, &QtMediaPlayer::errorOccurred);
        ++OpenAudioStreams::players;
    }
    return *m_player;
}

Failure QtMediaPlayer::failureFor(const QString& text) const
{
    const QString why = text.isEmpty() ? QStringLiteral("nieznany błąd urządzenia") : text;
    return Failure::error(QStringLiteral("Nie można odtworzyć pliku %1 (%2).").arg(WinFileName(m_path), why), m_path);
}

Status QtMediaPlayer::open(const QString& path)
{
    // Closing first stops and unloads any previous file and sets the mode to NotOpen.
    close();
    m_path = path;
    m_ended = false;
    m_reported = false;
    m_openFailure.reset();
    QMediaPlayer& p = player();
    // While m_opening is set, an error signalled inside setSource() is stored in m_openFailure
    // instead of going to the handler.
    m_opening = true;
    p.setSource(QUrl::fromLocalFile(path));
    m_opening = false;
    // An error state left by setSource() without a signal is turned into a failure too.
    if (!m_openFailure && p.error() != QMediaPlayer::NoError)
        m_openFailure = failureFor(p.errorString());
    if (m_openFailure) {
        // A failed file is unloaded, and the mode stays NotOpen as close() left it.
        p.setSource(QUrl());
        return *m_openFailure;
    }
    m_mode = DeviceMode::Stopped;
    return {};
}

void QtMediaPlayer::close()
{
    if (m_player) {
        m_player->stop();
        // The source is reset only when one is set.
        if (!m_player->source().isEmpty())
            m_player->setSource(QUrl());
    }
    m_mode = DeviceMode::NotOpen;
    m_ended = false;
}

void QtMediaPlayer::play()
{
    if (m_mode == DeviceMode::NotOpen)
        return;
    if (m_ended) {
        // Playing after the latched end starts again from the beginning.
        m_player->setPosition(0);
        m_ended = false;
    }
    m_player->play();
    m_mode = DeviceMode::Playing;
}

void QtMediaPlayer::pause()
{
    if (m_mode != DeviceMode::Playing)
        return;
    m_player->pause();
    m_mode = DeviceMode::Paused;
}

void QtMediaPlayer::resume()
{
    if (m_mode != DeviceMode::Paused)
        return;
    m_player->play();
    m_mode = DeviceMode::Playing;
}

void QtMediaPlayer::stop()
{
    if (m_mode != DeviceMode::Playing && m_mode != DeviceMode::Paused)
        return;
    m_player->pause(); // keeps the position and the loaded pipeline
    m_mode = DeviceMode::Stopped;
}

void QtMediaPlayer::seek(qint64 ms)
{
    if (m_mode == DeviceMode::NotOpen)
        return;
    m_ended = false;
    m_player->setPosition(ms);
}

qint64 QtMediaPlayer::positionMs() const
{
    if (!m_player)
        return 0;
    // Once the end is latched the position is reported as the duration, so position and length
    // agree.
    return m_ended ? m_player->duration() : m_player->position();
}

qint64 QtMediaPlayer::lengthMs() const
{
    // The duration stays 0 until the file has loaded.
    return m_mode == DeviceMode::NotOpen ? 0 : m_player->duration();
}

void QtMediaPlayer::routeVideo(bool on)
{
    // Routing video off needs no device; routing it on makes the output.
    if (!on && !m_player)
        return;
    // The output callback is asked again on every call that routes video on; routing it off sets a
    // null output, which detaches the picture.
    player().setVideoOutput(on && m_videoOutput ? m_videoOutput() : nullptr);
}

void QtMediaPlayer::statusChanged(QMediaPlayer::MediaStatus status)
{
    // An end reported after close() does not change the mode.
    if (status == QMediaPlayer::EndOfMedia && m_mode != DeviceMode::NotOpen) {
        m_ended = true;
        m_mode = DeviceMode::Stopped;
    }
}

void QtMediaPlayer::errorOccurred(QMediaPlayer::Error error, const QString& text)
{
    if (error == QMediaPlayer::NoError)
        return;
    if (m_opening) {
        m_openFailure = failureFor(text);
        return;
    }
    // One report per file: GStreamer often follows its first error with more.
    if (m_mode == DeviceMode::NotOpen || m_reported)
        return;
    // m_reported is reset by open(), so the next file can report its own failure.
    m_reported = true;
    m_mode = DeviceMode::Stopped;
    if (m_onFailure)
        m_onFailure(failureFor(text));
}
