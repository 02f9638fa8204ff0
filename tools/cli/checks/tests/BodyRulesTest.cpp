// The rules by which the body checkers find a kind's files, where they depend
// on more than a folder: name changes, markup, program mode, hiding mode.
#include "BodyCheckers.h"
#include "BodyFiles.h"

#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// ChangeFileExt replaces only the extension of the last path part. "a.b.ogg" keeps "a.b". In
// "dir.v2\\a" the dot belongs to the folder, so ".mp3" is appended. An empty name becomes ".mp3".
// WavAsMp3 changes only an exact lower-case ".wav", so "a.WAV" and "a.b.ogg" come back unchanged.
TEST(BodyRules, NameChanges)
{
    // One row per name: the input, what ChangeFileExt gives for ".mp3", and what WavAsMp3 gives.
    struct Case {
        QString name, mp3, wavAsMp3;
    } const cases[] = {
        {"a.wav", "a.mp3", "a.mp3"},
        {"a.WAV", "a.mp3", "a.WAV"}, // the ".wav" rule is exact
        {"a.b.ogg", "a.b.mp3", "a.b.ogg"},
        {"a", "a.mp3", "a"},
        {"dir.v2\\a", "dir.v2\\a.mp3", "dir.v2\\a"},
        {"", ".mp3", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(ChangeFileExt(c.name, ".mp3"), c.mp3);
        EXPECT_EQ(WavAsMp3(c.name), c.wavAsMp3);
    }
    // The folder and the ".xml" extension are dropped; the reveal game's picture is named after
    // this base name.
    EXPECT_EQ(ExerciseBaseName("Paczki\\odk_01.xml"), "odk_01");
}

// Picture names are the words inside <IMG LEFT> or <IMG RIGHT> blocks, with the tags matched in
// either case and inner tags such as <I> skipped. A name after the block closes, like the last
// c.bmp, is not a picture. The second argument selects the full-text window, the only one where a
// bare <IMG> also opens a block.
TEST(BodyRules, PicturesOfGapTexts)
{
    struct Case {
        const char* tresc;
        QStringList listening, fullText;
    } const cases[] = {
        {"<IMG LEFT> a.bmp b.bmp </IMG> text <IMG RIGHT>c.bmp</IMG>", {"a.bmp", "b.bmp", "c.bmp"}, {"a.bmp", "b.bmp", "c.bmp"}},
        // "<IMG>" opens a block only in the full-text window; elsewhere it is a gap.
        {"<IMG> a.bmp </IMG> b.bmp", {}, {"a.bmp"}},
        {"<img left>a.bmp<I>b.bmp</I></img> c.bmp", {"a.bmp", "b.bmp"}, {"a.bmp", "b.bmp"}},
        // A gap inside a block names no picture; an unclosed block runs on.
        {"<IMG LEFT> <gap/answer> a.bmp", {"a.bmp"}, {"a.bmp"}},
        {"no pictures <at> all", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tresc);
        // false applies the listening window's rules, true the full-text window's.
        EXPECT_EQ(GapTextPictureNames(c.tresc, false), c.listening);
        EXPECT_EQ(GapTextPictureNames(c.tresc, true), c.fullText);
    }
}

// In the choice window a bare <IMG>, in either case, is followed by one picture path, with tags
// such as <b> skipped before it. <IMG LEFT> is a gap there, and an <IMG> with nothing after it
// names no path.
TEST(BodyRules, PicturesOfChoiceTexts)
{
    struct Case {
        const char* tresc;
        QStringList paths;
    } const cases[] = {
        {"Look <IMG> Gfx\\a.png at <b/c> it", {"Gfx\\a.png"}},
        {"<IMG><b>Gfx\\a.png</b> x <img> y.png", {"Gfx\\a.png", "y.png"}},
        {"<IMG LEFT> a.png", {}}, // a gap in this window
        {"end <IMG>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tresc);
        EXPECT_EQ(ChoiceTextPicturePaths(c.tresc), c.paths);
    }
}

namespace {

// Runs `checker` on an exercise whose body is `body` in an installation with
// an empty media root and nothing else.
QStringList run(BodyChecker checker, int mode, const QString& config, const QString& body)
{
    QTemporaryDir tmp;
    // ok.mp3 and ok.bmp are the only media files present, so a name that resolves to either counts
    // as found and any other name is reported missing; the config's ok.wav is found through its
    // ".mp3".
    testsupport::writeAll(tmp.path() + "/cd/Media/Teksty/ok.mp3", "");
    testsupport::writeAll(tmp.path() + "/Gfx/Wpis_gfx/ok.bmp", "");
    Installation inst;
    inst.appDir = tmp.path();
    // cdDir is the media root under which the Media folders are looked for, while appDir holds Gfx
    // and Podrecznik.
    inst.cdDir = tmp.path() + "/cd/";
    inst.programMode = mode;
    // The caller's config and body go inside one fixed envelope with typ_cw 1; only the checker
    // passed in changes between tests.
    const QString xml = "<cwiczenie><config><typ_cw>1</typ_cw>" + config + "</config><body>" + body + "</body></cwiczenie>";
    const auto doc = ExerciseDocument::parse(xml.toUtf8());
    EXPECT_TRUE(doc.ok());
    QStringList problems;
    checker(BodyCheckContext{inst, "x_01.xml", 1, *doc}, problems);
    return problems;
}

} // namespace

// With the same exercise, mode 1 (listening) finds nothing, because its window has no handbook
// button and reads <IMG> as a gap. Mode 2 checks the handbook page in Podrecznik and both pictures
// in Gfx\\Wpis_gfx, of which only ok.bmp exists.
TEST(BodyRules, GapTypingInEachProgramMode)
{
    const QString config = "<multimedia>ok.wav</multimedia>";
    const QString body = "<html>a.html</html><tresc>&lt;IMG&gt; ok.bmp lost.bmp &lt;/IMG&gt;</tresc>";
    // The listening window has no handbook button and takes "<IMG>" for a gap.
    EXPECT_EQ(run(CheckGapTextFiles, 1, config, body), QStringList());
    EXPECT_EQ(run(CheckGapTextFiles, 2, config, body),
              (QStringList{"handbook page Podrecznik\\a.html is missing", "picture Gfx\\Wpis_gfx\\lost.bmp is missing"}));
    // A ".wmv" video is looked for under both its own name and its ".mpg" name. Only the last
    // extension is swapped, so the "ok.mp3" inside the name is not taken as the existing
    // recording.
    EXPECT_EQ(run(CheckGapTextFiles, 1, "<multimedia>ok.mp3.wmv</multimedia>", ""),
              (QStringList{"video Media\\Teksty\\ok.mp3.mpg is missing", "video Media\\Teksty\\ok.mp3.wmv is missing"}));
    // A Flash movie without its sound track plays silently.
    EXPECT_EQ(run(CheckGapTextFiles, 1, "<multimedia>ok.swf</multimedia>", ""),
              QStringList{"Flash movie Media\\Teksty\\ok.swf is missing"});
    // A body the window cannot read is the window's load message.
    EXPECT_EQ(run(CheckGapTextFiles, 1, config, "<polecenie id='jeden'>Fill in.</polecenie><tresc>a &lt;b&gt;</tresc>"),
              QStringList{"Błąd podczas wczytywania pliku ćwiczenia! (x_01.xml)"});
}

// Mirrors the test window's loading. A question whose header has an angle-bracket gap passes even
// with poprawne 9 and one row. Questions are numbered from 1 in messages; question 3 has five
// rows, yet poprawne 5 names none of them. Recordings keep their ".wav" name in Media\\Zdania.
TEST(BodyRules, MultipleChoiceTestsLoadAsTheWindowLoadsThem)
{
    const QString right = "<grupa id='1'><naglowek>I &lt;am&gt; here.</naglowek><poprawne>9</poprawne>"
                          "<odpowiedz id='1'>is</odpowiedz></grupa>";
    struct Case {
        const char* name;
        QString body;
        QStringList problems;
    } const cases[] = {
        {"a gap is always a correct row", "<grupy>" + right + "</grupy>", {}},
        {"a language id that is not a number",
         "<polecenie id='en'>Choose.</polecenie><grupy>" + right + "</grupy>",
         {"the multiple-choice test window cannot load it ('en' is not a valid integer value: id)"}},
        {"no questions", "<grupy/>", {"the test has no questions"}},
        {"questions that cannot be answered right",
         "<grupy>" + right
             + "<grupa><naglowek>Q</naglowek><poprawne>1</poprawne><odpowiedz/></grupa>"
               "<grupa><naglowek>Q</naglowek><poprawne>5</poprawne><odpowiedz>a</odpowiedz>"
               "<odpowiedz>b</odpowiedz><odpowiedz>c</odpowiedz><odpowiedz>d</odpowiedz><odpowiedz>e</odpowiedz></grupa>"
               "</grupy>",
         {"question 2 has no answers", "question 3 has no correct answer among its rows (poprawne \"5\")"}},
        {"recordings are looked for in Media\\Zdania",
         "<grupy><grupa><media>q.wav</media><naglowek>&lt;a&gt;</naglowek></grupa></grupy>",
         {"recording Media\\Zdania\\q.wav is missing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(CheckTestFiles, 1, "", c.body), c.problems);
    }
}

// Hiding mode 1 needs only the recordings of lines with visible="0", here b; modes 2 and 3 need
// every line's. An unreadable mode gives the load message first and then needs all lines. Dialogue
// recordings are looked for as ".mp3" in Media\\Dialogi.
TEST(BodyRules, DialogueComprehensionNeedsTheLinesItMayHide)
{
    const QString lines =
        "<kwestia osoba='1' sampel='a.wav' visible='1'/><kwestia osoba='2' sampel='b.wav' visible='0'/>";
    const QString a = "recording Media\\Dialogi\\a.mp3 is missing";
    const QString b = "recording Media\\Dialogi\\b.mp3 is missing";
    struct Case {
        const char* hiding;
        QStringList problems;
    } const cases[] = {
        {"<tryb_znikania>1</tryb_znikania>", {b}},
        {"<tryb_znikania>2</tryb_znikania>", {a, b}},
        {"<tryb_znikania>3</tryb_znikania>", {a, b}},
        // The window cannot read the mode: a load error; every line counts.
        {"<tryb_znikania>x</tryb_znikania>",
         {"x_01.xml: the dialogue cannot be read ('x' is not a valid integer value: tryb_znikania)", a, b}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hiding);
        EXPECT_EQ(run(CheckDialogueComprehensionFiles, 1, "", c.hiding + lines), c.problems);
    }
    // Presentation reports a line without sampel and also needs the silence recording, which keeps
    // its ".wav" name in Media\\Teksty.
    EXPECT_EQ(run(CheckDialoguePresentationFiles, 1, "", "<kwestia osoba='1' visible='1'/>"),
              (QStringList{"line 1 names no recording", "silence recording Media\\Teksty\\cisza.wav is missing"}));
}

// Author mistakes are reported next to the file checks, not instead of them. An out-of-range osoba
// still lets the line and silence checks run. A recording name with ".." is flagged yet still
// looked for at the joined path, while the reading checker reports nothing for that same line.
TEST(BodyRules, DialogueAuthorMistakes)
{
    // In the gap cases the second tryb_znikania sets the gap mode. With 1 then 1 the unmarked line
    // leaves no gap; with 1 then 3, a line of four words is enough.
    const struct {
        BodyChecker check;
        const char* body;
        QStringList problems;
    } cases[] = {
        {CheckDialoguePresentationFiles,
         "<kwestia osoba='300' sampel='' visible='1'/>",
         {"x_01.xml: the dialogue cannot be read (osoba out of range)", "line 1 names no recording",
          "silence recording Media\\Teksty\\cisza.wav is missing"}},
        {CheckDialogueReadingFiles, "<kwestia osoba='1' sampel='..\\..\\x.wav' visible='1'/>", {}},
        {CheckDialoguePresentationFiles,
         "<kwestia osoba='1' sampel='..\\..\\x.wav' visible='1'/>",
         {"x_01.xml: line 1: the recording name \"..\\..\\x.wav\" is not a plain file name",
          "recording Media\\Dialogi\\..\\..\\x.mp3 is missing",
          "silence recording Media\\Teksty\\cisza.wav is missing"}},
        {CheckDialogueComprehensionFiles,
         "<tryb_znikania>1</tryb_znikania><kwestia osoba='1' sampel='a.wav' visible='1'/>",
         {"x_01.xml: comprehension hides no line (hiding mode 1, no line with visible=\"0\" and a recording), so "
          "it can never be finished"}},
        {CheckDialogueGapFiles,
         "<tryb_znikania>1</tryb_znikania><tryb_znikania>1</tryb_znikania>"
         "<kwestia osoba='1' sampel='a.wav' visible='1'><tresc>No marks in this line.</tresc></kwestia>",
         {"x_01.xml: gap filling has no gap (gap mode 1): mark words with \"<\" and \">\" or use gap mode 2 or 3 "
          "with lines of four words or more"}},
        {CheckDialogueGapFiles,
         "<tryb_znikania>1</tryb_znikania><tryb_znikania>3</tryb_znikania>"
         "<kwestia osoba='1' sampel='a.wav' visible='1'><tresc>Four words are enough.</tresc></kwestia>",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(run(c.check, 1, "", c.body), c.problems);
    }
}

// Without cdDir there is no media root, so the question's a.wav recording is not looked for at
// all, while the handbook page under appDir still is.
TEST(BodyRules, NoMediaRootNoMediaProblems)
{
    QTemporaryDir tmp;
    Installation inst;
    inst.appDir = tmp.path();
    inst.programMode = 1;
    const auto doc = ExerciseDocument::parse("<cwiczenie><config/><body><grupy><grupa><media>a.wav</media><naglowek>Q</naglowek>"
                                             "<poprawne>1</poprawne><odpowiedz id='1'>a</odpowiedz></grupa></grupy>"
                                             "<html>a.html</html></body></cwiczenie>");
    ASSERT_TRUE(doc.ok());
    QStringList problems;
    CheckTestFiles(BodyCheckContext{inst, "t.xml", 3, *doc}, problems);
    EXPECT_EQ(problems, QStringList{"handbook page Podrecznik\\a.html is missing"});
}

// The word table counts one column because only one header is given, even though col_count says 2,
// so the word in column 2 has no place. Both words sharing place 1 are reported, and the short
// grammar column and recording list come with their counts.
TEST(BodyRules, TablesAndAntonymsReportWhatTheirWindowsCannotScore)
{
    struct Case {
        const char* name;
        BodyChecker checker;
        QString body;
        QStringList problems;
    } const cases[] = {
        {"word table with a column too few and a word of no column", CheckWordTableFiles,
         "<col_count>2</col_count><rows>1</rows><columns><column>a</column></columns><wyrazy>"
         "<wyraz><nazwa>x</nazwa><column>1</column></wyraz><wyraz><nazwa>y</nazwa><column>2</column></wyraz></wyrazy>",
         {"col_count is 2 but there are 1 column headers; the table has 1 columns",
          "word \"y\" belongs to column 2, which the table does not have"}},
        {"word table that cannot load", CheckWordTableFiles, "<col_count>x</col_count>",
         {"the word table window cannot load it ('x' is not a valid integer value: col_count)"}},
        {"sorting table with a repeated place", CheckSortingTableFiles,
         "<wyrazy><wyraz><nazwa>a</nazwa><kolejnosc>1</kolejnosc></wyraz>"
         "<wyraz><nazwa>b</nazwa><kolejnosc>1</kolejnosc></wyraz></wyrazy>",
         {"word \"a\" shares place 1 with another word", "word \"b\" shares place 1 with another word"}},
        {"grammar table with a short column and recording list", CheckGrammarTableFiles,
         "<kolumna header='a'><cell active='1'>x</cell><cell active='0'>y</cell></kolumna>"
         "<kolumna header='b'><cell active='0'>z</cell></kolumna><media><cell></cell></media>",
         {"column 2 has 1 cells, the longest 2; the rest are left empty",
          "1 recordings for 2 rows; the rows without one have none"}},
        {"antonyms without pairs", CheckAntonymFiles, "<pary/>",
         {"the exercise has no pairs, so it cannot be scored"}},
        {"antonyms with a pair without '='", CheckAntonymFiles, "<pary><para>a=b</para><para>c</para></pary>",
         {"pair \"c\" has no opposite after \"=\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.checker, 1, "", c.body), c.problems);
    }
}

// All cases run in program mode 2 with a multimedia entry of x.xml, which yields no problem in any
// of them. A tresc of spaces only counts as no words, and when no sentence has a gap only the one
// exercise-wide message is given, not one per sentence.
TEST(BodyRules, SentenceKindsLoadWithTheirBindings)
{
    struct Case {
        const char* name;
        BodyChecker checker;
        QString body;
        QStringList problems;
    } const cases[] = {
        {"a puzzle without sentences", CheckSentencePuzzleFiles, "", {"no sentences (zdanie)"}},
        {"a puzzle sentence without words", CheckSentencePuzzleFiles,
         "<zdanie id='1'><tresc>Go home.</tresc></zdanie><zdanie id='2'><tresc>  </tresc></zdanie>",
         {"sentence 2 has no words"}},
        {"drag-and-drop: a sentence without a gap", CheckSentenceDragFiles,
         "<zdania><zdanie id='1'>He &lt;is&gt; here.</zdanie><zdanie id='2'>No gap.</zdanie></zdania>",
         {"sentence 2 has no gap in angle brackets and gets no tile"}},
        {"drag-and-drop: no gap at all", CheckSentenceDragFiles, "<zdania><zdanie id='1'>No gap.</zdanie></zdania>",
         {"no sentence has a gap in angle brackets: the exercise cannot be scored"}},
        {"a sentence file without sentences", CheckSentenceFileFiles, "<polecenia/>", {"no sentences (zdanie)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.checker, 2, "<multimedia>x.xml</multimedia>", c.body), c.problems);
    }
}
