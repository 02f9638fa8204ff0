/*
 * Builds a temporary installation with a table exercise, a sorting exercise, an antonym exercise
 * and a grammar table, plus a shortcut table, then runs the CLI's answers command on each and
 * compares standard output exactly. Each output line holds the expected text, the given input and
 * a verdict, and a score line follows as a whole percent, so 1 right of 3 prints 33. A second test
 * checks that inputs the exercise window would not accept make the program exit 1 with a message
 * and print nothing.
 */
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Wraps a body in the exercise XML these tests share. The kind goes into typ_cw, and param1
// defaults to "0"; only the grammar table passes "1".
QByteArray file(int kind, const QByteArray& body, const char* param1 = "0")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config><multimedia></multimedia>"
           "<nazwa id=\"1\">T</nazwa><grupa>1</grupa><poziom>1</poziom><typ_cw>" +
           QByteArray::number(kind) + "</typ_cw><param1>" + param1 + "</param1></config><body>" + body +
           "</body></cwiczenie>\n";
}

// One exercise of each table kind and the antonyms, with a shortcut table.
class CliTableAnswers : public testing::Test {
protected:
    void SetUp() override
    {
        // Dane receives the exercises and Config the shortcut table Skroty_1.txt; the files below
        // are written into these two folders.
        ASSERT_TRUE(QDir(tmp.path()).mkpath("Dane"));
        ASSERT_TRUE(QDir(tmp.path()).mkpath("Config"));
        // The single shortcut pairs "do not" with "dont", and the grammar cases rely on it.
        testsupport::writeAll(tmp.filePath("Config/Skroty_1.txt"), "do not:dont\r\n");
        // jabłko and pear belong to column 1 and tea to column 2. The cases place jabłko at row 1,
        // column 1 (right) and tea at row 2, column 1 (wrong).
        testsupport::writeAll(tmp.filePath("Dane/tab.xml"),
                              file(1, "<col_count>2</col_count><rows>2</rows><columns><column>owoce</column>"
                                      "<column>napoje</column></columns><wyrazy>"
                                      "<wyraz><nazwa>jabłko</nazwa><column>1</column></wyraz>"
                                      "<wyraz><nazwa>tea</nazwa><column>2</column></wyraz>"
                                      "<wyraz><nazwa>pear</nazwa><column>1</column></wyraz></wyrazy>"));
        // The kolejnosc values give the order one, two, three, so each input slot expects the word
        // of that rank.
        testsupport::writeAll(tmp.filePath("Dane/sort.xml"),
                              file(50, "<wyrazy><wyraz><nazwa>one</nazwa><kolejnosc>1</kolejnosc></wyraz>"
                                       "<wyraz><nazwa>two</nazwa><kolejnosc>2</kolejnosc></wyraz>"
                                       "<wyraz><nazwa>three</nazwa><kolejnosc>3</kolejnosc></wyraz></wyrazy>"));
        // Each pair prints its right-hand word as the expected text, and the input names the
        // left-hand tile, as "big" for "small".
        testsupport::writeAll(tmp.filePath("Dane/ant.xml"),
                              file(7, "<pary><para>big=small</para><para>old=new</para><para>hot=cold</para></pary>"));
        testsupport::writeAll(tmp.filePath("Dane/gr.xml"),
                              file(32, "<kolumna header=\"a\"><cell active=\"0\">I</cell><cell active=\"1\">do not</cell>"
                                       "</kolumna><kolumna header=\"b\"><cell active=\"1\">am/'m</cell>"
                                       "<cell active=\"0\">x</cell></kolumna><media><cell>1.wav</cell></media>",
                                   "1"));
    }
    // Every run gets the command and --app-dir first, then the case's own options.
    testsupport::ProgramRun answers(const QStringList& more)
    {
        return testsupport::runProgram(QStringLiteral(ORVANTA_CLI), QStringList{"answers", "--app-dir", tmp.path()} + more);
    }
    QTemporaryDir tmp;
};

} // namespace

TEST_F(CliTableAnswers, EachKindPlacesOrTypesItsInputsInFileOrder)
{
    // Inputs are split on "|", one per item in file order, and an empty piece leaves its item
    // unanswered and wrong. In the grammar cases "Dont" is expected wrong while "dont  " is right.
    struct Case {
        QStringList options;
        QString out;
    } cases[] = {
        {{"--file", "tab.xml", "--inputs", "1,1|2,1|"},
         u"jabłko\t1,1\tright\ntea\t2,1\twrong\npear\t\twrong\nscore\t33\t1 right, 2 wrong\n"_qs},
        {{"--file", "sort.xml", "--inputs", "one|three|two"},
         "one\tone\tright\ntwo\tthree\twrong\nthree\ttwo\twrong\nscore\t33\t1 right, 2 wrong\n"},
        {{"--file", "ant.xml", "--inputs", "big|hot|"},
         "small\tbig\tright\nnew\thot\twrong\ncold\t\twrong\nscore\t33\t1 right, 2 wrong\n"},
        // Reading order of the file's table: row 1 (b), row 2 (a); case never
        // counts, blanks collapse before the shortcut table.
        {{"--file", "gr.xml", "--inputs", "'M|Dont"},
         "am/'m\t'M\tright\ndo not\tDont\twrong\nscore\t50\t1 right, 1 wrong\n"},
        {{"--file", "gr.xml", "--inputs", "am.|dont  "},
         "am/'m\tam.\tright\ndo not\tdont\tright\nscore\t100\t2 right, 0 wrong\n"},
        {{"--file", "gr.xml", "--inputs", "am.|dont", "--punctuation", "1"},
         "am/'m\tam.\twrong\ndo not\tdont\tright\nscore\t50\t1 right, 1 wrong\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const testsupport::ProgramRun r = answers(c.options);
        // A nonzero exit stops this case before the output comparison and shows standard error.
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
    }
}

TEST_F(CliTableAnswers, RefusesInputsTheWindowCouldNotTake)
{
    // The five refusals are a cell used twice, row 3 in a two-row table, an input not in
    // row,column form, two words for a three-word sorting table and a second use of the only "big"
    // tile.
    struct Case {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"--file", "tab.xml", "--inputs", "1,1|1,1"}, "already taken"},
        {{"--file", "tab.xml", "--inputs", "3,1"}, "outside the table"},
        {{"--file", "tab.xml", "--inputs", "one"}, "is not \"row,column\""},
        {{"--file", "sort.xml", "--inputs", "one|two"}, "the 3 words of the table"},
        {{"--file", "ant.xml", "--inputs", "big|big"}, "no tile \"big\" is left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const testsupport::ProgramRun r = answers(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        // A refused run must print no partial report on standard output.
        EXPECT_TRUE(r.out.isEmpty());
    }
}
