#include "SwfHeader.h"

#include <QFile>
#include <QtEndian>

#include <lzma.h>
#include <zlib.h>

#include <array>
#include <cmath>

namespace {

// The frame rectangle takes at most 17 bytes (5 + 4 × 31 bits), the rate and
// the count 4 more.
constexpr int MaxHeaderBody = 21;
// How much of a compressed stream is fed to the decoder before giving up.
constexpr qint64 MaxCompressedRead = 256 * 1024;
constexpr qint64 ReadChunk = 4096;

Failure bad(const QString& why)
{
    return Failure::error(QStringLiteral("Nieprawidłowy plik Flash: %1").arg(why));
}

// Bytes needed after the 8-byte header, known once the rectangle's first
// byte (its field width) is there.
int bodyNeeded(uchar first)
{
    const int bits = 5 + 4 * (first >> 3);
    return (bits + 7) / 8 + 4;
}

// Decompresses from `in` until `out` holds what the header needs, the stream
// ends, or the read limit is reached. `step` feeds one chunk of input and
// returns false on a decoder error.
template <typename Feed>
bool inflateHeader(QIODevice& in, QByteArray& out, Feed feed)
{
    qint64 fed = 0;
    std::array<char, ReadChunk> chunk{};
    while (true) {
        if (!out.isEmpty() && out.size() >= bodyNeeded(uchar(out[0])))
            return true;
        if (fed >= MaxCompressedRead)
            return true; // whatever came out is checked by the caller
        const qint64 got = in.read(chunk.data(), std::min<qint64>(ReadChunk, MaxCompressedRead - fed));
        if (got <= 0)
            return feed(nullptr, 0);
        fed += got;
        bool ended = false;
        if (!feed(chunk.data(), got, &ended))
            return false;
        if (ended)
            return true;
    }
}

struct ZlibBody {
    z_stream z{};
    bool ok = false;
    ZlibBody() { ok = inflateInit(&z) == Z_OK; }
    ~ZlibBody()
    {
        if (ok)
            inflateEnd(&z);
    }
};

bool readZlib(QIODevice& in, QByteArray& out)
{
    ZlibBody s;
    if (!s.ok)
        return false;
    std::array<unsigned char, MaxHeaderBody> buf{};
    qint64 total = 0;
    bool failed = false;
    const bool done = inflateHeader(in, out, [&](const char* data, qint64 n, bool* ended = nullptr) {
        if (!data)
            return true; // the file ended: the caller sees what came out
        s.z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        s.z.avail_in = uInt(n);
        while (s.z.avail_in > 0 && total < MaxHeaderBody) {
            s.z.next_out = buf.data() + total;
            s.z.avail_out = uInt(MaxHeaderBody - total);
            const int rc = inflate(&s.z, Z_NO_FLUSH);
            total = MaxHeaderBody - s.z.avail_out;
            if (rc == Z_STREAM_END) {
                *ended = true;
                break;
            }
            if (rc != Z_OK) {
                failed = rc != Z_BUF_ERROR;
                break;
            }
        }
        out = QByteArray(reinterpret_cast<const char*>(buf.data()), total);
        return !failed;
    });
    return done && !failed;
}

struct LzmaBody {
    lzma_stream z = LZMA_STREAM_INIT;
    ~LzmaBody() { lzma_end(&z); }
};

bool readLzma(QIODevice& in, QByteArray& out)
{
    // The movie keeps the LZMA properties (5 bytes) after the compressed
    // length; with an unknown size after them they make the header of the
    // classic .lzma format. Only the header's first bytes come out, so a
    // 4 KiB dictionary holds every distance a match can have there, whatever
    // dictionary the file asks for.
    char skipped[4];
    char props[5];
    if (in.read(skipped, 4) != 4 || in.read(props, 5) != 5)
        return false;
    std::array<uint8_t, 13> header{};
    header[0] = uint8_t(props[0]);
    qToLittleEndian<quint32>(4096, header.data() + 1);
    for (int i = 5; i < 13; ++i)
        header[i] = 0xFF;

    LzmaBody s;
    if (lzma_alone_decoder(&s.z, 64u << 20) != LZMA_OK)
        return false;
    std::array<uint8_t, MaxHeaderBody> buf{};
    size_t total = 0;
    bool failed = false;
    auto run = [&](const uint8_t* data, size_t n, bool* ended) {
        s.z.next_in = data;
        s.z.avail_in = n;
        while (s.z.avail_in > 0 && total < MaxHeaderBody) {
            s.z.next_out = buf.data() + total;
            s.z.avail_out = MaxHeaderBody - total;
            const lzma_ret rc = lzma_code(&s.z, LZMA_RUN);
            total = MaxHeaderBody - s.z.avail_out;
            if (rc == LZMA_STREAM_END) {
                if (ended)
                    *ended = true;
                break;
            }
            if (rc != LZMA_OK) {
                failed = true;
                break;
            }
        }
    };
    run(header.data(), header.size(), nullptr);
    if (failed)
        return false;
    const bool done = inflateHeader(in, out, [&](const char* data, qint64 n, bool* ended = nullptr) {
        if (!data)
            return true;
        run(reinterpret_cast<const uint8_t*>(data), size_t(n), ended);
        out = QByteArray(reinterpret_cast<const char*>(buf.data()), qsizetype(total));
        return !failed;
    });
    return done && !failed;
}

// Reads `bits` bits (most significant first) from `data` at bit `at` as a
// signed value.
int signedBits(const QByteArray& data, int& at, int bits)
{
    if (bits == 0)
        return 0;
    quint32 v = 0;
    for (int i = 0; i < bits; ++i, ++at)
        v = (v << 1) | ((uchar(data[at / 8]) >> (7 - at % 8)) & 1);
    if (bits < 32 && (v & (1u << (bits - 1))))
        v |= ~0u << bits; // sign extension
    return qint32(v);
}

} // namespace

