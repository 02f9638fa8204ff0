/*
 * Drives the CLI against a copy of the selko course fixture: listing its tree, recording a
 * learner's results, expanding shortcuts, checking the course and parsing options. Each test calls
 * copySelko into its own temporary folder and edits only that copy. Recording writes the learner's
 * results file in UTF-16LE, which the tests read back with decodeUtf16Le. tree then shows what was
 * recorded and follows the learner's own config. Output lines are tab-separated, with the exercise
 * title in field 7.
 */
#include "TestSupport.h"
#include "Utf16Text.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using CliOutcome = testsupport::ProgramRun;

CliOutcome cli(const QStringList& args)
{
    return testsupport::runProgram(QStringLiteral(ORVANTA_CLI), args);
}

// Returns the folder inside tmp that holds the fixture copy; it lasts only as long as tmp.
QString copySelko(QTemporaryDir& tmp)
{
    return testsupport::copyFixture(QStringLiteral(FIXTURES_DIR "/selko"), tmp);
}

} // namespace

TEST(Cli, TreeListsTheCourseAndAsksForTheModeWhenNamesDoNotDecide)
{
    QTemporaryDir tmp;
    const QString dir = copySelko(tmp);
    // Without --mode the command cannot pick a tree for this course, so it exits 1 and asks for
    // the mode.
    const CliOutcome ask = cli({"tree", "--app-dir", dir});
    EXPECT_EQ(ask.exitCode, 1);
    EXPECT_TRUE(ask.err.contains("pass --mode")) << ask.err.toStdString();

    const CliOutcome tree = cli({"tree", "--app-dir", dir, "--mode", "1"});
    ASSERT_EQ(tree.exitCode, 0) << tree.err.toStdString();
    // SkipEmptyParts drops the empty piece after the last newline, so 24 counts only real lines.
    const QStringList lines = tree.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 24);
    // An exact line pins the field order, including the backslash in the package path and the
    // empty fields.
    EXPECT_EQ(lines[4], QStringLiteral("4\t2\t3\t3\t0\t1\tPaczki\\pc_a.xml\t\t0\t0\t\t\t1"));
    EXPECT_EQ(lines[1].split('\t')[7], "Trzy obrazki");

    // --lang 1 switches the titles in field 7, here to "Listening" on the first line.
    const CliOutcome english = cli({"tree", "--app-dir", dir, "--mode", "1", "--lang", "1"});
    EXPECT_EQ(english.out.split('\n')[0].split('\t')[7], "Listening");
}

