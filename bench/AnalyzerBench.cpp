// The speech analyzer's two pictures for a 10-second recording: each file
// (the model and the learner's recording, 16-bit stereo at 44 100 samples a
// second as the recorder writes them, 1.7 MB each) reduced to 599 columns and
// drawn with its averaged curve, against the floor of reading the two files
// into memory. After the run the ratios to the floor are printed.

#include "WavPcm.h"
#include "WaveColumns.h"
#include "WavePicture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A spoken-like recording: bursts of a tone with silence between.
QString recording(const QString& name, double hz)
{
    const QString path = folder().path() + u'/' + name;
    if (QFile::exists(path))
        return path;
    WavPcm pcm;
    pcm.sampleRate = 44100;
    pcm.channels = 2;
    const int frames = 10 * pcm.sampleRate;
    pcm.samples.resize(frames * 4);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / pcm.sampleRate;
        const double envelope = std::max(0.0, std::sin(2 * M_PI * 0.7 * t));
        const auto v = qint16(12000 * envelope * std::sin(2 * M_PI * hz * t));
        qToLittleEndian<qint16>(v, pcm.samples.data() + 4 * i);
        qToLittleEndian<qint16>(v, pcm.samples.data() + 4 * i + 2);
    }
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(pcm.toWav());
    return path;
}

const QString& model()
{
    static const QString p = recording(QStringLiteral("model.wav"), 220);
    return p;
}

const QString& learner()
{
    static const QString p = recording(QStringLiteral("analiz_tmp.wav"), 180);
    return p;
}

void BM_AnalyzerPictures(benchmark::State& state)
{
    WavePlot plot;
    plot.curve = true;
    QImage picture(600, 128, QImage::Format_RGB32);
    for (auto _ : state) {
        for (const QString* path : {&model(), &learner()}) {
            const Expected<WaveColumns> wave = ReduceWaveFile(*path, plot.columns);
            if (!wave) {
                state.SkipWithError("the recording was refused");
                return;
            }
            DrawWavePicture(picture, &*wave, plot);
        }
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void BM_AnalyzerPicturesFloor(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString* path : {&model(), &learner()}) {
            QFile f(*path);
            if (!f.open(QIODevice::ReadOnly)) {
                state.SkipWithError("cannot read the recording");
                return;
            }
            const QByteArray bytes = f.readAll();
            benchmark::DoNotOptimize(bytes.constData());
        }
    }
}

BENCHMARK(BM_AnalyzerPictures)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_AnalyzerPicturesFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication::setAttribute(Qt::AA_Use96Dpi);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter({{"two pictures", "BM_AnalyzerPictures", ""}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
