// WAVE files: the header and sample chunks (recordings, sounds, media).
#include "FuzzSupport.h"
#include "WavPcm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto wav = WavPcm::parse(QByteArrayView(data, qsizetype(size)));
    if (wav) {
        (void)wav->durationMs();
        (void)wav->toWav();
    }
    return 0;
}
