/*
 * Runs the CLI's answers command against gap texts and the grammar course's text kinds, each
 * written into a temporary installation by SetUp. CliAnswers provides a gap text under
 * Dane/Paczki, a text without gaps and a kind-3 file. CliAnswersTextKinds first calls that SetUp,
 * then adds a true/false table, grammar sentences, a choice text, a shortcut table and an inputs
 * file. Every case compares standard output exactly: one line per gap or sentence with the
 * expected text, the input and a verdict, then a score line. Refusals must exit 1 and leave
 * standard output empty.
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

// Builds a text exercise whose tresc marks gaps with escaped angle brackets, so "&lt;have got&gt;"
// becomes a gap expecting "have got". tresc is pasted in raw, so the caller does any escaping.
QByteArray exerciseFile(int kind, const char* tresc)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config><multimedia>t.wav</multimedia>"
                      "<nazwa id=\"1\">T</nazwa><grupa>1</grupa><poziom>1</poziom><typ_cw>")
           + QByteArray::number(kind) + "</typ_cw></config><body><minislownik/><polecenie id=\"1\">Fill in.</polecenie>"
           + "<tresc>" + tresc + "</tresc></body></cwiczenie>\n";
}

// An installation with a gap text, one without gaps and a test of kind 3.
class CliAnswers : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(tmp.path()).mkpath("Dane/Paczki"));
        // Five gaps: "have got", "Colour/color" (two accepted spellings), "don't", "żółw" and
        // "end.". Together they exercise blanks, letter case, punctuation and non-ASCII letters.
        testsupport::writeAll(tmp.filePath("Dane/Paczki/wpis.xml"),
                              exerciseFile(4, "I &lt;have got&gt; a &lt;Colour/color&gt; pen, &lt;don't&gt; I? "
                                              "&lt;żółw&gt; &lt;end.&gt;"));
        testsupport::writeAll(tmp.filePath("Dane/pusty.xml"), exerciseFile(4, "No gaps here."));
        // Its text is empty; only its kind matters to the refusal below.
        testsupport::writeAll(tmp.filePath("Dane/test.xml"), exerciseFile(3, ""));
    }
    testsupport::ProgramRun answers(const QStringList& more)
    {
        // File names passed later are looked up under the Dane folder of this temporary
        // installation.
        return cli(QStringList{"answers", "--app-dir", tmp.path()} + more);
    }
    QTemporaryDir tmp;
};

} // namespace

// Blanks around and inside an input collapse, so " have   got " counts as "have got". The default
// settings give 2 right of 5, which is 40, and each later case switches one rule.
TEST_F(CliAnswers, PrintsEachGapWithItsInputAndVerdictThenTheScore)
{
    struct Case {
        QStringList options;
        QString out;
    } cases[] = {
        // A new profile: letter case counts, punctuation does not.
        {{"--inputs", " have   got |colour|Don't!|ŻÓŁW|end"},
         "have got\thave got\tright\nColour/color\tcolour\twrong\ndon't\tDon't!\twrong\nżółw\tŻÓŁW\twrong\n"
         "end.\tend\tright\nscore\t40\t2 right, 3 wrong\n"},
        {{"--inputs", " have   got |colour|Don't!|ŻÓŁW|end", "--letter-case", "0"},
         "have got\thave got\tright\nColour/color\tcolour\tright\ndon't\tDon't!\tright\nżółw\tŻÓŁW\tright\n"
         "end.\tend\tright\nscore\t100\t5 right, 0 wrong\n"},
        {{"--inputs", "have got|color|don't|żółw|end", "--punctuation", "1"},
         "have got\thave got\tright\nColour/color\tcolor\tright\ndon't\tdon't\tright\nżółw\tżółw\tright\n"
         "end.\tend\twrong\nscore\t80\t4 right, 1 wrong\n"},
        // Fewer inputs than gaps: the rest are empty and wrong.
        {{"--inputs", "have got|color|don't"},
         "have got\thave got\tright\nColour/color\tcolor\tright\ndon't\tdon't\tright\nżółw\t\twrong\nend.\t\twrong\n"
         "score\t60\t3 right, 2 wrong\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        // The name uses a backslash and still finds Dane/Paczki/wpis.xml written by SetUp.
        const testsupport::ProgramRun r = answers(QStringList{"--file", "Paczki\\wpis.xml"} + c.options);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
    }
}

TEST_F(CliAnswers, ATextWithoutGapsHasNoScore)
{
    // An empty --inputs is accepted. With no gaps, the score field reads "none" instead of a
    // number.
    const testsupport::ProgramRun r = answers({"--file", "pusty.xml", "--inputs", ""});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("score\tnone\t")) << r.out.toStdString();
}

TEST_F(CliAnswers, RefusesMissingFilesOtherKindsAndBadOptions)
{
    // The refusals cover a file absent from Dane, a file of another kind than a gap text, option
    // values other than 0 or 1, and a run without --file.
    struct Case {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"--file", "brak.xml", "--inputs", "a"}, "Brak pliku ćwiczenia! (4)"},
        {{"--file", "test.xml", "--inputs", "a"}, "of kind 3, not a gap text"},
        {{"--file", "pusty.xml", "--letter-case", "yes"}, "--letter-case must be 0 or 1"},
        {{"--file", "pusty.xml", "--punctuation", "2"}, "--punctuation must be 0 or 1"},
        {{"--inputs", "a"}, "--file NAME is needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const testsupport::ProgramRun r = answers(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

namespace {

// Like exerciseFile, but extra config elements are spliced in after typ_cw and the body content
// goes after a polecenie, with no minislownik.
QByteArray textKindFile(int kind, const char* config, const char* body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config><multimedia></multimedia>"
                      "<nazwa id=\"1\">T</nazwa><grupa>1</grupa><poziom>1</poziom><typ_cw>")
           + QByteArray::number(kind) + "</typ_cw>" + config + "</config><body><polecenie id=\"1\">Do it.</polecenie>"
           + body + "</body></cwiczenie>\n";
}

// The grammar course's text kinds, and the full-text reading of a gap text.
class CliAnswersTextKinds : public CliAnswers {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the gap text used by the mode-2 case below exists too.
        CliAnswers::SetUp();
        // Columns T and F; odp 1 expects T and odp 0 expects F. The third sentence's empty text
        // draws the warning checked below.
        testsupport::writeAll(tmp.filePath("Dane/tf.xml"),
                              textKindFile(31, "", "<kolumna id=\"1\">T</kolumna><kolumna id=\"2\">F</kolumna>"
                                                   "<zdanie odp=\"1\"><tresc>A.</tresc></zdanie>"
                                                   "<zdanie odp=\"0\"><tresc>B.</tresc></zdanie>"
                                                   "<zdanie odp=\"0\"><tresc></tresc></zdanie>"));
        // The first sentence has the gaps can and swim, and inne adds sail or dive for the second
        // gap. The second sentence has " must", with its leading blank kept, and an unclosed
        // "&lt;now", which is warned about and not counted.
        testsupport::writeAll(tmp.filePath("Dane/gr.xml"),
                              textKindFile(10, "<param1>0</param1>",
                                           "<zdanie><tresc>I &lt;can&gt; &lt;swim&gt;.</tresc><inne>|sail/dive</inne></zdanie>"
                                           "<zdanie><tresc>You &lt; must&gt; go &lt;now</tresc></zdanie>"));
        // With param1 1, whole sentences are typed, and inne adds "No idea." as another answer for
        // the first sentence.
        testsupport::writeAll(tmp.filePath("Dane/grs.xml"),
                              textKindFile(10, "<param1>1</param1>",
                                           "<zdanie><tresc>I do not know.</tresc><inne>No idea./</inne></zdanie>"
                                           "<zdanie><tresc>Go home.</tresc></zdanie>"));
        // The first option of each gap is the right one. "&lt;/is&gt;" has an empty first option,
        // and "&lt;x" is never closed, which leaves three gaps.
        testsupport::writeAll(tmp.filePath("Dane/mc.xml"),
                              textKindFile(33, "", "<tresc>&lt;The/A&gt; cat &lt;/is&gt; &lt;here/there&gt; &lt;x</tresc>"));
        // Both dont and don't map to "do not", which the whole-sentence and mode-2 cases rely on.
        testsupport::writeAll(tmp.filePath("Config/Skroty_1.txt"), "do not:dont,don't\r\n");
        // Two lines for three gaps: the blanks around sail are dropped and the third gap stays
        // empty.
        testsupport::writeAll(tmp.filePath("inputs.txt"), "can\n sail \n");
    }
};

} // namespace

TEST_F(CliAnswersTextKinds, EachKindPrintsItsUnitsInFileOrderThenTheScore)
{
    // Worked scores: tf gets 1 right of 3, which is 33. In gr the first sentence has both gaps
    // right and the second does not, so 1 / (2 + 1) gives 33. grs at the default settings loses
    // "go home" to letter case.
    struct Case {
        QStringList args;
        QString out;
        QString warning; // a part of standard error; empty: none expected
    } cases[] = {
        {{"--file", "tf.xml", "--inputs", "T|t|"}, "T\tT\tright\nF\tT\twrong\nF\t\twrong\nscore\t33\t1 right, 2 wrong\n",
         "sentence 3 has an empty text"},
        // Gap variant: one input per gap; sentences scored as the first
        // round's statistics, right / (sentences + wrong).
        {{"--file", "gr.xml", "--inputs-file", "inputs.txt"},
         "can\tcan\tright\nswim\tsail\tright\n must\t\twrong\nscore\t33\t1 right, 1 wrong\n",
         "sentence 2: a \"<\" without its \">\""},
        {{"--file", "grs.xml", "--inputs", "I dont know|go home"},
         "I do not know.\tI dont know\tright\nGo home.\tgo home\twrong\nscore\t33\t1 right, 1 wrong\n", ""},
        {{"--file", "grs.xml", "--inputs", "no idea|go home", "--letter-case", "0"},
         "I do not know.\tno idea\tright\nGo home.\tgo home\tright\nscore\t100\t2 right, 0 wrong\n", ""},
        {{"--file", "mc.xml", "--inputs", "the|is|there"},
         "The\tthe\tright\n\tis\twrong\nhere\tthere\twrong\nscore\t33\t1 right, 2 wrong\n",
         "gap 2: the first (right) option is empty"},
        // Mode 2 reads a gap text as full-text typing: the shortcut table counts.
        {{"--file", "Paczki\\wpis.xml", "--inputs", "have got|colour|dont|żółw|end", "--mode", "2"},
         "have got\thave got\tright\nColour/color\tcolour\twrong\ndon't\tdont\tright\nżółw\tżółw\tright\n"
         "end.\tend\tright\nscore\t80\t4 right, 1 wrong\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QStringList args = c.args;
        // The inputs file lives in the temporary folder, so its bare name is swapped for the full
        // path before the run.
        for (QString& a : args)
            if (a == u"inputs.txt")
                a = tmp.filePath("inputs.txt");
        const testsupport::ProgramRun r = answers(args);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
        // A warning goes with exit 0; it is only checked when the case names one.
        if (!c.warning.isEmpty())
            EXPECT_TRUE(r.err.contains(c.warning)) << r.err.toStdString();
    }
}

// A letter other than T or F, both input options at once, and an inputs file that does not exist
// each exit 1 with a message and no output.
TEST_F(CliAnswersTextKinds, BadTrueFalseInputsAndBothInputOptionsAreRefused)
{
    for (const QStringList& args : {QStringList{"--file", "tf.xml", "--inputs", "T|maybe"},
                                    QStringList{"--file", "tf.xml", "--inputs", "T", "--inputs-file", "x.txt"},
                                    QStringList{"--file", "tf.xml", "--inputs-file", "brak.txt"}}) {
        const testsupport::ProgramRun r = answers(args);
        EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(r.err.isEmpty());
    }
}
