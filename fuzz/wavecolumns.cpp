// WAVE files reduced to a picture's columns (the recording analyser's waveform).
#include "FuzzSupport.h"
#include "WaveColumns.h"
#include "WavePicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView wav(data, qsizetype(size));
    for (int width : {600, 2}) {
        const auto wave = ReduceWave(wav, width);
        if (!wave)
            continue;
        WavePlot plot;
        plot.columns = width;
        plot.curve = true;
        (void)WaveOutline(*wave, plot, 128);
        (void)WaveCurve(*wave, plot, 128);
    }
    return 0;
}
