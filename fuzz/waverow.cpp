// WAVE files read into the trainer's lesson rows: samples of any width,
// scaled for drawing, the waveform columns and a stretch played again.
#include "FuzzSupport.h"
#include "WaveRow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto row = WaveRowFromBytes(fuzz::bytes(data, size));
    if (!row)
        return 0;
    NormaliseRow(*row);
    (void)WaveformColumns(row->samples);
    (void)SamplesPerColumn(qint64(row->samples.size()));
    const double end = row->msAt(qint64(row->samples.size()));
    (void)row->indexAt(end / 2);
    (void)RowStretchWav(*row, end / 4, end / 2);
    return 0;
}
