// Speed of the course core on a large generated course, each figure beside a
// floor measured in the same run:
//   folder scan         vs reading and parsing the same files with pugixml alone
//   results at login    vs reading and parsing the results file alone
//   one RecordResult    vs reading, parsing and saving the results file alone
// The course: 20 groups of 100 files in Dane (packages, dialogue and sentence
// containers, plain exercises) and 1 000 package element files in
// Dane\Paczki, 3 000 exercise files in all; the results file holds an entry
// for every node. After the run the ratios to the floors are printed.

#include "Course.h"
#include "Definitions.h"
#include "ProgramMode.h"
#include "ResultsStore.h"
#include "UserFiles.h"
#include "Utf16Text.h"
#include "XmlFile.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>

namespace {

// The generated course's shape: 20 groups of 100 Dane files give 2 000 files. The first 5 files of
// each group are packages with 10 element files each in Dane/Paczki (20 × 5 × 10 = 1 000), so
// there are 3 000 in all. The next 10 are dialogue containers, the next 5 are sentence containers
// and the remaining 80 are plain exercises. User is the number whose results file is generated and
// read.
constexpr int Groups = 20;
constexpr int FilesPerGroup = 100;
constexpr int PackagesPerGroup = 5;
constexpr int ElementsPerPackage = 10;
constexpr int DialoguesPerGroup = 10;
constexpr int SentencesPerGroup = 5;
constexpr int User = 1;

// Aborts the whole run when the file cannot be opened for writing.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(bytes);
}

// Each .arg call replaces the lowest-numbered placeholder still left, so the order of the calls,
// not the order of the parameters, decides the mapping: title→%1, grupa→%2, poziom→%3, typ→%4,
// then extra and body fill %5 (inside config) and %6 (the body). The title appears three times,
// once per nazwa id 0–2.
QString envelope(int grupa, int typ, int poziom, const QString& title, const QString& extra, const QString& body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<cwiczenie>\r\n<config>\r\n<id>1</id>\r\n"
                          "<multimedia>nagranie.wav</multimedia>\r\n<nazwa id=\"0\">%1</nazwa>\r\n"
                          "<nazwa id=\"1\">%1 (en)</nazwa>\r\n<nazwa id=\"2\">%1 (de)</nazwa>\r\n<grupa>%2</grupa>\r\n"
                          "<poziom>%3</poziom>\r\n<typ_cw>%4</typ_cw>\r\n%5</config>\r\n<body>%6</body>\r\n</cwiczenie>\r\n")
        .arg(title)
        .arg(grupa)
        .arg(poziom)
        .arg(typ)
        .arg(extra, body);
}

// A body of a typical size: an instruction in three languages and a dozen questions.
QString typicalBody(int n)
{
    // The exercise number n goes into every question's text and media name, so no two generated
    // files have the same body.
    QString b = QStringLiteral("<polecenie id=\"0\">Wybierz poprawną odpowiedź.</polecenie>"
                               "<polecenie id=\"1\">Choose the right answer.</polecenie>"
                               "<polecenie id=\"2\">Wähle die richtige Antwort.</polecenie>");
    for (int q = 0; q < 12; ++q)
        b += QStringLiteral("\r\n<pytanie id=\"%1\"><tresc>Question %2 of exercise %3: where does the train leave "
                            "from?</tresc><odp ok=\"1\">platform one</odp><odp>platform two</odp><odp>the bus "
                            "stop</odp><media>z_%3_%2.mp3</media></pytanie>")
                 .arg(q)
                 .arg(q + 1)
                 .arg(n);
    return b;
}

// Built once by its constructor; scannedPaths feeds the folder-scan floor, and resultsPath feeds
// the login-read and record-result floors.
struct LargeCourse {
    QTemporaryDir tmp;
    QString appDir;
    QStringList scannedPaths; // the Dane files the scan reads, in its order
    QString resultsPath;

