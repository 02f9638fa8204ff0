// Flash movie headers: plain, zlib- and LZMA-compressed.
#include "FuzzSupport.h"
#include "SwfHeader.h"

#include <QBuffer>

// Reads a Flash header from an in-memory device over the bytes and, when one is found, its size,
// frame rate and compression name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = fuzz::bytes(data, size);
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    if (const auto header = ReadSwfHeader(in)) {
        (void)header->widthPx();
        (void)header->heightPx();
        (void)header->frameRate();
        (void)header->compressionName();
    }
    return 0;
}
