// orvanta-trainer-shots --skin DIR --sample DIR --out DIR: screenshots of the
// pronunciation trainer on the sample course's lessons: the lesson grid with
// the phrase popup, and the lesson window after a recognized attempt (a
// phrase spoken by espeak-ng with one word replaced, fed as the microphone)
// in waveform and in spectrogram view with the word bands of the attempt and
// the model. DIR of --skin is a folder of skin pictures (orvanta-skingen).
#include "AnsiText.h"
#include "Clock.h"
#include "FakeAudioOutput.h"
#include "FakeMessageService.h"
#include "FileAudioInput.h"
#include "FolderSkin.h"
#include "Installation.h"
#include "LessonGrid.h"
#include "PocketSphinxRecognizer.h"
#include "ShellContext.h"
#include "SkinFonts.h"
#include "SlownikBuilder.h"
#include "TUstawienia.h"
#include "TfrmLekcja.h"
#include "TfrmWyborLekcji.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Runs espeak-ng at speed 150 with the given voice and writes the speech as a WAV file to path. It
// succeeds only if the process finishes within 30 seconds and exits with code 0, so a program that
// never starts also counts as failure.
bool speak(const QString& voice, const QString& text, const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), voice, QStringLiteral("-s"), QStringLiteral("150"),
                                          QStringLiteral("-w"), path, text});
    return p.waitForFinished(30000) && p.exitCode() == 0;
}

