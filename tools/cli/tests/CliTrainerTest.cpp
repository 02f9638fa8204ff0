// The trainer's commands: scoring result lines, a recording's waveform and
// spectrogram, the lessons and a learner's statistics.
#include "TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

testsupport::ProgramRun cli(const QStringList& args)
{
    return testsupport::runProgram(QStringLiteral(ORVANTA_CLI), args);
}

// A 16-bit mono wave of the given samples (canonical header).
QByteArray wave(const std::vector<int16_t>& s)
{
    // The data size in bytes is two per 16-bit sample.
    const quint32 data = quint32(s.size() * 2);
    QByteArray w("RIFF");
    // Writes v little-endian, low byte first, as the RIFF header needs.
    const auto u32 = [&w](quint32 v) { for (int i = 0; i < 4; ++i) w += char((v >> (8 * i)) & 0xff); };
    const auto u16 = [&w](quint16 v) { w += char(v & 0xff); w += char(v >> 8); };
    // The RIFF size counts everything after this field: 36 header bytes plus the data.
    u32(36 + data);
    w += "WAVEfmt ";
    // The fmt chunk is 16 bytes: PCM (1), one channel, 16000 Hz, 32000 bytes per second, 2-byte
    // blocks and 16 bits.
    u32(16); u16(1); u16(1); u32(16000); u32(32000); u16(2); u16(16);
    w += "data";
    u32(data);
    w += QByteArray(reinterpret_cast<const char*>(s.data()), qsizetype(data));
    return w;
}

} // namespace

TEST(CliTrainer, ScoreReadsResultLinesFromStandardInput)
{
    // Each input line holds an index, a word, start, end and a score. The first case is accepted
    // with 75, the mean of 90 and 60 for GOOD and MORNING. A CRLF input whose only word scores
    // 0.0, and empty input, are both rejected with 0.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1\t<s>\t0\t200\t0.0\n2\tGOOD\t200\t500\t90.0\n3\tMORNING\t500\t800\t60.0\n4\t</s>\t800\t900\t0.0\n",
         "accepted\t75\n"},
        {"1\t<s>\t0\t100\t0.0\r\n2\tP__GV_GBGE_\t100\t900\t0.0\r\n3\t</s>\t900\t1000\t0.0\r\n", "rejected\t0\n"},
        {"", "rejected\t0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        QProcess p;
        p.start(QStringLiteral(ORVANTA_CLI), {"trainer-score"});
        ASSERT_TRUE(p.waitForStarted());
        p.write(c.in);
        // Closing standard input lets the program reach the end of its lines and finish.
        p.closeWriteChannel();
        // Waits up to 20 seconds for the process to exit.
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_EQ(p.readAllStandardOutput(), QByteArray(c.out));
    }
}

TEST(CliTrainer, WaveAndSpectrogramOfARecording)
{
    QTemporaryDir tmp;
    // 1601 samples, silent except for the first two.
    std::vector<int16_t> s(1601, 0);
    s[0] = 1000;
    s[1] = -4000;
    testsupport::writeAll(tmp.filePath("a.wav"), wave(s));
    const auto w = cli({"trainer-wave", tmp.filePath("a.wav")});
    ASSERT_EQ(w.exitCode, 0) << w.err.toStdString();
    const QStringList columns = w.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(columns.size(), 800);
    // Column 0 takes the two nonzero samples, positive then negative, and the next column is
    // already silent.
    EXPECT_EQ(columns[0], "12\t-48");
    EXPECT_EQ(columns[1], "0\t0");

    const auto sp = cli({"trainer-spectrogram", tmp.filePath("a.wav")});
    ASSERT_EQ(sp.exitCode, 0) << sp.err.toStdString();
    const QStringList rows = sp.out.split(u'\n', Qt::SkipEmptyParts);
    // 128 rows of 800 values each, matching the wave's column count; a cell inside the silent
    // stretch reads 100.
    ASSERT_EQ(rows.size(), 128);
    EXPECT_EQ(rows[0].split(u'\t').size(), 800);
    EXPECT_EQ(rows[100].split(u'\t')[500], "100");

    for (const QString& command : {QStringLiteral("trainer-wave"), QStringLiteral("trainer-spectrogram")}) {
        const auto missing = cli({command, tmp.filePath("none.wav")});
        EXPECT_EQ(missing.exitCode, 1);
        EXPECT_TRUE(missing.err.contains("none.wav"));
        // A file that is not a wave is refused, as is one that does not exist.
        testsupport::writeAll(tmp.filePath("bad.wav"), "not a wave");
        EXPECT_EQ(cli({command, tmp.filePath("bad.wav")}).exitCode, 1);
    }
}

