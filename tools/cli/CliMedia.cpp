#include "Cli.h"

#include "SwfHeader.h"
#include "WaveColumns.h"

// orvanta-cli wave-columns FILE [--width 600]
//
// The speech analyzer's reduction of a wave file for a picture WIDTH columns
// wide: "column<TAB>i<TAB>max<TAB>min" for columns 1 … WIDTH − 1, then
// "average<TAB>g<TAB>x<TAB>max<TAB>min" for each point of the averaged curve
// (x as drawn with no offset: 1 + 15(g − 1)). Levels are 0 … 255.
int CliWaveColumns(const CliArgs& args, CliIo& io)
{
    if (args.positional.size() != 1)
        return CliFail(io, QStringLiteral("one wave file is needed"));
    int width = 600;
    if (args.has(QStringLiteral("width"))) {
        const std::optional<int> w = CliIntOption(args, QStringLiteral("width"), io);
        if (!w)
            return 1;
        width = *w;
    }
    const Expected<WaveColumns> wave = ReduceWaveFile(args.positional.first(), width);
    if (!wave)
        return CliFail(io, wave.failure());
    for (size_t i = 0; i < wave->columns.size(); ++i)
        io.out << "column\t" << i + 1 << '\t' << wave->columns[i].max << '\t' << wave->columns[i].min << '\n';
    for (size_t g = 0; g < wave->averages.size(); ++g)
        io.out << "average\t" << g + 1 << '\t' << 1 + WaveAverageGroup * int(g) << '\t' << wave->averages[g].max
               << '\t' << wave->averages[g].min << '\n';
    return 0;
}

// orvanta-cli swf-info FILE
//
// The header of a Flash movie, one "name<TAB>value" line each: compression
// (none, zlib, lzma), version, length (bytes, uncompressed), width and height
// (pixels), frame-rate (frames a second), frames.
int CliSwfInfo(const CliArgs& args, CliIo& io)
{
    if (args.positional.size() != 1)
        return CliFail(io, QStringLiteral("one Flash movie is needed"));
    const Expected<SwfHeader> h = ReadSwfHeaderFile(args.positional.first());
    if (!h)
        return CliFail(io, h.failure());
    io.out << "compression\t" << h->compressionName() << '\n'
           << "version\t" << h->version << '\n'
           << "length\t" << h->length << '\n'
           << "width\t" << h->widthPx() << '\n'
           << "height\t" << h->heightPx() << '\n'
           << "frame-rate\t" << QString::number(h->frameRate(), 'g', 6) << '\n'
           << "frames\t" << h->frameCount << '\n';
    return 0;
}