    LargeCourse()
    {
        // ORVANTA_BENCH_DIR keeps the generated course there for a look afterwards.
        const QString keep = qEnvironmentVariable("ORVANTA_BENCH_DIR");
        // With ORVANTA_BENCH_DIR set, the course is written there and left in place, while tmp
        // goes unused.
        appDir = keep.isEmpty() ? tmp.path() : QDir(keep).absolutePath();
        QDir().mkpath(appDir + "/Config");
        QDir().mkpath(appDir + "/Dane/Paczki");
        QDir().mkpath(appDir + "/Users");

        // Group ids 1 to 20 match the grupa values written into the exercise files, and the same
        // list fills both group sets, id 1 and id 2.
        QString groups;
        for (int g = 1; g <= Groups; ++g)
            groups += QStringLiteral("<grupa id=\"%1\"><tlumaczenie id=\"0\">Grupa %1</tlumaczenie>"
                                     "<tlumaczenie id=\"1\">Group %1</tlumaczenie></grupa>")
                          .arg(g);
        QString hints;
        for (int h = 1; h <= 200; ++h)
            hints += QStringLiteral("<hint id=\"%1\"><tlumaczenie id=\"0\">Tekst %1</tlumaczenie>"
                                    "<tlumaczenie id=\"1\">Text %1</tlumaczenie></hint>")
                         .arg(h);
        writeFile(appDir + "/Config/definitions.xml",
                  QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><definitions><languages>"
                                 "<lang id=\"0\" trans=\"0\">Polski</lang><lang id=\"1\" trans=\"1\">English</lang>"
                                 "</languages><hinty>%1</hinty><groups id=\"1\">%2</groups><groups id=\"2\">%2</groups>"
                                 "</definitions>")
                      .arg(hints, groups)
                      .toUtf8());

        // n numbers the Dane files across all groups, from 0 to 1 999, and is passed to
        // typicalBody.
        int n = 0;
        for (int g = 1; g <= Groups; ++g) {
            for (int i = 0; i < FilesPerGroup; ++i, ++n) {
                QString name;
                QByteArray bytes;
                // The index i inside a group picks the kind: [0,5) package, [5,15) dialogue
                // container, [15,20) sentence container, [20,100) plain exercise.
                if (i < PackagesPerGroup) {
                    // The group is padded to 2 digits and the index to 3, e.g. g=3, i=7 gives
                    // pc_03_007.xml. The element names below are not padded, giving pc_3_7_0.xml
                    // and so on.
                    name = QStringLiteral("pc_%1_%2.xml").arg(g, 2, 10, QChar('0')).arg(i, 3, 10, QChar('0'));
                    QString items;
                    for (int e = 0; e < ElementsPerPackage; ++e) {
                        const QString plik = QStringLiteral("pc_%1_%2_%3.xml").arg(g).arg(i).arg(e);
                        items += QStringLiteral("<element_paczki id=\"%1\"><nazwa id=\"0\">Element %1</nazwa>"
                                                "<nazwa id=\"1\">Item %1</nazwa><poziom>1</poziom><typ_cw>3</typ_cw>"
                                                "<plik>%2</plik></element_paczki>\r\n")
                                     .arg(e)
                                     .arg(plik);
                        writeFile(appDir + "/Dane/Paczki/" + plik,
                                  envelope(g, 3, 1, QStringLiteral("Element %1").arg(e), {}, typicalBody(n)).toUtf8());
                    }
                    bytes = envelope(g, 100, 1, QStringLiteral("Paczka %1").arg(i),
                                     "<param1>1</param1><param2>0</param2>",
                                     "<znaczniki_nagrania>1;2;3</znaczniki_nagrania>\r\n" + items)
                                .toUtf8();
                } else if (i < PackagesPerGroup + DialoguesPerGroup) {
                    name = QStringLiteral("dial_%1_%2.xml").arg(g, 2, 10, QChar('0')).arg(i, 3, 10, QChar('0'));
                    bytes = envelope(g, 100, 2, QStringLiteral("Dialog %1").arg(i), "<param1>2</param1><param2>31</param2>",
                                     typicalBody(n))
                                .toUtf8();
                } else if (i < PackagesPerGroup + DialoguesPerGroup + SentencesPerGroup) {
                    name = QStringLiteral("zda_%1_%2.xml").arg(g, 2, 10, QChar('0')).arg(i, 3, 10, QChar('0'));
                    bytes = envelope(g, 100, 2, QStringLiteral("Zdania %1").arg(i), "<param1>3</param1><param2>7</param2>",
                                     typicalBody(n))
                                .toUtf8();
                } else {
                    name = QStringLiteral("odk_%1_%2.xml").arg(g, 2, 10, QChar('0')).arg(i, 3, 10, QChar('0'));
                    // The level cycles through 1..3 by i % 3; for example, i=20 gives 1 + 2 = 3
                    // and i=21 gives 1.
                    bytes = envelope(g, 52, 1 + i % 3, QStringLiteral("Ćwiczenie %1").arg(n), {}, typicalBody(n)).toUtf8();
                }
                writeFile(appDir + "/Dane/" + name, bytes);
            }
        }
        // The names come from the program's own listing, so the scan floor parses exactly the
        // files the scan reads, in the same order.
        for (const QString& name : ListExerciseFiles(appDir))
            scannedPaths.append(appDir + "/Dane/" + name);

