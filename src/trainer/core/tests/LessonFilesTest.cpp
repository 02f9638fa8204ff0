// Lesson files, Lekcje.txt and the learner's trainer statistics.
#include "AnsiText.h"
#include "TrainerLessons.h"
#include "TrainerStatistics.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An installation with three lessons in Lekcje.txt: two readable, one whose
// file is missing, and one refused for naming a file outside Lekcje.
class TrainerInstallation : public testing::Test {
protected:
    // SetUp writes a fresh installation for each test, then loads its lessons once, so every test
    // starts from that result. Lekcje.txt has five lines: four entries and a blank line, which the
    // tests expect to give no lesson.
    void SetUp() override
    {
        app = tmp.path();
        QDir(app).mkpath("Lekcje/Wav");
        QDir(app).mkpath("Users");
        write("Lekcje/Lekcje.txt", "Powitania=l1.txt\r\nRodzina=l2.txt\r\n\r\nLiczby=brak.txt\r\nZle=..\\l1.txt\r\n");
        // The third phrase has three fields only, so its model field is left out.
        write("Lekcje/l1.txt", "Hello.=Cześć.=HELLO=hello.wav\r\nGood morning.=Dzień dobry.=GOOD/MORNING=gm.wav\r\n"
                               "Bye.=Pa.=BYE\r\n");
        write("Lekcje/l2.txt", "My mother.=Moja mama.=MY/MOTHER=m.wav\r\n");
        // This is the template for learners' statistics files; one test deletes it to check what
        // happens without it.
        write("Lekcje/Statystyka.xml_", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<statystyka/>\r\n");
        LessonsLoad load = LoadLessons(app);
        lessons = std::move(load.lessons);
        problem = load.problem;
    }
    void write(const QString& rel, const char* text)
    {
        // Files go through encodeAnsiLossy so that they hold the ANSI code page bytes the loader
        // reads, not UTF-8.
        testsupport::writeAll(QDir(app).filePath(rel), encodeAnsiLossy(QString::fromUtf8(text)));
    }
    QString statText(int user) const
    {
        return QString::fromUtf8(testsupport::readAll(TrainerStatsPath(app, user)));
    }

    QTemporaryDir tmp;
    QString app;
    std::vector<TLekcja> lessons;
    std::optional<Failure> problem;
};

} // namespace

TEST_F(TrainerInstallation, LessonsKeepTheirPlacesWhenAFileIsMissingOrRefused)
{
    // Every entry keeps its slot, even one whose file could not be read. Statistics are later
    // matched to lessons by this position.
    ASSERT_EQ(lessons.size(), 4u);
    EXPECT_EQ(lessons[0].title, "Powitania");
    ASSERT_EQ(lessons[0].phrases.size(), 3u);
    const TFraza& p = lessons[0].phrases[1];
    EXPECT_EQ(p.text, "Good morning.");
    EXPECT_EQ(p.hint, "Dzień dobry.");
    EXPECT_EQ(p.words, "GOOD/MORNING");
    EXPECT_EQ(p.model, "gm.wav");
    EXPECT_EQ(lessons[0].phrases[2].model, ""); // a missing field is empty
    EXPECT_TRUE(lessons[1].fileRead);
    EXPECT_FALSE(lessons[2].fileRead);
    EXPECT_TRUE(lessons[2].phrases.empty());
    EXPECT_FALSE(lessons[3].fileRead); // "..\l1.txt" is not read although the file exists
    ASSERT_TRUE(problem.has_value());
    // The problem lists each unread file in Lekcje.txt order, separated by commas, and ends with a
    // period.
    EXPECT_EQ(problem->text, "Brak pliku lekcji: brak.txt, ..\\l1.txt.");

    // Files reached through links that lead out of the installation are
    // refused like names that do.
    QTemporaryDir outside;
    testsupport::writeAll(outside.filePath("l3.txt"), "Hi.=Cześć.=HI=hi.wav\r\n");
    testsupport::writeAll(outside.filePath("hi.wav"), "RIFF");
    // A link whose target lies outside the installation must be refused like a ".." name. This
    // holds both for a lesson file and for a model wave under Lekcje/Wav.
    ASSERT_TRUE(QFile::link(outside.filePath("l3.txt"), QDir(app).filePath("Lekcje/l3.txt")));
    ASSERT_TRUE(QFile::link(outside.filePath("hi.wav"), QDir(app).filePath("Lekcje/Wav/hi.wav")));
    write("Lekcje/Lekcje.txt", "Powitania=l1.txt\r\nObce=l3.txt\r\n");
    const LessonsLoad linked = LoadLessons(app);
    ASSERT_EQ(linked.lessons.size(), 2u);
    EXPECT_FALSE(linked.lessons[1].fileRead);
    EXPECT_EQ(ModelFilePath(app, "hi.wav"), QString());
    testsupport::writeAll(QDir(app).filePath("Lekcje/Wav/hello.wav"), "RIFF");
    // Model lookup ignores case, and it gives the file's own spelling on disk.
    EXPECT_EQ(QFileInfo(ModelFilePath(app, "HELLO.WAV")).fileName(), "hello.wav");

    QFile::remove(QDir(app).filePath("Lekcje/Lekcje.txt"));
    // Without the index, no lesson is loaded, and the problem names Lekcje.txt itself.
    const LessonsLoad none = LoadLessons(app);
    EXPECT_TRUE(none.lessons.empty());
    ASSERT_TRUE(none.problem.has_value());
    EXPECT_EQ(none.problem->text, "Brak pliku lekcji: Lekcje.txt.");
}

