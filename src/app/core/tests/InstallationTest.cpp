/*
 * Checks the installation helpers with Google Test and no window. It covers text lookup by id, the
 * minimum screen size, reading and checking the media root from Config/cfg.ini, the mode tables,
 * guessing the course from exercise file names, listing the data folder, writing a new learner's
 * files and the interface scale. Tests that touch the disk work in their own QTemporaryDir. They
 * fill an Installation by hand with appDir, programMode or cdDir before calling the function under
 * test.
 */
#include "Installation.h"
#include "InterfaceScale.h"
#include "ProgramMode.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(UiText, LooksUpTheFirstEntryAndKeepsLaterEqualsSigns)
{
    UiTextTable t;
    t.append(41, "Sprawdź");
    t.append(42, "");                 // a hint without a text in this language
    t.append(41, "second");           // duplicate id: the first wins
    t.append(7, "a=b=c");             // everything after the first "=" is the text
    // appendRaw adds a line with no "=" at all, and the lookups below still find their entries
    // around it.
    t.appendRaw("noequals");
    EXPECT_EQ(t.text(41), QStringLiteral("Sprawdź"));
    EXPECT_EQ(t.text(42), "");
    EXPECT_EQ(t.text(7), "a=b=c");
    EXPECT_EQ(t.text(999), "");
    EXPECT_EQ(t.text(4), "");         // "41" is not "4"
}

TEST(Installation, ScreenSizeCheckUsesThe1000By760Limit)
{
    // The limit is inclusive: exactly 1000 x 760 passes. One pixel short in either dimension fails
    // with the same warning, and so does 800 x 600.
    struct Case {
        int w, h;
        bool ok;
    } const cases[] = {{1000, 760, true}, {1024, 768, true}, {999, 768, false}, {1024, 759, false}, {800, 600, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const Status s = CheckScreenSize(c.w, c.h);
        EXPECT_EQ(s.ok(), c.ok);
        if (!s.ok()) {
            EXPECT_EQ(s.failure().caption, "Ostrzeżenie");
            EXPECT_EQ(s.failure().icon, MessageIcon::Warning);
            EXPECT_EQ(s.failure().text,
                      QStringLiteral("Program należy uruchamiać w rozdzielczości 1024 x 768 punktów lub większej."));
        }
    }
}

TEST(Installation, MediaRootFromCfgIni)
{
    QTemporaryDir tmp;
    Installation inst;
    inst.appDir = tmp.path();
    inst.programMode = 1;

    // No cfg.ini, no DEFAULT section, empty CD: the configuration error.
    for (const QByteArray& cfg : {QByteArray(), QByteArray("[OTHER]\r\nCD=x\r\n"), QByteArray("[DEFAULT]\r\nCD=\r\n")}) {
        // The first case is null and writes no file, so cfg.ini is absent for it; the later cases
        // overwrite the same path.
        if (!cfg.isNull())
            testsupport::writeAll(tmp.path() + "/Config/cfg.ini", cfg);
        const Status s = ReadMediaRoot(inst);
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.failure().text, QStringLiteral("Błąd pliku konfiguracyjnego!"));
        EXPECT_EQ(s.failure().caption, QStringLiteral("Błąd"));
    }

    // A root with and without its final separator gives the same CdDir.
    QDir().mkpath(tmp.path() + "/cd/Media");
    for (const QString& cd : {tmp.path() + "/cd", tmp.path() + "/cd\\"}) {
        testsupport::writeAll(tmp.path() + "/Config/cfg.ini", ("[DEFAULT]\r\nCD=" + cd + "\r\n").toUtf8());
        ASSERT_TRUE(ReadMediaRoot(inst).ok());
        ASSERT_TRUE(CheckMediaRoot(inst).ok());
        // Both spellings leave cdDir with exactly one trailing backslash.
        EXPECT_EQ(inst.cdDir, tmp.path() + "/cd\\");
        // mediaPath joins cdDir, the Media folder and the given part, with forward slashes in the
        // result.
        EXPECT_EQ(inst.mediaPath("\\Teksty"), tmp.path() + "/cd/Media/Teksty");
    }

    // A relative root is taken from AppDir, whatever the working folder.
    QDir().mkpath(tmp.path() + "/app/Config");
    QDir().mkpath(tmp.path() + "/media/Media/Teksty");
    Installation rel;
    rel.appDir = tmp.path() + "/app";
    testsupport::writeAll(rel.appDir + "/Config/cfg.ini", "[DEFAULT]\r\nCD=..\\media\r\n");
    ASSERT_TRUE(ReadMediaRoot(rel).ok());
    ASSERT_TRUE(CheckMediaRoot(rel).ok());
    // The lowercase "teksty" comes back as the existing folder Teksty. The relative root is kept
    // as app/.. rather than resolved.
    EXPECT_EQ(rel.mediaPath("\\teksty"), tmp.path() + "/app/../media/Media/Teksty");

    // Missing Media folder: the message names the detected course.
    inst.cdDir = tmp.path() + "/nocd";
    // With mode 2 the expected message names the course word that ModeWord(2) returns.
    inst.programMode = 2;
    const Status s = CheckMediaRoot(inst);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.failure().text, QStringLiteral("Brak płyty CD-ROM programu Orvanta 6.0 Varda. Proszę umieścić płytę "
                                               "w napędzie CD-ROM i uruchomić program ponownie."));
}