// Creates the parent folders first, then reports success only when every byte was written.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Runs a local event loop until the signal fires or ms milliseconds pass, whichever comes first.
// The caller cannot tell which one ended the wait, so a timeout passes silently.
void waitFor(QObject* sender, const char* signal, int ms)
{
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, SLOT(quit()));
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Prints the text to standard error with the tool's prefix and returns 1, so main can return it
// directly as the exit code.
int fail(const QString& text)
{
    std::fprintf(stderr, "orvanta-trainer-shots: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless the caller chose one, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallSkinFonts();
    QString skinDir, sampleDir, outDir;
    const QStringList args = app.arguments();
    // Arguments are read in flag and value pairs. An unknown flag's value is skipped, and a last
    // flag with no value is ignored.
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--skin")
            skinDir = args[i + 1];
        else if (args[i] == u"--sample")
            sampleDir = args[i + 1];
        else if (args[i] == u"--out")
            outDir = args[i + 1];
    }
    if (skinDir.isEmpty() || sampleDir.isEmpty() || outDir.isEmpty())
        return fail(QStringLiteral("usage: orvanta-trainer-shots --skin DIR --sample DIR --out DIR"));
    QDir().mkpath(outDir);

    // An installation with the sample's lessons (ANSI) and pronunciations.
    QTemporaryDir tmp;
    const QString appDir = tmp.path();
    QDirIterator it(sampleDir + QStringLiteral("/ansi/Lekcje"), QDir::Files);
    QStringList lessonLines;
    // Each sample lesson file is copied into the temporary installation, re-encoded by
    // encodeAnsiLossy. Only lines from files other than Lekcje.txt feed the word list.
    while (it.hasNext()) {
        const QString f = it.next();
        QFile in(f);
        in.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(in.readAll());
        writeFile(appDir + QStringLiteral("/Lekcje/") + it.fileName(), encodeAnsiLossy(text));
        if (it.fileName() != u"Lekcje.txt")
            lessonLines += text.split(u'\n', Qt::SkipEmptyParts);
    }
    writeFile(appDir + QStringLiteral("/Lekcje/Statystyka.xml_"), "<?xml version=\"1.0\"?><statystyka/>");
    const auto cmu = ReadCmuDictionary(DefaultCmuDictionaryPath());
    if (!cmu.ok())
        return fail(cmu.failure().text);
    QSet<QString> words;
    // The set drops repeated words, so each lesson word is looked up once when slownik.dct is
    // built from the CMU dictionary.
    for (const QString& w : LessonWords(lessonLines))
        words.insert(w);
    writeFile(appDir + QStringLiteral("/slownik.dct"), SlownikBytes(*cmu, words));
    writeFile(appDir + QStringLiteral("/tmp0.dct"), BaseDictionaryBytes(PhoneSet(*cmu)));
    QDir(appDir).mkpath(QStringLiteral("Users"));
    QDir(appDir).mkpath(QStringLiteral("Lekcje/Wav"));

    Installation inst;
    inst.appDir = appDir;
    TUstawienia settings;
    settings.User.Id = 1;
    settings.User.Login = QStringLiteral("Anna");
    settings.User.Gender = QStringLiteral("K");
    FolderSkin skin(skinDir);
    const auto record = MeasureSkinRecord(skin);
    FakeMessageService messages;
    FakeAudioOutput audio;
    SystemClock clock;
    // If measuring the skin fails, a record built from the folder skin alone is used instead.
    ShellContext ctx{inst, settings, record ? *record : SkinRecord{&skin}, messages, audio, clock};

    // The model of "I'm fine, thank you." in one voice; the attempt, in another,
    // says "tank" for "thank".
    TfrmWyborLekcji list(ctx, {});
    if (auto problem = list.LoadLessons())
        return fail(problem->text);
    // This is the third phrase (index 2) of the first loaded lesson. Its model WAV is spoken under
    // the phrase's own model file name in Lekcje/Wav.
    const TFraza& first = list.lessons()[0].phrases[2];
    if (!speak(QStringLiteral("en-gb"), first.text, appDir + QStringLiteral("/Lekcje/Wav/") + first.model))
        return fail(QStringLiteral("espeak-ng could not speak"));
    const QString attempt = appDir + QStringLiteral("/attempt.wav");
    speak(QStringLiteral("en-us"), QStringLiteral("I'm fine, tank you."), attempt);
    FileAudioInput microphone(attempt, 300);
    auto recognizer = PocketSphinxRecognizer::create(microphone, DefaultSphinxSettings());
    if (!recognizer.ok())
        return fail(recognizer.failure().text);
    TfrmLekcja lesson(ctx, **recognizer, {});
    list.setLessonWindow(&lesson);
    (void)list.LoadStatistics(1);
    // A few lessons practised before.
    const int scores[][4] = {{1, 82, 90, 75}, {2, 64, 70, 58}, {3, 91, 95, 88}, {5, 47, 40, 55}};
    // Each row is lesson number, overall result, score for odd-indexed phrases, then score for
    // even-indexed ones. For example, lesson 1 gives phrases 0 and 2 a score of 75, phrases 1 and
    // 3 a score of 90, and a result of 82.
    for (const auto& s : scores) {
        for (int j = 0; j < int(list.lessons()[size_t(s[0] - 1)].phrases.size()); ++j)
            list.RecordPhraseScore(s[0], j, j % 2 ? s[2] : s[3]);
        list.RecordResult(s[0], s[1]);
    }
    list.Rebuild();
    list.show();
    QTest::qWait(50);
    // Moves the pointer 8 pixels into the grid's third row at x 120, so the shot shows that row's
    // phrase popup.
    QTest::mouseMove(list.Menu, QPoint(120, LessonGrid::RowHeight * 2 + 8));
    QTest::qWait(50);
    list.grab().save(outDir + QStringLiteral("/trainer-lessons.png"));

    list.OpenLesson(1);
    // The two NextPhrase calls step on to the third phrase, the one whose model was spoken above.
    lesson.NextPhrase();
    lesson.NextPhrase();
    lesson.Recognize();
    // Each wait gives up after 60 seconds. The screenshots are taken either way, and success is
    // judged only by attemptPresent at the end.
    waitFor(&lesson, SIGNAL(attemptFinished()), 60000);
    waitFor(&lesson, SIGNAL(modelBandsReady()), 60000);
    QTest::qWait(50);
    lesson.grab().save(outDir + QStringLiteral("/trainer-lesson-waveform.png"));
    lesson.SetSpectrogramView(true);
    QTest::qWait(50);
    lesson.grab().save(outDir + QStringLiteral("/trainer-lesson-spectrogram.png"));
    // The output folder is printed whether or not the attempt was accepted.
    std::printf("%s\n", qPrintable(outDir));
    return lesson.attemptPresent() ? 0 : fail(QStringLiteral("the attempt was not accepted"));
}