int SwfHeader::widthPx() const
{
    return int(std::lround((double(xMax) - double(xMin)) / 20.0));
}

int SwfHeader::heightPx() const
{
    return int(std::lround((double(yMax) - double(yMin)) / 20.0));
}

QString SwfHeader::compressionName() const
{
    switch (compression) {
    case Compression::None: return QStringLiteral("none");
    case Compression::Zlib: return QStringLiteral("zlib");
    case Compression::Lzma: return QStringLiteral("lzma");
    }
    return {};
}

Expected<SwfHeader> ReadSwfHeader(QIODevice& in)
{
    char start[8];
    if (in.read(start, 8) != 8)
        return bad(QStringLiteral("plik jest krótszy niż nagłówek."));
    SwfHeader h;
    const QByteArrayView tag(start + 1, 2);
    if (tag != "WS")
        return bad(QStringLiteral("brak znacznika FWS, CWS albo ZWS."));
    switch (start[0]) {
    case 'F': h.compression = SwfHeader::Compression::None; break;
    case 'C': h.compression = SwfHeader::Compression::Zlib; break;
    case 'Z': h.compression = SwfHeader::Compression::Lzma; break;
    default: return bad(QStringLiteral("brak znacznika FWS, CWS albo ZWS."));
    }
    h.version = uchar(start[3]);
    h.length = qFromLittleEndian<quint32>(start + 4);

    QByteArray body;
    switch (h.compression) {
    case SwfHeader::Compression::None: {
        char first = 0;
        if (in.read(&first, 1) != 1)
            return bad(QStringLiteral("nagłówek jest niepełny."));
        body.append(first);
        body.append(in.read(bodyNeeded(uchar(first)) - 1));
        break;
    }
    case SwfHeader::Compression::Zlib:
        if (!readZlib(in, body))
            return bad(QStringLiteral("nie można rozpakować danych (zlib)."));
        break;
    case SwfHeader::Compression::Lzma:
        if (!readLzma(in, body))
            return bad(QStringLiteral("nie można rozpakować danych (LZMA)."));
        break;
    }
    if (body.isEmpty() || body.size() < bodyNeeded(uchar(body[0])))
        return bad(QStringLiteral("nagłówek jest niepełny."));

    const int bits = uchar(body[0]) >> 3;
    int at = 5;
    h.xMin = signedBits(body, at, bits);
    h.xMax = signedBits(body, at, bits);
    h.yMin = signedBits(body, at, bits);
    h.yMax = signedBits(body, at, bits);
    const int rest = (at + 7) / 8;
    h.frameRate88 = qFromLittleEndian<quint16>(body.constData() + rest);
    h.frameCount = qFromLittleEndian<quint16>(body.constData() + rest + 2);
    return h;
}

Expected<SwfHeader> ReadSwfHeaderFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Failure::error(QStringLiteral("Nie można otworzyć pliku Flash (%1).").arg(path), path);
    Expected<SwfHeader> h = ReadSwfHeader(f);
    if (!h)
        return Failure::error(QStringLiteral("%1 (%2)").arg(h.failure().text, path), path);
    return h;
}