TEST(Installation, ModeTables)
{
    EXPECT_EQ(ModeTitle(1), QStringLiteral("Orvanta 6.0 Selko ze słuchu i konwersacje"));
    EXPECT_EQ(ModeTitle(3), QStringLiteral("Orvanta 6.0 Tolvar"));
    EXPECT_EQ(ModeWord(2), QStringLiteral("Varda"));
    EXPECT_EQ(ModeWord(0), "");
    EXPECT_EQ(HelpDirForMode(1), QStringLiteral("\\Pomoc - Selko"));
    EXPECT_EQ(HelpDirForMode(2), QStringLiteral("\\Pomoc - Varda"));
    EXPECT_EQ(HelpDirForMode(3), QStringLiteral("\\Pomoc - Brenn"));
}

TEST(ProgramMode, ScoresTheFileNameFragments)
{
    struct Case {
        QStringList files;
        // The fragments score tf 2, odk 1 and tek 3, summed over the files, so tf plus odk gives
        // 3. As these cases show, sums of 4 or 5 and a sum of 0 all give 0.
        int mode; // 0: ask
    } const cases[] = {
        {{"tf_01.xml"}, 2},
        {{"odk_01.xml"}, 1},
        {{"tek_01.xml"}, 3},
        {{"tf_01.xml", "odk_01.xml"}, 3}, // 2 + 1 without a question
        {{"dial_01.xml"}, 0},             // "dial" holds "dia": 1 + 3
        {{}, 0},                          // empty folder
        {{"TF_01.xml"}, 0},               // case-sensitive
        {{"tf_01.xml", "tek_01.xml"}, 0}, // 2 + 3
        {{"readme.xml"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.join(",").toStdString());
        EXPECT_EQ(ScoreProgramMode(c.files), c.mode);
    }
}

TEST(ProgramMode, ListsOnlyXmlFilesOfTheDataFolder)
{
    QTemporaryDir tmp;
    // Only regular files directly in Dane with an .xml extension in any case are listed.
    // notes.txt, the folder dir_tf.xml and Paczki/pc.xml are left out.
    testsupport::writeAll(tmp.path() + "/Dane/b_tf.xml", "x");
    testsupport::writeAll(tmp.path() + "/Dane/A_odk.XML", "x");
    testsupport::writeAll(tmp.path() + "/Dane/notes.txt", "x");
    QDir().mkpath(tmp.path() + "/Dane/dir_tf.xml");
    testsupport::writeAll(tmp.path() + "/Dane/Paczki/pc.xml", "x");
    // Ascending regardless of letter case; names that differ only in case in
    // the order of their characters.
    for (const char* name : {"b_pc.xml", "_x.xml", "B_pc.xml", "a_pc.xml"})
        testsupport::writeAll(tmp.path() + "/Dane/" + name, "x");
    // "_" sorts before every letter. B_pc.xml comes before b_pc.xml because "B" has the lower
    // character code.
    EXPECT_EQ(ListExerciseFiles(tmp.path()),
              (QStringList{"_x.xml", "A_odk.XML", "a_pc.xml", "B_pc.xml", "b_pc.xml", "b_tf.xml"}));
}

#include "UserFiles.h"

TEST(UserFiles, NewFilesAreByteExact)
{
    QTemporaryDir tmp;
    // Both writers put their files into Users, so the folder is made first; the file names begin
    // with the user id, here 7.
    QDir().mkpath(tmp.path() + "/Users");
    Installation inst;
    inst.appDir = tmp.path();
    ASSERT_TRUE(WriteEmptyResultsFile(inst, 7).ok());
    ASSERT_TRUE(WriteDefaultConfigFile(inst, 7).ok());

    const QByteArray stat = testsupport::readAll(tmp.path() + "/Users/7_stat.xml");
    QByteArray expected("\xFF\xFE");
    // Both files are UTF-16LE after the FF FE byte-order mark, so every ASCII character of the
    // text is followed by a zero byte.
    for (char c : QByteArray("<?xml version=\"1.0\"?><cwiczenia></cwiczenia>\r\n"))
        expected.append(c).append('\0');
    EXPECT_EQ(stat, expected);

    const QByteArray cfg = testsupport::readAll(tmp.path() + "/Users/7_config.xml");
    QByteArray plain;
    // Starting at 2 skips the byte-order mark. Each pair must end in a zero byte, and its first
    // byte rebuilds the ASCII text.
    for (qsizetype i = 2; i < cfg.size(); i += 2) {
        ASSERT_EQ(cfg[i + 1], '\0');
        plain.append(cfg[i]);
    }
    EXPECT_TRUE(cfg.startsWith("\xFF\xFE"));
    EXPECT_EQ(plain, QByteArray("<?xml version=\"1.0\"?>\r\n<config>\r\n<value id=\"1\">0</value>\r\n"
                                "<value id=\"2\">0</value>\r\n<value id=\"3\">0</value>\r\n"
                                "<value id=\"4\">1</value>\r\n<value id=\"5\">61</value>\r\n"
                                "<value id=\"6\">3</value>\r\n<value id=\"7\">1</value>\r\n"
                                "<value id=\"8\">1</value>\r\n<value id=\"9\">1</value>\r\n"
                                "<value id=\"10\">0</value>\r\n<value id=\"11\">1</value>\r\n</config>\r\n"));
    // Missing Users folder: a failure, not a crash.
    inst.appDir = tmp.path() + "/none";
    // With appDir pointing at a folder that does not exist, the write returns a failed Status.
    EXPECT_FALSE(WriteEmptyResultsFile(inst, 1).ok());
}

TEST(InterfaceScale, FitsTheScreenKeepingTheAspect)
{
    // Without an override the scale is the smaller of width / 1024 and height / 768. For 1920 x
    // 1080 that is 1.875 against 1.406, so 1.406; for 1000 x 760 it is 0.977 against 0.990, so
    // 0.977. A 0 x 0 screen gives 1.
    struct Case {
        int w, h;
        QString env;
        double scale;
    } const cases[] = {
        {1024, 768, {}, 1.0},          // today's look
        {1920, 1080, {}, 1080.0 / 768}, // the height limits a wide screen
        {1280, 1024, {}, 1280.0 / 1024}, // the width limits a tall one
        {2048, 1536, {}, 2.0},
        {1000, 760, {}, 1000.0 / 1024}, // the smallest screen allowed shrinks a little
        {1920, 1080, QStringLiteral("1"), 1.0},
        {1920, 1080, QStringLiteral(" 1.5 "), 1.5},
        {1920, 1080, QStringLiteral("abc"), 1080.0 / 768}, // not a number: ignored
        {1920, 1080, QStringLiteral("0"), 1080.0 / 768},   // out of range: ignored
        {1920, 1080, QStringLiteral("-2"), 1080.0 / 768},
        {1920, 1080, QStringLiteral("100"), 1080.0 / 768},
        {0, 0, {}, 1.0}, // no screen known
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " '" << c.env.toStdString() << "'");
        // The third argument replaces the computed scale only when, after trimming, it parses as a
        // number in the accepted range. Here 1 and 1.5 are taken, while 0, -2 and 100 fall back to
        // the computed value.
        EXPECT_DOUBLE_EQ(InterfaceScale(c.w, c.h, c.env), c.scale);
    }
}