TEST(Cli, RecordWritesTheUsersResultsAndTreeShowsThem)
{
    QTemporaryDir tmp;
    const QString dir = copySelko(tmp);
    // A learner logs in by the profile's Id: create one (Id 1), then take its
    // results file away so the first recording recreates it.
    const CliOutcome created = cli({"profiles", "create", "--app-dir", dir, "--login", "Ala", "--gender", "K",
                                    "--figure", "12"});
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    // The first profile gets Id 1, printed alone on standard output.
    ASSERT_EQ(created.out, "1\n");
    QFile::remove(dir + "/Users/1_stat.xml");
    const QStringList base{"--app-dir", dir, "--mode", "1", "--user", "1"};
    // A fixed --today keeps the schedule predictable: score 50 sets the review three days later
    // with count 1.
    const CliOutcome rec = cli(QStringList{"record"} + base +
                        QStringList{"--file", "dial_01.xml", "--kind", "14", "--score", "50", "--today", "2024-03-10"});
    ASSERT_EQ(rec.exitCode, 0) << rec.err.toStdString();
    // The results file did not exist: recreated with the notice, then written.
    EXPECT_TRUE(rec.err.contains(QStringLiteral("Brak pliku ze statystykami!")));
    EXPECT_EQ(rec.out, QStringLiteral("9\t2\t3\t14\t0\t2\tdial_01.xml\tRozumienie\t50\t1\t10-03-2024\t2024-03-13\t1\n"));
    // The results file is UTF-16LE and stores the review date with its count after "=".
    EXPECT_TRUE(decodeUtf16Le(testsupport::readAll(dir + "/Users/1_stat.xml"))
                    .contains("<datapowtorka>2024-03-13=1</datapowtorka>"));

    // Recording again on the review day moves the next review six days on and raises the count to
    // 2. Since the file now exists, standard error stays empty.
    const CliOutcome again = cli(QStringList{"record"} + base +
                          QStringList{"--file", "dial_01.xml", "--kind", "14", "--score", "50", "--today", "2024-03-13"});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.err.isEmpty()) << again.err.toStdString();
    EXPECT_TRUE(again.out.endsWith("\t50\t1\t13-03-2024\t2024-03-19\t2\n")) << again.out.toStdString();

    // tree reads the results back; field 10 of this line carries the date of the last recording.
    const CliOutcome tree = cli(QStringList{"tree"} + base);
    ASSERT_EQ(tree.exitCode, 0);
    EXPECT_TRUE(tree.out.contains("7\t1\t2\t102\t2\t2\tdial_01.xml\tDialog w sklepie\t16\t1\t13-03-2024\t\t1\n"))
        << tree.out.toStdString();

    // A file and kind that the course does not pair are refused with both named.
    const CliOutcome missing = cli(QStringList{"record"} + base + QStringList{"--file", "nope.xml", "--kind", "3", "--score", "1"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("no exercise nope.xml of kind 3"));

    // A truncated results file must be refused and left byte for byte as it was.
    testsupport::writeAll(dir + "/Users/1_stat.xml", "<cwiczenia>");
    const CliOutcome broken = cli(QStringList{"record"} + base +
                           QStringList{"--file", "dial_01.xml", "--kind", "14", "--score", "50"});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_TRUE(broken.err.contains(QStringLiteral("Plik ze statystykami jest uszkodzony")));
    EXPECT_EQ(testsupport::readAll(dir + "/Users/1_stat.xml"), QByteArray("<cwiczenia>"));

    // A user Id with no profile is refused by tree as well.
    const CliOutcome nobody = cli({"tree", "--app-dir", dir, "--mode", "1", "--user", "9"});
    EXPECT_EQ(nobody.exitCode, 1);
    EXPECT_TRUE(nobody.err.contains("no profile with Id 9")) << nobody.err.toStdString();
}

TEST(Cli, RecordAndTreeUseTheLearnersOwnSettings)
{
    QTemporaryDir tmp;
    const QString dir = copySelko(tmp);
    ASSERT_EQ(cli({"profiles", "create", "--app-dir", dir, "--login", "Ola", "--gender", "K", "--figure", "10"}).exitCode, 0);
    // English interface, reviews end above 40 %.
    const QString cfgPath = dir + "/Users/1_config.xml";
    // The config is UTF-16LE, so it is decoded, the two values are replaced, and it is encoded
    // again with a BOM.
    QString cfg = decodeUtf16Le(testsupport::readAll(cfgPath));
    cfg.replace("<value id=\"1\">0</value>", "<value id=\"1\">1</value>");
    cfg.replace("<value id=\"5\">61</value>", "<value id=\"5\">40</value>");
    testsupport::writeAll(cfgPath, encodeUtf16LeWithBom(cfg));

    const QStringList base{"--app-dir", dir, "--mode", "1", "--user", "1"};
    const CliOutcome rec = cli(QStringList{"record"} + base +
                               QStringList{"--file", "dial_01.xml", "--kind", "14", "--score", "50", "--today", "2024-03-10"});
    ASSERT_EQ(rec.exitCode, 0) << rec.err.toStdString();
    // The first recording schedules a review; the second, above 40 %, ends them.
    EXPECT_TRUE(rec.out.endsWith("\t50\t1\t10-03-2024\t2024-03-13\t1\n")) << rec.out.toStdString();
    const CliOutcome again = cli(QStringList{"record"} + base +
                                 QStringList{"--file", "dial_01.xml", "--kind", "14", "--score", "50", "--today", "2024-03-11"});
    // Above the 40 % limit the review field becomes 0 and the count stays at 1.
    EXPECT_TRUE(again.out.endsWith("\t50\t1\t11-03-2024\t0\t1\n")) << again.out.toStdString();

    const CliOutcome tree = cli(QStringList{"tree"} + base);
    ASSERT_EQ(tree.exitCode, 0) << tree.err.toStdString();
    EXPECT_EQ(tree.out.split('\n')[0].split('\t')[7], "Listening"); // the learner's interface language
}