        // A results file with an entry for every node, grouped by file name as
        // the program writes them.
        Installation inst = installation();
        // The course is loaded through the real code so that every results entry matches an actual
        // node; the run aborts if the scan fails.
        Course course;
        if (ReloadCourse(inst, course).scanFailure)
            std::abort();
        std::map<QString, QString> byName;
        QStringList order;
        // order keeps each file name at its first appearance in flatList, so the plik blocks
        // follow node order while byName gathers each file's dane entries. Progress is FlatIndex %
        // 101, which stays within 0..100; index 205, for example, gives 3.
        for (const TElement* e : course.flatList) {
            if (!byName.count(e->FileName))
                order.append(e->FileName);
            byName[e->FileName] += QStringLiteral("<dane id=\"%1\"><data>01-03-2024</data><postep>%2</postep>"
                                                  "<czas>00:00:00</czas><datapowtorka>2024-03-04=1</datapowtorka>"
                                                  "<posteppowtorka>%2</posteppowtorka></dane>")
                                       .arg(e->Kind)
                                       .arg(e->FlatIndex % 101);
        }
        QString xml = QStringLiteral("<?xml version=\"1.0\"?><cwiczenia>");
        for (const QString& name : order)
            xml += QStringLiteral("<plik nazwa=\"%1\">%2</plik>").arg(name, byName[name]);
        xml += QStringLiteral("</cwiczenia>");
        resultsPath = UserFilePath(inst, User, "_stat.xml");
        // The results file is written as UTF-16LE with a BOM, unlike the UTF-8 exercise files.
        writeFile(resultsPath, encodeUtf16LeWithBom(xml));
        std::fprintf(stderr, "generated course: %d Dane files, %d nodes, results file %lld bytes\n",
                     int(scannedPaths.size()), int(course.flatList.size()), QFileInfo(resultsPath).size());
    }

    Installation installation() const
    {
        Installation inst;
        inst.appDir = appDir;
        inst.programMode = 1;
        return inst;
    }
};

// A function-local static: the course is generated on the first call only and shared by every
// benchmark.
LargeCourse& largeCourse()
{
    static LargeCourse c;
    return c;
}

// The generated course built and its results read, as after a login.
struct LoggedIn {
    // The members are declared in this order so that inst is set before store is built from it;
    // the fixed clock keeps date-dependent results the same from run to run.
    Installation inst;
    Course course;
    FixedClock clock{QDate(2024, 3, 10)};
    ResultsStore store{inst, User, clock};

