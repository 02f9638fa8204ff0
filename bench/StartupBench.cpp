// Start-up speed: the program started on a virtual (offscreen) screen until
// its login window has been shown, on a copy of the mode-1 sample course and
// on a generated course of 3 000 exercise files (the sample's files copied
// under new names), warm (files in the page cache) and cold (page cache
// dropped first; needs root, skipped otherwise). Beside each figure two
// floors measured in the same run, under the same conditions:
//   qt_floor    a bare Qt widget program (startup_floor) started the same way
//               until its one window has been drawn: what any window costs;
//   scan_floor  reading (plain system calls) and parsing (pugixml) every
//               exercise file of that installation: what any start-up that
//               reads the course must do.
// Reported: the median wall ms per start, each floor and the ratios, and the
// median CPU ms of the program and of the Qt floor (all threads).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kLargeFiles = 3000;
constexpr int kFilesPerGroup = 75;

bool run(const QString& program, const QStringList& args)
{
    return QProcess::execute(program, args) == 0;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
}

// A copy of SAMPLE_DIR/selko made of links, with an empty Users folder, the
// media root beside it and a link to the program. With `files` above the
// sample's own, that many exercise files are added to Dane: the sample's files
// in turn, copied under new names (each keeps the name's course fragment, so
// the program mode stays 1), placed in new groups of at most kFilesPerGroup
// (a group node holds at most 100 children), which a copy of the definitions
// file adds after the sample's own groups. Deterministic: the same course for
// the same sample.
struct Course {
    QTemporaryDir tmp;
    QString root; // holds the installation, the media root and the screen
    QString dir;  // the installation
    Course(int files, const QString& keepAs)
    {
        const QString sample = QStringLiteral(SAMPLE_DIR);
        // ORVANTA_BENCH_DIR keeps the courses there (`sample`, `large`) to be
        // started or profiled by hand afterwards.
        const QString keep = qEnvironmentVariable("ORVANTA_BENCH_DIR");
        root = keep.isEmpty() ? tmp.path() : QDir(keep).absoluteFilePath(keepAs);
        if (!keep.isEmpty()) {
            QDir(root).removeRecursively();
            QDir().mkpath(root);
        }
        dir = root + QStringLiteral("/selko");
        if (!run(QStringLiteral("cp"), {QStringLiteral("-as"), sample + QStringLiteral("/selko"), dir}))
            std::abort();
        QDir(dir + QStringLiteral("/Users")).removeRecursively();
        QDir(dir).mkdir(QStringLiteral("Users"));
        QFile::remove(dir + QStringLiteral("/orvanta"));
        QFile::link(QStringLiteral(PROGRAM), dir + QStringLiteral("/orvanta"));
        QFile::link(sample + QStringLiteral("/media"), root + QStringLiteral("/media"));
        writeFile(root + QStringLiteral("/screen.json"), // offscreen, 1024 x 768
                  R"({"screens":[{"name":"s","x":0,"y":0,"width":1024,"height":768,"logicalDpi":96}]})");
        const QStringList own = QDir(sample + QStringLiteral("/selko/Dane")).entryList({QStringLiteral("*.xml")});
        const int added = files - int(own.size());
        if (added <= 0)
            return;
        const int firstGroup = addGroups(sample, (added + kFilesPerGroup - 1) / kFilesPerGroup);
        static const QRegularExpression grupa(QStringLiteral("<grupa>\\s*\\d+\\s*</grupa>"));
        QStringList bodies;
        for (const QString& name : own)
            bodies.append(QString::fromUtf8(readFile(sample + QStringLiteral("/selko/Dane/") + name)));
        for (int i = 0; i < added; ++i) {
            const int k = i % int(own.size());
            QString xml = bodies[k];
            const QRegularExpressionMatch m = grupa.match(xml);
            if (!m.hasMatch())
                std::abort();
            xml.replace(m.capturedStart(), m.capturedLength(),
                        QStringLiteral("<grupa>%1</grupa>").arg(firstGroup + i / kFilesPerGroup));
            const QString to = own[k].chopped(4) + QStringLiteral("_g%1.xml").arg(i, 4, 10, QLatin1Char('0'));
            writeFile(dir + QStringLiteral("/Dane/") + to, xml.toUtf8());
        }
    }
    int exerciseFiles() const
    {
        return QDir(dir + QStringLiteral("/Dane")).entryList({QStringLiteral("*.xml")}).size();
    }

private:
    // Replaces the linked definitions file by a copy whose first group set
    // (the one program mode 1 reads) ends with `count` more groups; returns
    // the first new group id.
    int addGroups(const QString& sample, int count)
    {
        const QString path = dir + QStringLiteral("/Config/definitions.xml");
        QString xml = QString::fromUtf8(readFile(sample + QStringLiteral("/selko/Config/definitions.xml")));
        const qsizetype end = xml.indexOf(QStringLiteral("</groups>"));
        if (end < 0)
            std::abort();
        int first = 1;
        static const QRegularExpression id(QStringLiteral("<grupa id=\"(\\d+)\""));
        for (auto it = id.globalMatch(xml); it.hasNext();)
            first = std::max(first, it.next().captured(1).toInt() + 1);
        QString groups;
        for (int g = first; g < first + count; ++g)
            groups += QStringLiteral("<grupa id=\"%1\"><tlumaczenie id=\"0\">Zestaw %1</tlumaczenie>"
                                     "<tlumaczenie id=\"1\">Set %1</tlumaczenie></grupa>\n")
                          .arg(g);
        xml.insert(end, groups);
        QFile::remove(path);
        writeFile(path, xml.toUtf8());
        return first;
    }
};