TEST(TrainerLessons, PlainFileNames)
{
    // IsPlainFileName refuses an empty name, any "..", either kind of separator and a drive
    // prefix. "a..b.wav" is refused too, although it has no separator. Blanks are allowed.
    const struct {
        const char* name;
        bool plain;
    } cases[] = {{"lekcja_01.txt", true}, {"a b.wav", true}, {"", false},          {"..", false},
                 {"../x.txt", false},     {"..\\x", false},  {"Wav/a.wav", false}, {"C:a.wav", false},
                 {"a..b.wav", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsPlainFileName(QString::fromUtf8(c.name)), c.plain);
    }
}

TEST(TrainerLessons, LessonScoreIsTheMeanWithUnattemptedPhrasesAsZero)
{
    // There are four phrases and two of them are scored: (80 + 0 + 0 + 70) / 4 = 37.5, which comes
    // out as 37. An empty list gives 0.
    std::vector<TFraza> phrases(4);
    phrases[0].score = 80;
    phrases[3].score = 70;
    EXPECT_EQ(LessonScore(phrases), 37);
    EXPECT_EQ(LessonScore({}), 0);
}

TEST_F(TrainerInstallation, FirstLoginCreatesTheFileWithEveryLessonAtZero)
{
    // Scores left from another learner must be cleared when the loaded learner has no file.
    lessons[0].score = 55; // left over from the learner before
    lessons[0].phrases[0].score = 90;
    EXPECT_FALSE(LoadStatistics(lessons, app, 7).has_value());
    EXPECT_EQ(lessons[0].score, 0);
    EXPECT_EQ(lessons[0].phrases[0].score, 0);
    // The created file has one lekcja per lesson, with ids counted from 1 by position and score 0.
    // The date 30.12.1899 marks no date. A lesson with no phrases gets an empty element.
    EXPECT_EQ(statText(7), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                           "<statystyka>"
                           "<lekcja id=\"1\" wynik=\"0\" data=\"30.12.1899\">"
                           "<fraza id=\"1\">0</fraza><fraza id=\"2\">0</fraza><fraza id=\"3\">0</fraza></lekcja>"
                           "<lekcja id=\"2\" wynik=\"0\" data=\"30.12.1899\"><fraza id=\"1\">0</fraza></lekcja>"
                           "<lekcja id=\"3\" wynik=\"0\" data=\"30.12.1899\"/>"
                           "<lekcja id=\"4\" wynik=\"0\" data=\"30.12.1899\"/>"
                           "</statystyka>");
}

