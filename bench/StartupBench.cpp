// Start-up speed: the program started on a virtual (offscreen) screen until
// its login window has been shown, on a copy of the mode-1 sample course and
// on a generated course of 3 000 exercise files (the sample's files copied
// under new names), warm (files in the page cache) and cold (page cache
// dropped first; needs root, skipped otherwise). Beside each figure the scan
// floor of the same run: reading and parsing every exercise file of that
// installation with pugixml alone, the least any start-up that reads the
// course must do. Reported: wall ms per start, floor ms, and the ratio.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

constexpr int kLargeFiles = 3000;

bool run(const QString& program, const QStringList& args)
{
    return QProcess::execute(program, args) == 0;
}

// A copy of SAMPLE_DIR/selko made of links, with an empty Users folder, the
// media root beside it and a link to the program; with `files` above the
// sample's own, that many exercise files are added to Dane.
struct Course {
    QTemporaryDir tmp;
    QString dir;
    explicit Course(int files)
    {
        const QString sample = QStringLiteral(SAMPLE_DIR);
        dir = tmp.path() + QStringLiteral("/selko");
        if (!run(QStringLiteral("cp"), {QStringLiteral("-as"), sample + QStringLiteral("/selko"), dir}))
            std::abort();
        QDir(dir + QStringLiteral("/Users")).removeRecursively();
        QDir(dir).mkdir(QStringLiteral("Users"));
        QFile::remove(dir + QStringLiteral("/orvanta"));
        QFile::link(QStringLiteral(PROGRAM), dir + QStringLiteral("/orvanta"));
        QFile::link(sample + QStringLiteral("/media"), tmp.path() + QStringLiteral("/media"));
        QFile screen(tmp.path() + QStringLiteral("/screen.json")); // offscreen, 1024 x 768
        if (!screen.open(QIODevice::WriteOnly))
            std::abort();
        screen.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":1024,"height":768,"logicalDpi":96}]})");
        const QStringList own = QDir(sample + QStringLiteral("/selko/Dane")).entryList({QStringLiteral("*.xml")});
        const QString dane = dir + QStringLiteral("/Dane/");
        for (int i = own.size(); i < files; ++i) {
            const QString& from = own[i % own.size()];
            const QString to = from.chopped(4) + QStringLiteral("_g%1.xml").arg(i, 4, 10, QLatin1Char('0'));
            if (!QFile::copy(sample + QStringLiteral("/selko/Dane/") + from, dane + to))
                std::abort();
        }
    }
    int exerciseFiles() const
    {
        return QDir(dir + QStringLiteral("/Dane")).entryList({QStringLiteral("*.xml")}).size();
    }
};

Course& course(int which)
{
    static std::unique_ptr<Course> sample, large;
    std::unique_ptr<Course>& c = which == 0 ? sample : large;
    if (!c)
        c = std::make_unique<Course>(which == 0 ? 0 : kLargeFiles);
    return *c;
}

bool dropCaches()
{
    ::sync();
    QFile f(QStringLiteral("/proc/sys/vm/drop_caches"));
    return f.open(QIODevice::WriteOnly) && f.write("3\n") == 2;
}

double startMs(const Course& c)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + c.tmp.path() + QStringLiteral("/screen.json"));
    env.insert(QStringLiteral("ORVANTA_EXIT_AT_LOGIN"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), c.tmp.path());
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QStringLiteral("/"));
    QElapsedTimer t;
    t.start();
    p.start(c.dir + QStringLiteral("/orvanta"), {});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        std::abort();
    return t.nsecsElapsed() / 1e6;
}

double scanFloorMs(const Course& c)
{
    QElapsedTimer t;
    t.start();
    QDirIterator it(c.dir + QStringLiteral("/Dane"), {QStringLiteral("*.xml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            std::abort();
        const QByteArray bytes = f.readAll();
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(bytes.constData(), size_t(bytes.size())));
    }
    return t.nsecsElapsed() / 1e6;
}

// range(0): 0 the sample, 1 the 3 000-file course; range(1): 1 cold.
void BM_StartToLogin(benchmark::State& state)
{
    Course& c = course(int(state.range(0)));
    const bool cold = state.range(1) != 0;
    if (cold && !dropCaches()) {
        state.SkipWithError("cold start needs root (drop_caches)");
        return;
    }
    startMs(c); // the first start after laying out the copy is not counted
    double total = 0, floor = 0;
    for (auto _ : state) {
        if (cold)
            dropCaches();
        const double ms = startMs(c);
        state.SetIterationTime(ms / 1000);
        total += ms;
        if (cold)
            dropCaches();
        floor += scanFloorMs(c);
    }
    const double n = double(state.iterations());
    state.counters["files"] = c.exerciseFiles();
    state.counters["start_ms"] = total / n;
    state.counters["scan_floor_ms"] = floor / n;
    state.counters["x_floor"] = total / floor;
}

} // namespace

BENCHMARK(BM_StartToLogin)
    ->ArgNames({"large", "cold"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
