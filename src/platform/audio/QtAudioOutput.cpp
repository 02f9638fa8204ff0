/*
 * Plays one sound at a time on the default audio output through a QAudioSink that reads from an
 * in-memory buffer. WAV bytes go through WavPcm parsing straight to the sink. MPEG audio found by
 * playFile is first decoded asynchronously by a QAudioDecoder; the decoded bytes collect in
 * m_decoded and are wrapped back into WAV for playWav. Every start begins with stop(), so the
 * sink, decoder and buffer only ever serve the latest sound. OpenAudioStreams::outputs rises with
 * each sink created and falls when stop() destroys it.
 */
#include "QtAudioOutput.h"

#include "CompressedAudio.h"
#include "OpenAudioStreams.h"
#include "WavPcm.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QUrl>

namespace {

// Maps each WavPcm format to the matching Qt sample format; the trailing return is reached only
// for a value outside the enumeration.
QAudioFormat::SampleFormat sampleFormat(WavPcm::Format f)
{
    switch (f) {
    case WavPcm::Format::UInt8: return QAudioFormat::UInt8;
    case WavPcm::Format::Int16: return QAudioFormat::Int16;
    case WavPcm::Format::Int32: return QAudioFormat::Int32;
    case WavPcm::Format::Float: return QAudioFormat::Float;
    }
    return QAudioFormat::Int16;
}

// The samples as 16-bit integers, which every device takes.
WavPcm toInt16(const WavPcm& in)
{
    WavPcm out = in;
    out.format = WavPcm::Format::Int16;
    // n counts samples over all channels and each output sample takes two bytes, e.g. 100 stereo
    // frames give n = 200 and 400 bytes.
    const qint64 n = in.frameCount() * in.channels;
    out.samples.resize(n * 2);
    auto* dst = reinterpret_cast<qint16*>(out.samples.data());
    const char* src = in.samples.constData();
    for (qint64 i = 0; i < n; ++i) {
        switch (in.format) {
        // Unsigned 8-bit is centred on 128, so 0 becomes (0 - 128) << 8 = -32768 and 255 becomes
        // 127 << 8 = 32512.
        case WavPcm::Format::UInt8: dst[i] = qint16((int(quint8(src[i])) - 128) << 8); break;
        case WavPcm::Format::Int16: dst[i] = reinterpret_cast<const qint16*>(src)[i]; break;
        // Keeps the upper 16 bits, e.g. 65536 >> 16 = 1.
        case WavPcm::Format::Int32: dst[i] = qint16(reinterpret_cast<const qint32*>(src)[i] >> 16); break;
        case WavPcm::Format::Float: {
            // Clamping first keeps the product inside the 16-bit range, so 1.5 plays as 32767.
            const float v = qBound(-1.0f, reinterpret_cast<const float*>(src)[i], 1.0f);
            dst[i] = qint16(v * 32767.0f);
            break;
        }
        }
    }
    return out;
}

QAudioFormat formatOf(const WavPcm& pcm)
{
    QAudioFormat f;
    f.setSampleRate(pcm.sampleRate);
    f.setChannelCount(pcm.channels);
    f.setSampleFormat(sampleFormat(pcm.format));
    return f;
}

} // namespace

QtAudioOutput::QtAudioOutput(QObject* parent) : QObject(parent) {}

QtAudioOutput::~QtAudioOutput()
{
    stop();
}

bool QtAudioOutput::playWav(const QByteArray& wav)
{
    // A parse failure or a sound with no frames returns false after this stop, so nothing is left
    // playing.
    stop();
    auto pcm = WavPcm::parse(wav);
    if (!pcm || pcm->frameCount() == 0)
        return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    // When the device rejects the native format, the samples are converted and the sink below is
    // created with the Int16 format instead.
    if (!device.isFormatSupported(formatOf(*pcm)))
        pcm = toInt16(*pcm);

    m_buffer.setData(pcm->samples);
    m_buffer.open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, formatOf(*pcm));
    // Raised once per sink made here. stop() lowers it only when a sink exists, so the failure
    // path below keeps the count balanced.
    ++OpenAudioStreams::outputs;
    // Duration in microseconds from whole frames, e.g. 22050 frames at 44100 Hz give 500000;
    // isPlaying compares it with the sink's processed time.
    m_durationUs = pcm->frameCount() * 1000000 / pcm->sampleRate;
    // When the buffer is used up the sink goes idle and is left open: stopping
    // it would cut what the server still holds. The next sound or stop()
    // closes it.
    m_sink->start(&m_buffer);
    // A sink that cannot open its stream emits nothing: ask it.
    if (m_sink->error() != QAudio::NoError || m_sink->state() == QAudio::StoppedState) {
        stop();
        return false;
    }
    return true;
}