TEST(CliTrainer, LessonsAndALearnersStatistics)
{
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath("Lekcje");
    QDir(tmp.path()).mkpath("Users");
    // Lekcje.txt lists each lesson as name=file. l1 has two sentence lines and l2 has one, which
    // the listing counts.
    testsupport::writeAll(tmp.filePath("Lekcje/Lekcje.txt"), "Powitania=l1.txt\r\nRodzina=l2.txt\r\n");
    testsupport::writeAll(tmp.filePath("Lekcje/l1.txt"), "Hello.=Cze\x9c\xe6.=HELLO=h.wav\r\nBye.=Pa.=BYE=b.wav\r\n");
    testsupport::writeAll(tmp.filePath("Lekcje/l2.txt"), "Mum.=Mama.=MUM=m.wav\r\n");
    // Statystyka.xml_ is present before the first stats call, which must create
    // Users/4_t_stat.xml.
    testsupport::writeAll(tmp.filePath("Lekcje/Statystyka.xml_"), "<?xml version=\"1.0\"?><statystyka/>");

    const auto lessons = cli({"trainer-lessons", "--app-dir", tmp.path()});
    EXPECT_EQ(lessons.exitCode, 0);
    EXPECT_EQ(lessons.out, "1\tPowitania\tl1.txt\t2\n2\tRodzina\tl2.txt\t1\n");

    const auto first = cli({"trainer-stats", "--app-dir", tmp.path(), "--user", "4"});
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    // Untouched lessons show score 0, no date and one 0 per sentence, comma-separated.
    EXPECT_EQ(first.out, "1\t0\t-\t0,0\n2\t0\t-\t0\n");
    EXPECT_TRUE(QFile::exists(tmp.filePath("Users/4_t_stat.xml")));

    // Stores score 45 for lesson 1, with sentence scores 80 and 10, stamped with today's date.
    const auto rec = cli({"trainer-stats", "--app-dir", tmp.path(), "--user", "4", "--record", "1=45:80,10"});
    EXPECT_EQ(rec.exitCode, 0) << rec.err.toStdString();
    const QString today = QDate::currentDate().toString("dd.MM.yyyy");
    EXPECT_EQ(rec.out, "1\t45\t" + today + "\t80,10\n2\t0\t-\t0\n");
    // A plain read afterwards returns the same lines, so the record was saved.
    EXPECT_EQ(cli({"trainer-stats", "--app-dir", tmp.path(), "--user", "4"}).out, rec.out);

    // Refused records: an unknown lesson, a score above 100, a non-number, three sentence scores
    // for two sentences, a non-number among them, and no "=" at all.
    for (const char* bad : {"3=10:", "1=101:", "1=x", "1=50:1,2,3", "1=50:7,abc", "nothing"}) {
        SCOPED_TRACE(bad);
        const auto r = cli({"trainer-stats", "--app-dir", tmp.path(), "--user", "4", "--record", bad});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_FALSE(r.err.isEmpty());
    }
    // A non-numeric user is refused.
    EXPECT_EQ(cli({"trainer-stats", "--app-dir", tmp.path(), "--user", "x"}).exitCode, 1);

    // Once a listed lesson file is gone, the listing fails and names it.
    QFile::remove(tmp.filePath("Lekcje/l2.txt"));
    const auto missing = cli({"trainer-lessons", "--app-dir", tmp.path()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("l2.txt"));
}

TEST(CliTrainer, EngineOptionsMustBeNumbers)
{
    QTemporaryDir dir;
    const QString list = dir.filePath("empty.list");
    // An empty list gives the batch nothing to score, so only option parsing is exercised.
    testsupport::writeAll(list, {});
    for (const QString& option : {"--noise-floor", "--gop-centre", "--silence-probability", "--lattice-weight"}) {
        SCOPED_TRACE(option.toStdString());
        const auto bad = cli({"trainer-batch", "--list", list, option, "loud"});
        EXPECT_EQ(bad.exitCode, 1);
        EXPECT_TRUE(bad.err.contains(option + " needs a number")) << bad.err.toStdString();
        EXPECT_TRUE(bad.out.isEmpty());
    }
    // Numeric values pass, including 0 and --gop-width.
    const auto good = cli({"trainer-batch", "--list", list, "--noise-floor", "0", "--gop-width", "0.4"});
    EXPECT_EQ(good.exitCode, 0) << good.err.toStdString();
    EXPECT_TRUE(good.out.isEmpty());
}