    LoggedIn() : inst(largeCourse().installation())
    {
        if (ReloadCourse(inst, course).scanFailure || store.ReadAllResults(course.flatList).message)
            std::abort();
    }
};

// Reads the whole file and parses it with pugixml; encoding_auto lets the same helper take both
// the UTF-8 exercises and the UTF-16LE results file. Aborts on a read or parse failure.
std::shared_ptr<pugi::xml_document> parseFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray bytes = f.readAll();
    auto doc = std::make_shared<pugi::xml_document>();
    if (!doc->load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_auto))
        std::abort();
    return doc;
}

void BM_FolderScan(benchmark::State& state)
{
    LargeCourse& c = largeCourse();
    Installation inst = c.installation();
    for (auto _ : state) {
        // The definitions are loaded into a fresh tree with timing paused, so only the folder scan
        // is counted; a new tree each iteration keeps one scan from building on another.
        state.PauseTiming();
        TDrzewo tree;
        if (!LoadDefinitions(inst, tree).ok())
            std::abort();
        state.ResumeTiming();
        if (!ScanExerciseFolder(inst, tree).ok())
            std::abort();
        benchmark::DoNotOptimize(tree.nodeCount());
    }
}

void BM_FolderScanFloor(benchmark::State& state)
{
    LargeCourse& c = largeCourse();
    for (auto _ : state)
        for (const QString& p : c.scannedPaths)
            benchmark::DoNotOptimize(parseFile(p));
}

void BM_LoginRead(benchmark::State& state)
{
    // The course and the first results read happen outside the loop; each iteration reads the
    // results again into the same node list.
    LoggedIn l;
    for (auto _ : state) {
        const ResultsReadOutcome r = l.store.ReadAllResults(l.course.flatList);
        if (r.message)
            std::abort();
    }
}

void BM_LoginReadFloor(benchmark::State& state)
{
    LargeCourse& c = largeCourse();
    for (auto _ : state)
        benchmark::DoNotOptimize(parseFile(c.resultsPath));
}

void BM_RecordResult(benchmark::State& state)
{
    LoggedIn l;
    // A package element: group, package, element (three levels below the root).
    TElement* node = nullptr;
    // The loop keeps the last match in flatList order: a package element at depth 2 in group 10.
    for (TElement* n : l.course.flatList)
        if (n->IsPackageItem && n->Depth == 2 && n->GroupId == Groups / 2)
            node = n;
    if (!node)
        std::abort();
    TNawigacjaDrzewa nav(l.course.tree);
    nav.SetCurrent(node);
    for (auto _ : state) {
        // Set anew before every call, so each iteration records from the same pending state.
        nav.ResultPending = true;
        ResultSources w{true, 0, 50, false, 0};
        if (!l.store.RecordResult(nav, w, ReviewSettings{}).ok())
            std::abort();
    }
}

void BM_RecordResultFloor(benchmark::State& state)
{
    LargeCourse& c = largeCourse();
    for (auto _ : state) {
        // The floor parses the results file and saves it back to the same path on every iteration.
        auto doc = parseFile(c.resultsPath);
        if (!SaveXmlFile(*doc, c.resultsPath).ok())
            std::abort();
    }
}

// The scans get at least 2 s of measuring each, the results benchmarks at least 1 s.
BENCHMARK(BM_FolderScan)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FolderScanFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoginRead)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LoginReadFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_RecordResult)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_RecordResultFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Generating the course here prints its sizes before any benchmark runs and keeps the
    // generation out of the benchmark functions.
    largeCourse();
    // Each figure is printed beside the benchmark of the same name plus "Floor", followed by its
    // goal text.
    RatioReporter reporter({{"folder scan", "BM_FolderScan", "within 1.5x of the floor"},
                            {"login read", "BM_LoginRead", "under 30 ms"},
                            {"one recording", "BM_RecordResult", "under 30 ms"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
