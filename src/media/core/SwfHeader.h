#pragma once

#include "Failure.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

class QIODevice;

// The header of a Flash movie (.swf): what the media window needs to run the
// movie's timeline and to show its poster.
struct SwfHeader {
    enum class Compression { None, Zlib, Lzma }; // "FWS", "CWS", "ZWS"
    Compression compression = Compression::None;
    int version = 0;
    quint32 length = 0;      // the movie's length in bytes, uncompressed, as declared
    int xMin = 0, xMax = 0;  // the frame in twips (1/20 pixel)
    int yMin = 0, yMax = 0;
    quint16 frameRate88 = 0; // frames a second, 8.8 fixed point
    int frameCount = 0;

    int widthPx() const;  // (xMax − xMin) ÷ 20, rounded
    int heightPx() const;
    double frameRate() const { return frameRate88 / 256.0; }
    QString compressionName() const; // "none", "zlib", "lzma"
};

// Reads the header from the start of a movie: the 8 plain bytes, then the
// frame rectangle, the frame rate and the frame count, inflated first for a
// zlib-compressed (CWS) or LZMA-compressed (ZWS) movie. Only the bytes the
// header needs are read and decompressed (at most a few hundred kilobytes of
// a compressed stream, with a 4 KiB dictionary), so a hostile file cannot make
// it use much memory or time. A file that is not a movie, or whose header is
// cut short or does not decompress, is refused with the reason.
Expected<SwfHeader> ReadSwfHeader(QIODevice& in);
Expected<SwfHeader> ReadSwfHeaderFile(const QString& path);
