// Every window of the program on the built sample installations (the real
// skin library, backgrounds and form pictures), in both interface languages
// of the sample's definitions: no caption is wider than its place and every
// text drawn on a picture stands out from it (contrast at least 4.5 : 1).
//
// The windows are reached the way a learner reaches them. Exercise windows
// come from the openers the program registers, each opened on a sample
// exercise of its kind, so a kind added later is checked without a change
// here; a top-level window class the walk never reached fails the test
// (add a step that shows it).
#include "ShellDriving.h"

#include "Clock.h"
#include "ExerciseKinds.h"
#include "FakeAudioOutput.h"
#include "FakeMessageService.h"
#include "Installation.h"
#include "LanguageList.h"
#include "OrvantaShell.h"
#include "PictureBox.h"
#include "ScriptedRecognizer.h"
#include "Skin.h"
#include "TAALabel.h"
#include "TElement.h"
#include "TLumListBox.h"
#include "TLumResButton.h"
#include "TUstawienia.h"
#include "TfrmCwiczenie.h"
#include "TfrmInputPass.h"
#include "TfrmLogowanie.h"
#include "TfrmLekcja.h"
#include "TfrmMain.h"
#include "TfrmMedia.h"
#include "TfrmMediaR.h"
#include "TfrmMessage.h"
#include "TfrmMsgBox.h"
#include "TfrmNawigacja.h"
#include "TfrmNewUser.h"
#include "TfrmPodklad.h"
#include "TfrmPomoc.h"
#include "TfrmProgress.h"
#include "TfrmSlownik.h"
#include "TfrmUstawienia.h"
#include "TfrmWyborCwiczenia.h"
#include "TfrmWyborLekcji.h"
#include "WindowTextChecks.h"

#include <QApplication>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

using namespace uidrive;

namespace {

void settle(int ms = 30)
{
    QTest::qWait(ms);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// `to` as a copy of the folder `from` with the same files: each a hard link
// where the file system allows it, a copy otherwise (the program refuses a
// course file that is a link pointing out of its installation). `skip` names
// entries of `from` itself that are left out.
void layOutCopy(const QString& from, const QString& to, const QStringList& skip = {})
{
    namespace fs = std::filesystem;
    const fs::path source = from.toStdString(), target = to.toStdString();
    fs::create_directories(target);
    for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator(); ++it) {
        if (it.depth() == 0 && skip.contains(QString::fromStdString(it->path().filename().string()))) {
            it.disable_recursion_pending();
            continue;
        }
        const fs::path copy = target / fs::relative(it->path(), source);
        std::error_code failed;
        if (it->is_directory()) {
            fs::create_directories(copy);
        } else if (it->is_regular_file()) {
            fs::create_hard_link(it->path(), copy, failed);
            if (failed)
                fs::copy_file(it->path(), copy, fs::copy_options::overwrite_existing);
        }
    }
}

struct Case {
    const char* installation; // folder of the built sample
    int language;             // interface language id of the definitions
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.installation << ", interface language " << c.language;
}

std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.installation) + (info.param.language == 0 ? "_Polish" : "_English");
}

class SampleWindows : public testing::TestWithParam<Case> {
public:
    void SetUp() override
    {
        const QString sample = QStringLiteral(SAMPLE_BUILD_DIR);
        const QString from = sample + u'/' + QLatin1String(GetParam().installation);
        ASSERT_TRUE(QFile::exists(from + QStringLiteral("/resource.dll")))
            << "no sample installation in " << from.toStdString() << " (scripts/build-sample.sh)";
        appDir = tmp.path() + u'/' + QLatin1String(GetParam().installation);
        layOutCopy(from, appDir, {QStringLiteral("Users"), QStringLiteral("orvanta")});
        QDir().mkpath(appDir + QStringLiteral("/Users"));
        layOutCopy(sample + QStringLiteral("/media"), tmp.path() + QStringLiteral("/media"));
        inst.appDir = appDir;
        Expected<LoadedSkin> loaded = LoadSkin(inst.path(QStringLiteral("\\resource.dll")));
        ASSERT_TRUE(bool(loaded)) << loaded.failure().text.toStdString();
        skin = std::move(*loaded);
    }

    void TearDown() override
    {
        shell.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        settle();
    }

    // Checks the window as it is now; `step` says where the walk was.
    void check(QWidget* window, const QString& step)
    {
        ASSERT_NE(window, nullptr) << step.toStdString();
        settle();
        checked.insert(QString::fromLatin1(window->metaObject()->className()));
        for (const TextProblem& p : ClippedCaptions(window))
            clipped << QStringLiteral("[%1] ").arg(step) + Describe({p});
        for (const TextProblem& p : FaintTexts(window))
            faint << QStringLiteral("[%1] ").arg(step) + Describe({p});
        shot(window, step);
    }

