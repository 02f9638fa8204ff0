/*
 * Runs the CLI "answers" command on three exercises written to a temporary Dane folder: a sentence
 * puzzle, a drag-and-drop exercise and a sentence file. It checks the tab-separated report, one
 * line per sentence or gap with its expected text, the input and a verdict, then a score line.
 * SetUp writes the files before each test, and answers() points --app-dir at that folder.
 */
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray envelope(const char* config, const char* body)
{
    // Wraps config and body in a complete exercise document with a declaration and a name of
    // language id 1.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config><nazwa id=\"1\">T</nazwa>")
           + config + "</config><body>" + body + "</body></cwiczenie>\n";
}

// A sentence puzzle, a drag-and-drop exercise and a sentence file.
class CliAnswersSentences : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(tmp.path()).mkpath("Dane"));
        // The second sentence's double space is kept in the reported text, while an input with a
        // double space in the first sentence is still judged right.
        testsupport::writeAll(tmp.filePath("Dane/ukl.xml"),
                              envelope("<typ_cw>9</typ_cw><param1>1</param1>",
                                       "<zdanie id=\"1\"><tresc>The cat sleeps.</tresc><kosz>dog</kosz></zdanie>"
                                       "<zdanie id=\"2\"><tresc>I  like tea.</tresc></zdanie>"));
        testsupport::writeAll(tmp.filePath("Dane/dd.xml"),
                              envelope("<typ_cw>5</typ_cw>",
                                       "<zdania><zdanie id=\"1\">He &lt;is&gt; here.</zdanie>"
                                       "<zdanie id=\"2\">She &lt;is&gt; nice.</zdanie>"
                                       "<zdanie id=\"3\">They &lt;are&gt; out.</zdanie></zdania>"));
        // The sentence file gives no mode of its own; each run picks one with --kind.
        testsupport::writeAll(tmp.filePath("Dane/zda.xml"),
                              envelope("<typ_cw>100</typ_cw><param1>3</param1><param2>7</param2>",
                                       "<polecenia/><zdanie id=\"1\" sampel=\"a\"><tresc>I'm at home.</tresc></zdanie>"
                                       "<zdanie id=\"2\" sampel=\"b\"><tresc>Hello, world!</tresc></zdanie>"));
    }
    testsupport::ProgramRun answers(const QStringList& more)
    {
        return testsupport::runProgram(QStringLiteral(ORVANTA_CLI),
                                       QStringList{"answers", "--app-dir", tmp.path()} + more);
    }
    QTemporaryDir tmp;
};

} // namespace

TEST_F(CliAnswersSentences, EachSentenceOrGapWithItsVerdictThenTheScore)
{
    struct Case {
        QStringList options;
        QString out;
    } cases[] = {
        {{"--file", "ukl.xml", "--inputs", "The  cat sleeps.|like I tea."},
         "The cat sleeps.\tThe cat sleeps.\tright\nI  like tea.\tlike I tea.\twrong\nscore\t50\t1 right, 1 wrong\n"},
        {{"--file", "ukl.xml", "--inputs", "The cat sleeps. dog"},
         "The cat sleeps.\tThe cat sleeps. dog\twrong\nI  like tea.\t\twrong\nscore\t0\t0 right, 2 wrong\n"},
        // Equal answers are interchangeable; an empty input leaves the gap free.
        {{"--file", "dd.xml", "--inputs", "is|is|"},
         "He <is> here.\tis\tright\nShe <is> nice.\tis\tright\nThey <are> out.\t\twrong\n"
         "score\t67\t2 right, 1 wrong\n"},
        {{"--file", "zda.xml", "--kind", "21", "--inputs", "I'm at home.|world! Hello,"},
         "I'm at home.\tI'm at home.\tright\nHello, world!\tworld! Hello,\twrong\nscore\t50\t1 right, 1 wrong\n"},
        {{"--file", "zda.xml", "--kind", "22", "--inputs", "I am at home|hello world", "--letter-case", "0"},
         "I'm at home.\tI am at home\tright\nHello, world!\thello world\tright\nscore\t100\t2 right, 0 wrong\n"},
        {{"--file", "zda.xml", "--kind", "22", "--inputs", "I am at home|hello world"},
         "I'm at home.\tI am at home\tright\nHello, world!\thello world\twrong\nscore\t50\t1 right, 1 wrong\n"},
        {{"--file", "zda.xml", "--kind", "24", "--inputs", "1|0"},
         "I'm at home.\t1\tright\nHello, world!\t0\twrong\nscore\t50\t1 right, 1 wrong\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const testsupport::ProgramRun r = answers(c.options);
        // ASSERT ends the test at a failed run, with that run's stderr as the message.
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
    }
}

// Each bad input ends with exit 1, the message on stderr and nothing on stdout. dd.xml has one
// "are" tile and no "was", so asking for two or one of them is refused; zda.xml needs --kind, and
// kind 24 takes only 1 or 0.
TEST_F(CliAnswersSentences, RefusesTilesThatDoNotExistAModelessSentenceFileAndBadVerdicts)
{
    struct Case {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"--file", "dd.xml", "--inputs", "are|are"}, "tile \"are\" more often than the 1 that exist"},
        {{"--file", "dd.xml", "--inputs", "was"}, "tile \"was\" more often than the 0 that exist"},
        {{"--file", "zda.xml", "--inputs", "1"}, "name its mode with --kind"},
        {{"--file", "zda.xml", "--kind", "24", "--inputs", "yes"}, "1 (knew) or 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const testsupport::ProgramRun r = answers(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}