TEST(Cli, NormalizeAndCheck)
{
    QTemporaryDir tmp;
    const QString dir = copySelko(tmp);
    // normalize expands dont to do not through the installation's shortcut table.
    const CliOutcome n = cli({"normalize", "--app-dir", dir, "I dont know"});
    EXPECT_EQ(n.exitCode, 0);
    EXPECT_EQ(n.out, "I do not know\n");

    // The course fixture is no whole installation (no skin, help, trainer...):
    // only its course problems are looked at here.
    const QString missingItem = "problem: Dane\\pc_01.xml: package element file Dane\\Paczki\\pc_b.xml is missing";
    // check exits 1 while a course problem is listed, and the problem names the package and its
    // missing element with backslashes.
    const CliOutcome check = cli({"check", "--app-dir", dir, "--mode", "1"});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_TRUE(check.out.contains(missingItem));
    EXPECT_FALSE(check.out.contains("media root")) << check.out.toStdString(); // cd is relative to the installation

    // A minimal kind-31 file with one sentence. Once it is written, the missing-file problem and
    // every other line naming the file are gone.
    testsupport::writeAll(dir + "/Dane/Paczki/pc_b.xml",
                          "<cwiczenie><config><grupa>1</grupa><poziom>1</poziom><typ_cw>31</typ_cw></config><body>"
                          "<kolumna id=\"1\">True</kolumna><kolumna id=\"2\">False</kolumna>"
                          "<zdanie odp=\"1\"><tresc>Yes.</tresc></zdanie></body></cwiczenie>");
    const CliOutcome fixed = cli({"check", "--app-dir", dir, "--mode", "1"});
    EXPECT_FALSE(fixed.out.contains(missingItem)) << fixed.out.toStdString();
    EXPECT_FALSE(fixed.out.contains("Paczki\\pc_b.xml")) << fixed.out.toStdString();
}

// Options go anywhere on the line, as after "git -C DIR"; an option the
// command does not know is refused wherever it stands.
TEST(Cli, OptionsGoBeforeOrAfterTheCommandAndUnknownOnesAreRefused)
{
    QTemporaryDir tmp;
    const QString dir = copySelko(tmp);
    // The usual order gives the reference output, which the reordered lines must match exactly.
    const CliOutcome after = cli({"tree", "--app-dir", dir, "--mode", "1"});
    ASSERT_EQ(after.exitCode, 0) << after.err.toStdString();
    const QList<QStringList> sameLines = {
        {"--app-dir", dir, "tree", "--mode", "1"},
        {"--app-dir", dir, "--mode", "1", "tree"},
    };
    for (const QStringList& line : sameLines) {
        SCOPED_TRACE(line.join(u' ').toStdString());
        const CliOutcome run = cli(line);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, after.out);
    }
    // a flag before the command takes no value
    const CliOutcome flag = cli({"--prefix", "dictionary", "--file", FIXTURES_DIR "/none.txt", "ab"});
    // Only the absence of an unknown-option error is checked; the dictionary file need not exist.
    EXPECT_FALSE(flag.err.contains("unknown")) << flag.err.toStdString();

    // An unknown option is refused before or after the command, and the mode command does not
    // accept --user.
    const QList<QStringList> refused = {
        {"tree", "--app-dir", dir, "--mode", "1", "--colour", "red"},
        {"--colour", "red", "--app-dir", dir, "tree", "--mode", "1"},
        {"mode", "--user", "1", "--app-dir", dir},
    };
    for (const QStringList& line : refused) {
        SCOPED_TRACE(line.join(u' ').toStdString());
        const CliOutcome run = cli(line);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains("unknown option --")) << run.err.toStdString();
    }
    // Options alone, without a command word, exit 1.
    const CliOutcome none = cli({"--app-dir", dir});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains("no command")) << none.err.toStdString();
}
