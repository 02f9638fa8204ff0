/*
 * Tests dialogue exercises through the CLI. answers scores the words placed in a dialogue's gaps,
 * and dialogue prints what a seeded choice hides. SetUp writes one dialogue with marked gaps and
 * one whose gaps are left to a seed, and run inserts --app-dir right after the command word. The
 * seeded test loops over forty seeds, checking the spacing rules and that a seed repeats its
 * output.
 */
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

testsupport::ProgramRun cli(const QStringList& args)
{
    return testsupport::runProgram(QStringLiteral(ORVANTA_CLI), args);
}

// Numbers the lines from 1, alternates the speaker between 2 and 1, and gives each line its own
// sample name. modes is pasted before the lines.
QByteArray dialogue(const char* modes, QList<const char*> lines)
{
    QByteArray body;
    int n = 0;
    for (const char* t : lines) {
        ++n;
        body += QByteArray("<kwestia id=\"") + QByteArray::number(n) + "\" osoba=\"" + QByteArray::number(1 + n % 2)
                + "\" sampel=\"l" + QByteArray::number(n) + ".wav\" visible=\"1\"><tresc>" + t + "</tresc></kwestia>";
    }
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config><nazwa id=\"1\">D</nazwa>"
                      "<grupa>1</grupa><poziom>1</poziom><typ_cw>100</typ_cw><param1>2</param1><param2>31</param2>"
                      "</config><body>")
           + modes + body + "</body></cwiczenie>\n";
}

class CliDialogue : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(tmp.path()).mkpath("Dane"));
        testsupport::writeAll(tmp.filePath("Dane/luki.xml"),
                              dialogue("<tryb_znikania>1</tryb_znikania><tryb_znikania>1</tryb_znikania>",
                                       {"I &lt;like&gt; tea.", "You &lt;like&gt; &lt;coffee&gt; , Tom.", "No gaps."}));
        // Nine identical twelve-word lines under mode 3 give the spacing checks room.
        QList<const char*> nine;
        for (int i = 0; i < 9; ++i)
            nine << "one two three four five six seven eight nine ten eleven twelve";
        testsupport::writeAll(tmp.filePath("Dane/losowe.xml"),
                              dialogue("<tryb_znikania>3</tryb_znikania><tryb_znikania>3</tryb_znikania>", nine));
    }
    // args[0] must be the command, because --app-dir and the path go in right after it.
    testsupport::ProgramRun run(QStringList args)
    {
        args.insert(1, "--app-dir");
        args.insert(2, tmp.path());
        return cli(args);
    }
    QTemporaryDir tmp;
};

} // namespace

TEST_F(CliDialogue, AnswersCheckTheWordPlacedInEachGap)
{
    // The leading blank of " like" is dropped in the report, and 1 right of 3 gives 33.
    const auto r = run({"answers", "--file", "luki.xml", "--inputs", "like|coffee| like"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "like\tlike\tright\nlike\tcoffee\twrong\ncoffee\tlike\twrong\nscore\t33\t1 right, 2 wrong\n");

    const auto all = run({"answers", "--file", "luki.xml", "--inputs", "like|like|coffee"});
    EXPECT_EQ(all.out, "like\tlike\tright\nlike\tlike\tright\ncoffee\tcoffee\tright\nscore\t100\t3 right, 0 wrong\n");

    // A word without a tile left stays out of its gap.
    const auto none = run({"answers", "--file", "luki.xml", "--inputs", "tea|like"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "like\ttea\twrong\nlike\tlike\tright\ncoffee\t\twrong\nscore\t33\t1 right, 2 wrong\n");
    EXPECT_TRUE(none.err.contains("no tile left with \"tea\""));

    // answers refuses a dialogue in gap mode 3.
    const auto random = run({"answers", "--file", "losowe.xml", "--inputs", "x"});
    EXPECT_EQ(random.exitCode, 1);
    EXPECT_TRUE(random.err.contains("gap mode 3"));
}

TEST_F(CliDialogue, SeededChoicesFollowTheirRulesAndRepeat)
{
    for (int seed = 0; seed < 40; ++seed) {
        const QString s = QString::number(seed);
        // Mode kind 14 prints one line per hidden line, with its index first. Consecutive indexes
        // must differ by more than 1, so no two neighbouring lines are hidden.
        const auto hidden = run({"dialogue", "--file", "losowe.xml", "--mode-kind", "14", "--seed", s});
        ASSERT_EQ(hidden.exitCode, 0) << hidden.err.toStdString();
        const QStringList lines = hidden.out.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 3) << "nine lines hide three";
        QList<int> idx;
        for (const QString& l : lines)
            idx << l.section('\t', 0, 0).toInt();
        for (int i = 1; i < idx.size(); ++i)
            ASSERT_GT(idx[i] - idx[i - 1], 1) << hidden.out.toStdString();

        // Mode kind 18 prints two gaps per line, each with its word position first, and the two
        // positions must differ by more than 1.
        const auto gaps = run({"dialogue", "--file", "losowe.xml", "--mode-kind", "18", "--seed", s});
        ASSERT_EQ(gaps.exitCode, 0);
        const QStringList g = gaps.out.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(g.size(), 9 * 2) << "twelve words give two gaps a line";
        for (int i = 0; i < g.size(); i += 2)
            ASSERT_GT(g[i + 1].section('\t', 0, 0).toInt() - g[i].section('\t', 0, 0).toInt(), 1);
        // A second run with the same seed must repeat the output.
        EXPECT_EQ(run({"dialogue", "--file", "losowe.xml", "--mode-kind", "18", "--seed", s}).out, gaps.out);
    }
    // luki.xml has marked gaps, so the first field is the word's position in its line: like at 1
    // in both lines and coffee at 2.
    const auto fixed = run({"dialogue", "--file", "luki.xml", "--mode-kind", "18", "--seed", "5"});
    EXPECT_EQ(fixed.out, "1\tlike\n1\tlike\n2\tcoffee\n");
}

TEST_F(CliDialogue, BadArgumentsAreReported)
{
    // Errors: no --file, mode kind 11, a negative seed and a missing exercise file.
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"dialogue", "--mode-kind", "14", "--seed", "1"}, "--file NAME is needed"},
        {{"dialogue", "--file", "luki.xml", "--mode-kind", "11", "--seed", "1"}, "--mode-kind must be 14"},
        {{"dialogue", "--file", "luki.xml", "--mode-kind", "14", "--seed", "-3"}, "--seed must be"},
        {{"dialogue", "--file", "brak.xml", "--mode-kind", "14", "--seed", "1"}, "Brak pliku"},
    };
    for (const auto& c : cases) {
        const auto r = run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
}