    // With ORVANTA_SHOT_DIR set, a picture of each window checked, named
    // after the case and the step, for looking at what the checks saw.
    void shot(QWidget* window, const QString& step)
    {
        const QString dir = qEnvironmentVariable("ORVANTA_SHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        QString name = QString::fromStdString(caseName({GetParam(), 0})) + u'-' + step;
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
        window->grab().save(dir + u'/' + name + QStringLiteral(".png"));
    }

    void start()
    {
        OrvantaShell::Services services{messages, audio, clock, modal};
        services.recognizer = &recognizer;
        shell = std::make_unique<OrvantaShell>(inst, settings, skin.record, services, skin.library.get());
        ASSERT_TRUE(shell->Start(ReadMediaRoot(inst))) << messages.shown.size();
        settle();
    }

    TfrmLogowanie* login() { return shell->login(); }

    void createProfile(const QString& name)
    {
        modal.queue([=, this](QDialog& d) {
            check(&d, QStringLiteral("profile window"));
            auto& w = static_cast<TfrmNewUser&>(d);
            type(w.eLogin, name);
            click(w.btnOK);
        });
        click(login()->btnStworzProfil);
        settle();
    }

    // The settings window, left with the interface language `language`.
    void settingsWindow(int language)
    {
        modal.queue([=, this](QDialog& d) {
            auto& w = static_cast<TfrmUstawienia&>(d);
            check(&d, QStringLiteral("settings window"));
            w.cbLang->setCurrentIndex(w.cbLang->indexOfId(language));
            click(w.btnZapisz);
        });
        click(shell->mainWindow().btnBelkaUstawienia);
        settle();
    }

    // The window with each picture of the background folder its picture comes
    // from (a window picks one at random; F4 picks another), or with its one
    // fixed picture.
    void checkEveryBackground(QWidget* window, const QString& step)
    {
        auto* tlo = window->findChild<PictureBox*>(QStringLiteral("IMG_Tlo"));
        const QImage shown = tlo ? tlo->picture() : QImage();
        QStringList folder;
        const QDir gfx(appDir + QStringLiteral("/Gfx"));
        for (const QString& sub : gfx.entryList({QStringLiteral("Background*")}, QDir::Dirs)) {
            QStringList files;
            for (const QString& f : QDir(gfx.filePath(sub)).entryList({QStringLiteral("*.bmp")}, QDir::Files))
                files << gfx.filePath(sub) + u'/' + f;
            for (const QString& f : files)
                if (!shown.isNull() && QImage(f).convertToFormat(shown.format()) == shown)
                    folder = files;
        }
        if (folder.isEmpty()) {
            check(window, step);
            return;
        }
        for (const QString& file : folder) {
            tlo->setPicture(QImage(file));
            check(window, step + QStringLiteral(" over ") + QFileInfo(file).fileName());
        }
        tlo->setPicture(shown);
    }

    // Each registered exercise window on the first sample exercise of a kind it opens.
    void exerciseWindows()
    {
        int kindsOpened = 0;
        TfrmNawigacja& nav = shell->navigation();
        QWidget* opened = nullptr;
        QObject::connect(&nav, &TfrmNawigacja::exerciseOpened, &nav, [&](QWidget* w) { opened = w; });
        nav.RebuildFlatList();
        for (const QString& windowClass : nav.RegisteredWindowClasses()) {
            TElement* node = nullptr;
            for (TElement* e : nav.FlatList())
                if (!e->FileName.isEmpty() && ExerciseWindowFor(e->Kind, inst.programMode) == windowClass) {
                    node = e;
                    break;
                }
            if (!node)
                continue; // the sample has no exercise of this kind in this course
            opened = nullptr;
            ++kindsOpened;
            nav.OpenNode(node);
            settle(800); // the one-time notice timer fires and is answered by the fake messages
            const QString step = windowClass + QStringLiteral(" on ") + node->FileName;
            ASSERT_NE(opened, nullptr) << step.toStdString() << ": "
                                       << (messages.shown.isEmpty() ? QString() : messages.shown.last().text).toStdString();
            checkEveryBackground(opened, step);
            if (auto* spr = opened->findChild<TLumResButton*>(QStringLiteral("btnSpr"));
                spr && spr->isVisibleTo(opened) && spr->isEnabled()) {
                spr->ClickIfEnabled();
                settle();
                check(opened, step + QStringLiteral(", checked"));
            }
            opened->close();
            settle();
        }
        EXPECT_GT(kindsOpened, 0) << "no exercise window was opened";
    }

    // The trainer's two windows: the lesson list, a lesson at its first
    // phrase, and the same phrase after a scored attempt.
    void trainerWindows()
    {
        TfrmWyborLekcji& list = shell->lessonList();
        emit shell->mainWindow().trainerRequested();
        settle();
        ASSERT_TRUE(list.isVisible());
        check(&list, QStringLiteral("lesson list"));
        ASSERT_FALSE(list.lessons().empty());
        list.OpenLesson(1);
        TfrmLekcja& lesson = shell->lessonWindow();
        ASSERT_TRUE(lesson.isVisible());
        lesson.WaitIdle();
        settle();
        check(&lesson, QStringLiteral("lesson window"));
        recognizer.queue(ScriptedRecognizer::accepted(lesson.phrases()[0].words.split(u'/'),
                                                      std::vector<double>(8, 70)));
        lesson.Recognize();
        lesson.WaitIdle();
        settle();
        check(&lesson, QStringLiteral("lesson window after an attempt"));
        lesson.FinishLesson();
        settle();
        list.hide();
    }

    // The media window laid out for a video and for a sound of the sample.
    void mediaWindow()
    {
        TfrmMedia& media = shell->media();
        media.ShowMedia(inst.mediaPath(QStringLiteral("\\Teksty\\wakacje_film.mpg")), 1, true, false, false);
        settle();
        check(&media, QStringLiteral("media window, video"));
        media.ShowMedia(inst.mediaPath(QStringLiteral("\\Zdania\\szyk_03.wav")), 2, true, false, false);
        settle();
        check(&media, QStringLiteral("media window, sound"));
        media.StopMedia();
        media.hide();
    }

    QTemporaryDir tmp;
    QString appDir;
    Installation inst;
    TUstawienia settings;
    LoadedSkin skin;
    FakeMessageService messages;
    FakeAudioOutput audio;
    FixedClock clock{QDate(2024, 3, 10)};
    ScriptedModalRunner modal;
    ScriptedRecognizer recognizer;
    std::unique_ptr<OrvantaShell> shell;

    QSet<QString> checked;
    QStringList clipped, faint;
};

TEST_P(SampleWindows, CaptionsFitAndTextsStandOut)
{
    const int language = GetParam().language;
    start();
    check(login(), QStringLiteral("login window"));
    check(&shell->background(), QStringLiteral("background window"));
    createProfile(QStringLiteral("Anna"));
    click(login()->Lista->viewport(), QPoint(150, 30));
    settle();
    ASSERT_TRUE(shell->mainWindow().isVisible());

    settingsWindow(language);
    ASSERT_EQ(inst.interfaceLanguage, language);
    // The login window of the language: log out and back in.
    emit shell->mainWindow().logoutConfirmed();
    settle();
    ASSERT_NE(login(), nullptr);
    check(login(), QStringLiteral("login window after logging out"));
    click(login()->Lista->viewport(), QPoint(150, 30));
    settle();

    check(&shell->mainWindow(), QStringLiteral("main window"));
    for (const char* page : {"h_index.html", "h_exer.html"}) {
        TfrmPomoc* help = TfrmPomoc::ShowHelp(shell->context(), QLatin1String(page), &shell->mainWindow());
        check(help, QStringLiteral("help window on ") + QLatin1String(page));
        if (help)
            help->close();
        settle();
    }
    TfrmPomoc* handbook = TfrmPomoc::ShowHandbook(shell->context(), &shell->mainWindow());
    check(handbook, QStringLiteral("handbook"));
    if (handbook)
        handbook->close();

    emit shell->mainWindow().learningRequested();
    settle();
    TfrmWyborCwiczenia& selection = shell->selection();
    ASSERT_TRUE(selection.isVisible());
    check(&selection, QStringLiteral("table of contents"));
    selection.btnExpand->ClickIfEnabled();
    check(&selection, QStringLiteral("table of contents, every group open"));

    shell->dictionary().show();
    check(&shell->dictionary(), QStringLiteral("dictionary"));
    shell->dictionary().hide();
    shell->player().show();
    check(&shell->player(), QStringLiteral("player window"));
    shell->player().hide();

    exerciseWindows();
    trainerWindows();
    mediaWindow();

    TfrmInputPass password(shell->context(), shell->hooks());
    check(&password, QStringLiteral("password window"));

    // The message windows, with the longest texts they show.
    TfrmMsgBox box(skin.record, [&] { return language; });
    box.Prepare(inst.UiText(34), inst.UiText(33), MsgBoxKind::Question);
    check(&box, QStringLiteral("exit question"));
    box.Prepare(inst.UiText(92), inst.UiText(59), MsgBoxKind::Notice);
    check(&box, QStringLiteral("notice"));
    TfrmMessage message(skin.record, [&](int id) { return inst.UiText(id); });
    message.Polecenie->setCaption(inst.UiText(92));
    check(&message, QStringLiteral("lesson notice"));
    TfrmProgress progress;
    progress.Start(10, inst.UiText(52));
    progress.Step(4);
    check(&progress, QStringLiteral("progress window"));
    progress.hide();

    // Every kind of top-level window the program made was looked at.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        if (cls.startsWith(QStringLiteral("Tfrm")))
            EXPECT_TRUE(checked.contains(cls)) << cls.toStdString() << " was never checked: add a step that shows it";
    }
    EXPECT_TRUE(clipped.isEmpty()) << "captions that do not fit:\n" << clipped.join(QString()).toStdString();
    EXPECT_TRUE(faint.isEmpty()) << "texts too faint on their pictures:\n" << faint.join(QString()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothCoursesBothLanguages, SampleWindows,
                         testing::Values(Case{"selko", 0}, Case{"selko", 1}, Case{"varda", 0}, Case{"varda", 1}),
                         caseName);

} // namespace