Course& course(int which)
{
    static std::unique_ptr<Course> sample, large;
    std::unique_ptr<Course>& c = which == 0 ? sample : large;
    if (!c)
        c = which == 0 ? std::make_unique<Course>(0, QStringLiteral("sample"))
                       : std::make_unique<Course>(kLargeFiles, QStringLiteral("large"));
    return *c;
}

bool dropCaches()
{
    ::sync();
    QFile f(QStringLiteral("/proc/sys/vm/drop_caches"));
    return f.open(QIODevice::WriteOnly) && f.write("3\n") == 2;
}

// CPU ms (user and system) of this process's children that have ended.
double childrenCpuMs()
{
    rusage u{};
    ::getrusage(RUSAGE_CHILDREN, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Wall ms from starting the program to its end at the login window; below
// zero when it did not get there within 30 s (a message box waiting for an
// answer, say) or ended otherwise. `cpuMs`, when given, gets the CPU time the
// program used (all its threads).
double startMs(const Course& c, const QString& program, double* cpuMs = nullptr)
{
    const double cpuBefore = childrenCpuMs();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + c.root + QStringLiteral("/screen.json"));
    env.insert(QStringLiteral("ORVANTA_EXIT_AT_LOGIN"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), c.root);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QStringLiteral("/"));
    QElapsedTimer t;
    t.start();
    p.start(program, {});
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    const double wall = t.nsecsElapsed() / 1e6;
    if (cpuMs)
        *cpuMs = childrenCpuMs() - cpuBefore;
    return wall;
}

// Reading (plain system calls) and parsing every exercise file of `c`.
double scanFloorMs(const Course& c)
{
    QElapsedTimer t;
    t.start();
    QDirIterator it(c.dir + QStringLiteral("/Dane"), {QStringLiteral("*.xml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    std::vector<char> bytes;
    while (it.hasNext()) {
        const int fd = ::open(QFile::encodeName(it.next()).constData(), O_RDONLY | O_CLOEXEC);
        struct stat st;
        if (fd < 0 || ::fstat(fd, &st) != 0)
            std::abort();
        bytes.resize(size_t(st.st_size));
        if (::read(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
            std::abort();
        ::close(fd);
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(bytes.data(), bytes.size()));
    }
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// range(0): 0 the sample, 1 the 3 000-file course; range(1): 1 cold.
void BM_StartToLogin(benchmark::State& state)
{
    Course& c = course(int(state.range(0)));
    const QString program = c.dir + QStringLiteral("/orvanta");
    const QString floorProgram = QStringLiteral(FLOOR_PROGRAM);
    const bool cold = state.range(1) != 0;
    if (cold && !dropCaches()) {
        state.SkipWithError("cold start needs root (drop_caches)");
        return;
    }
    // The first starts after laying out the copy are not counted.
    if (startMs(c, program) < 0) {
        state.SkipWithError("the program did not reach its login window");
        return;
    }
    if (startMs(c, floorProgram) < 0) {
        state.SkipWithError("the floor program did not show its window");
        return;
    }
    std::vector<double> starts, cpus, qtFloors, qtFloorCpus, scanFloors;
    for (auto _ : state) {
        if (cold)
            dropCaches();
        double cpu = 0, floorCpu = 0;
        const double ms = startMs(c, program, &cpu);
        if (ms < 0) {
            state.SkipWithError("the program did not reach its login window");
            return;
        }
        state.SetIterationTime(ms / 1000);
        starts.push_back(ms);
        cpus.push_back(cpu);
        if (cold)
            dropCaches();
        qtFloors.push_back(startMs(c, floorProgram, &floorCpu));
        qtFloorCpus.push_back(floorCpu);
        if (cold)
            dropCaches();
        scanFloors.push_back(scanFloorMs(c));
    }
    const double start = median(starts), qtFloor = median(qtFloors), scanFloor = median(scanFloors);
    state.counters["files"] = c.exerciseFiles();
    state.counters["start_ms"] = start;
    state.counters["qt_floor_ms"] = qtFloor;
    state.counters["x_qt_floor"] = start / qtFloor;
    state.counters["scan_floor_ms"] = scanFloor;
    state.counters["x_scan_floor"] = start / scanFloor;
    // CPU time does not count waiting for the disk or for other programs on a busy machine.
    state.counters["cpu_ms"] = median(cpus);
    state.counters["qt_floor_cpu_ms"] = median(qtFloorCpus);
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