// Reads the whole file to choose a path. MPEG audio is decoded again from the path by
// playCompressed, and anything else is treated as WAV bytes. A file that cannot be opened still
// stops the current sound.
bool QtAudioOutput::playFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        stop();
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (LooksLikeMpegAudio(bytes))
        return playCompressed(path);
    return playWav(bytes);
}

bool QtAudioOutput::playCompressed(const QString& path)
{
    stop();
    if (QMediaDevices::defaultAudioOutput().isNull())
        return false;
    // Each decode gets a fresh decoder. The lambdas capture this pointer and compare it with
    // m_decoder, so signals from a decoder already dropped by stop() or by a newer sound are
    // ignored.
    m_decoder = new QAudioDecoder(this);
    m_decoded.clear();
    m_decodedFormat = QAudioFormat();
    QAudioDecoder* decoder = m_decoder;
    connect(decoder, &QAudioDecoder::bufferReady, this, [this, decoder] {
        if (decoder != m_decoder)
            return;
        const QAudioBuffer buffer = decoder->read();
        if (!buffer.isValid())
            return;
        // The format of the last buffer read is the one playDecoded applies to all appended bytes.
        m_decodedFormat = buffer.format();
        m_decoded.append(buffer.constData<char>(), buffer.byteCount());
    });
    connect(decoder, &QAudioDecoder::finished, this, [this, decoder] {
        if (decoder == m_decoder)
            playDecoded();
    });
    connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this, [this, decoder] {
        if (decoder == m_decoder)
            dropDecoder();
    });
    decoder->setSource(QUrl::fromLocalFile(path));
    decoder->start();
    // True means only that decoding began; a decoder error later drops everything without playing.
    return true;
}

// Rebuilds a WavPcm from the collected bytes, with unknown sample formats taken as Int16.
// pcm.samples is assigned before dropDecoder clears m_decoded, and the decoder is gone before
// playWav calls stop().
void QtAudioOutput::playDecoded()
{
    WavPcm pcm;
    pcm.sampleRate = m_decodedFormat.sampleRate();
    pcm.channels = m_decodedFormat.channelCount();
    switch (m_decodedFormat.sampleFormat()) {
    case QAudioFormat::UInt8: pcm.format = WavPcm::Format::UInt8; break;
    case QAudioFormat::Int32: pcm.format = WavPcm::Format::Int32; break;
    case QAudioFormat::Float: pcm.format = WavPcm::Format::Float; break;
    default: pcm.format = WavPcm::Format::Int16; break;
    }
    pcm.samples = m_decoded;
    dropDecoder();
    // A stream that gave no valid buffer leaves the default format with rate and channels of 0, so
    // nothing is played.
    if (pcm.sampleRate > 0 && pcm.channels > 0 && pcm.frameCount() > 0)
        playWav(pcm.toWav());
}

void QtAudioOutput::dropDecoder()
{
    if (!m_decoder)
        return;
    QAudioDecoder* decoder = m_decoder;
    // Cleared before stopping, so any signal emitted while the decoder stops fails the decoder ==
    // m_decoder test in the lambdas.
    m_decoder = nullptr;
    decoder->stop();
    decoder->deleteLater(); // it may be the sender of the signal being handled
    m_decoded.clear();
}

bool QtAudioOutput::isPlaying() const
{
    if (m_decoder)
        return true;
    if (!m_sink)
        return false;
    switch (m_sink->state()) {
    case QAudio::ActiveState: return true;
    // The sink is left idle rather than stopped when its buffer runs out, so the processed time
    // decides. For example, a 500000 us sound counts as playing while fewer than 490000 us are
    // processed.
    case QAudio::IdleState: return m_sink->processedUSecs() < m_durationUs - 10000; // 10 ms of rounding
    default: return false;
    }
}

// Tears down the decoder, then the sink, then the buffer, so the sink is stopped before the buffer
// it reads from is closed. The destructor relies on this with nothing playing too.
void QtAudioOutput::stop()
{
    dropDecoder();
    if (m_sink) {
        m_sink->stop();
        m_sink.reset();
        --OpenAudioStreams::outputs;
    }
    m_buffer.close();
}