TEST_F(TrainerInstallation, StatisticsAreReadByPositionAndWrittenBack)
{
    // Elements are matched by position and their id attributes are ignored. The fourth fraza goes
    // beyond the lesson's three phrases. "abc" is not a number, but that lesson's date is still
    // read. The third lekcja has no id, and the fourth lesson has no element.
    write("Users/3_t_stat.xml",
          "<?xml version=\"1.0\"?><statystyka>"
          "<lekcja id=\"9\" wynik=\"37\" data=\"12.03.2024 14:05:09\"><fraza id=\"5\">80</fraza><fraza>x</fraza>"
          "<fraza>0</fraza><fraza>99</fraza></lekcja>"
          "<lekcja id=\"2\" wynik=\"abc\" data=\"2024-03-01\"><fraza>70</fraza></lekcja>"
          "<lekcja wynik=\"64\" data=\"wczoraj\"/>"
          "</statystyka>");
    EXPECT_FALSE(LoadStatistics(lessons, app, 3).has_value());
    EXPECT_EQ(lessons[0].score, 37);
    EXPECT_EQ(lessons[0].date, QDateTime(QDate(2024, 3, 12), QTime(14, 5, 9)));
    EXPECT_EQ(lessons[0].phrases[0].score, 80);
    EXPECT_EQ(lessons[0].phrases[1].score, 0); // not a number
    EXPECT_EQ(lessons[1].score, 0);
    EXPECT_EQ(lessons[1].date, QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    EXPECT_EQ(lessons[1].phrases[0].score, 70);
    EXPECT_EQ(lessons[2].score, 64); // an unreadable date keeps the score
    EXPECT_FALSE(lessons[2].date.isValid());
    EXPECT_EQ(lessons[3].score, 0); // no element: stays 0

    lessons[1].score = 50;
    lessons[1].date = QDateTime(QDate(2024, 3, 15), QTime(9, 0, 1));
    ASSERT_TRUE(WriteStatistics(lessons, TrainerStatsPath(app, 3)).ok());
    const QString text = statText(3);
    // The whole file is rewritten, so there are four lekcja elements, not the three read plus
    // four.
    EXPECT_EQ(text.count("<lekcja"), 4); // rewritten, not appended to
    // On writing, the id is renumbered from the position, so "9" becomes "1".
    EXPECT_TRUE(text.contains("<lekcja id=\"1\" wynik=\"37\" data=\"12.03.2024 14:05:09\">"));
    EXPECT_TRUE(text.contains("<lekcja id=\"2\" wynik=\"50\" data=\"15.03.2024 09:00:01\"><fraza id=\"1\">70</fraza>"));

    // Round trip: a reset copy reloaded from the written file must equal the lessons field by
    // field.
    std::vector<TLekcja> again = lessons;
    ResetStatistics(again);
    EXPECT_FALSE(LoadStatistics(again, app, 3).has_value());
    for (size_t i = 0; i < lessons.size(); ++i) {
        EXPECT_EQ(again[i].score, lessons[i].score);
        EXPECT_EQ(again[i].date, lessons[i].date);
        for (size_t j = 0; j < lessons[i].phrases.size(); ++j)
            EXPECT_EQ(again[i].phrases[j].score, lessons[i].phrases[j].score);
    }

    // Another learner without a file starts from zero, not from these scores.
    EXPECT_FALSE(LoadStatistics(again, app, 4).has_value());
    // Loading learner 4, who has no file, resets the scores and dates held by the earlier learner.
    EXPECT_EQ(again[0].score, 0);
    EXPECT_EQ(again[0].phrases[0].score, 0);
    EXPECT_FALSE(again[0].date.isValid());
}

TEST_F(TrainerInstallation, ADamagedFileIsReportedKeptAsBackupAndReplacedAtTheNextWrite)
{
    // The XML is cut off mid-tag. Loading it gives a notice containing "uszkodzony" and resets the
    // scores. The damaged bytes are copied unchanged to a ".bak" file. The next WriteStatistics
    // replaces the file, so the reload after it succeeds.
    write("Users/5_t_stat.xml", "<statystyka><lekcja wynik=\"40\"");
    lessons[0].score = 77;
    const auto notice = LoadStatistics(lessons, app, 5);
    ASSERT_TRUE(notice.has_value());
    EXPECT_TRUE(notice->text.contains("uszkodzony")) << notice->text.toStdString();
    EXPECT_EQ(lessons[0].score, 0);
    EXPECT_EQ(testsupport::readAll(TrainerStatsPath(app, 5) + ".bak"), "<statystyka><lekcja wynik=\"40\"");
    lessons[0].score = 12;
    ASSERT_TRUE(WriteStatistics(lessons, TrainerStatsPath(app, 5)).ok());
    EXPECT_FALSE(LoadStatistics(lessons, app, 5).has_value());
    EXPECT_EQ(lessons[0].score, 12);

    // Another root element is not a statistics file either.
    write("Users/6_t_stat.xml", "<cwiczenia/>");
    // A well-formed file whose root element is not statystyka also gives a notice.
    EXPECT_TRUE(LoadStatistics(lessons, app, 6).has_value());
}

TEST_F(TrainerInstallation, AMissingTemplateIsReportedAndTheFileStillCreated)
{
    // Without Statystyka.xml_, a notice is returned, yet the learner's file is still created.
    QFile::remove(QDir(app).filePath("Lekcje/Statystyka.xml_"));
    const auto notice = LoadStatistics(lessons, app, 8);
    ASSERT_TRUE(notice.has_value());
    EXPECT_TRUE(QFile::exists(TrainerStatsPath(app, 8)));
}

TEST(TrainerStatistics, Dates)
{
    // Each text is parsed, and the parsed value is formatted back. Day.month.year may have
    // one-digit fields and an optional time. ISO dates may use a T or a blank. A midnight time is
    // written as the date alone. 30.12.1899, empty text, impossible dates and slashes all read as
    // no date, which is written as 30.12.1899.
    const struct {
        const char* text;
        QDateTime read;
        const char* written;
    } cases[] = {
        {"12.03.2024 14:05:09", QDateTime(QDate(2024, 3, 12), QTime(14, 5, 9)), "12.03.2024 14:05:09"},
        {"01.02.2024", QDateTime(QDate(2024, 2, 1), QTime(0, 0)), "01.02.2024"},
        {"1.2.2024 7:05:00", QDateTime(QDate(2024, 2, 1), QTime(7, 5)), "01.02.2024 07:05:00"},
        {"2024-03-12T14:05:09", QDateTime(QDate(2024, 3, 12), QTime(14, 5, 9)), "12.03.2024 14:05:09"},
        {"2024-03-12 14:05:09", QDateTime(QDate(2024, 3, 12), QTime(14, 5, 9)), "12.03.2024 14:05:09"},
        {"2024-03-12", QDateTime(QDate(2024, 3, 12), QTime(0, 0)), "12.03.2024"},
        {"30.12.1899", QDateTime(), "30.12.1899"},
        {"", QDateTime(), "30.12.1899"},
        {"32.13.2024", QDateTime(), "30.12.1899"},
        {"3/12/2024", QDateTime(), "30.12.1899"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QDateTime d = ParseStatDate(QString::fromLatin1(c.text));
        EXPECT_EQ(d, c.read);
        EXPECT_EQ(FormatStatDate(d), QString::fromLatin1(c.written));
    }
    // GridDate shows "-" for no date; otherwise it shows only the day, month and year, without the
    // time.
    EXPECT_EQ(GridDate(QDateTime()), "-");
    EXPECT_EQ(GridDate(QDateTime(QDate(2024, 3, 12), QTime(14, 5))), "12.03.2024");
}
