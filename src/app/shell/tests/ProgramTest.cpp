// The whole program on the sample course, driven through its real windows
// with mouse and key events: start-up, profiles, login, the table of
// contents, an exercise and its siblings, help, settings, logout and exit.
#include "ShellDriving.h"

#include "Clock.h"
#include "ExerciseKinds.h"
#include "FakeAudioOutput.h"
#include "FakeMediaPlayer.h"
#include "FakeMessageService.h"
#include "HotArea.h"
#include "Installation.h"
#include "LanguageList.h"
#include "OrvantaShell.h"
#include "RecordingSkin.h"
#include "TestClock.h"
#include "TAALabel.h"
#include "TElement.h"
#include "PictureBox.h"
#include "TLumBelka.h"
#include "TLumCheckBox.h"
#include "TLumListBox.h"
#include "TLumResButton.h"
#include "TestExerciseWindow.h"
#include "TestSupport.h"
#include "TfrmInputPass.h"
#include "TfrmLogowanie.h"
#include "TfrmMain.h"
#include "TfrmNawigacja.h"
#include "TfrmNewUser.h"
#include "TfrmPodklad.h"
#include "TfrmPomoc.h"
#include "TfrmSlownik.h"
#include "TfrmCwiczenie.h"
#include "TfrmUstawienia.h"
#include "TfrmWyborCwiczenia.h"
#include "VideoArea.h"
#include "FieldOf.h"
#include "TLumOdpList.h"
#include "TLumProgress.h"
#include "TMyHint.h"
#include "TfrmProgress.h"
#include "TLum3ObrazkiFrame.h"
#include "Tfrm3Obrazki.h"
#include "TfrmDialogi_Dop.h"
#include "TfrmDialogi_Prez.h"
#include "TfrmDialogi_Rozum.h"
#include "TfrmOdkrywanka.h"
#include "ExerciseText.h"
#include "TfrmAntonimy.h"
#include "TfrmTabelka.h"
#include "TfrmTabelkaCS.h"
#include "TfrmTabelkaGr.h"
#include "TfrmTFGr.h"
#include "TfrmUkladanka.h"
#include "TfrmWpisywanieGr.h"
#include "TfrmZdania.h"
#include "TfrmZdaniaDD.h"
#include "TfrmTest2.h"
#include "TfrmWpisywanie.h"
#include "ScriptedRecognizer.h"
#include "TfrmLekcja.h"
#include "TfrmWyborLekcji.h"
#include "AnsiText.h"
#include "UserList.h"
#include "Utf16Text.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

#include <sys/stat.h>

using namespace uidrive;

namespace {

constexpr int RowHeight = 24;

void copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

void settle(int ms = 30)
{
    QTest::qWait(ms);
    QCoreApplication::processEvents();
}

// The installation the program starts on, made like the sample's mode-1
// installation from the repository's text sources (definitions, exercise
// files, help pages, handbook), with plain window backgrounds in place of the
// sample's drawn ones and an empty media root beside it.
class Program : public testing::Test, public FakeServices {
public:
    void SetUp() override { prepare(tmp.path() + QStringLiteral("/1")); }

    // Lays out the installation in `folder` + "/<course>", its media root in
    // `folder` + "/media": the mode-1 course "selko" or the mode-2 "varda".
    void prepare(const QString& folder, const QString& course = QStringLiteral("selko"))
    {
        root = folder;
        appDir = root + QStringLiteral("/") + course;
        const QString sample = QStringLiteral(SAMPLE_SOURCES_DIR);
        copyTree(sample + QStringLiteral("/common"), appDir);
        copyTree(sample + QStringLiteral("/") + course, appDir);
        QString title = course;
        title[0] = title[0].toUpper();
        // The trainer's lessons, kept as UTF-8 sources, are ANSI in an installation.
        QDirIterator ansi(sample + QStringLiteral("/ansi"), QDir::Files, QDirIterator::Subdirectories);
        while (ansi.hasNext()) {
            const QString file = ansi.next();
            testsupport::writeAll(appDir + u'/' + QDir(sample + QStringLiteral("/ansi")).relativeFilePath(file),
                                  encodeAnsiLossy(QString::fromUtf8(testsupport::readAll(file))));
        }
        for (const QString& page : QDir(sample + QStringLiteral("/help")).entryList({QStringLiteral("*.html")})) {
            QByteArray text = testsupport::readAll(sample + QStringLiteral("/help/") + page);
            text.replace("{{KURS}}", title.toUtf8());
            testsupport::writeAll(appDir + QStringLiteral("/Pomoc - ") + title + QStringLiteral("/") + page, text);
        }
        QDir().mkpath(appDir + QStringLiteral("/Users"));
        QDir().mkpath(root + QStringLiteral("/media/Media"));
        writePicture(appDir + QStringLiteral("/Gfx/bg.bmp"), QColor(40, 80, 140));
        writePicture(appDir + QStringLiteral("/Gfx/wyborcwiczenia_tlo.bmp"), QColor(145, 145, 145));
        const QColor starts[] = {QColor(30, 100, 170), QColor(160, 60, 60), QColor(60, 140, 60), QColor(0, 0, 0),
                                 QColor(120, 60, 140)};
        for (int n = 1; n <= 5; ++n)
            writePicture(appDir + QStringLiteral("/Gfx/bg_start_%1.png").arg(n), starts[n - 1]);
        inst = Installation();
        inst.appDir = appDir;
    }

    void TearDown() override
    {
        shell.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    enum class Openers { StandIns, Real };

    // Start-up as main runs it after its own checks. With stand-ins every
    // exercise window class opens a TestExerciseWindow; with the real openers
    // the program's own exercise windows open (and kinds without one get the
    // dispatch's message).
    bool start(Openers openers = Openers::StandIns)
    {
        const Status mediaRoot = ReadMediaRoot(inst);
        OrvantaShell::Services services{messages, audio, clock, modal};
        services.media.player = &mediaDevice;
        services.media.clock = &mediaClock;
        services.recognizer = &recognizer;
        shell = std::make_unique<OrvantaShell>(inst, settings, skin.record(), services);
        shell->openUrl = [this](const QUrl& url) { urls << url; };
        exits = std::make_unique<QSignalSpy>(shell.get(), &OrvantaShell::exitRequested);
        const bool running = shell->Start(mediaRoot);
        if (running && openers == Openers::Real)
            settle();
        if (running && openers == Openers::StandIns) {
            // stand-ins for the exercise windows, one per window class
            for (const ExerciseWindowEntry& e : ExerciseWindowTable())
                for (const char* window : {e.window, e.windowInMode2})
                    if (window)
                        shell->navigation().RegisterOpener(QLatin1String(window),
                                                           TestOpener(shell->navigation(), QLatin1String(window)));
            settle();
        }
        return running;
    }

    QString user(const QString& rel) const { return appDir + QStringLiteral("/Users/") + rel; }
    QString uiText(int id) const { return inst.UiText(id); }

    TfrmLogowanie* login() { return shell->login(); }
    TfrmMain& mainWindow() { return shell->mainWindow(); }
    TfrmWyborCwiczenia& selection() { return shell->selection(); }

    // Creates a profile through the login window's button and the profile window.
    void createProfile(const QString& name, const QString& password = {})
    {
        modal.queue([=](QDialog& d) {
            auto& w = static_cast<TfrmNewUser&>(d);
            type(w.eLogin, name);
            if (!password.isEmpty()) {
                click(w.chPass);
                type(w.eHaslo, password);
                type(w.eHaslo2, password);
            }
            click(w.btnOK);
        });
        click(login()->btnStworzProfil);
    }

    // Clicks the name of entry `row` of the login list.
    void clickEntry(int row) { click(login()->Lista->viewport(), QPoint(150, 75 * row + 30)); }

    void logIn(int row)
    {
        clickEntry(row);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Rows of the table of contents.
    int rowOf(const QString& file, int kind)
    {
        for (int r = 0; r < selection().RowCount(); ++r)
            if (selection().NodeAtRow(r)->FileName == file && selection().NodeAtRow(r)->Kind == kind)
                return r;
        return -1;
    }
    void clickRow(int row, int x)
    {
        selection().DrzewoLista->scrollToItem(selection().DrzewoLista->item(row), QAbstractItemView::PositionAtTop);
        const int top = selection().DrzewoLista->visualItemRect(selection().DrzewoLista->item(row)).top();
        click(selection().DrzewoLista->viewport(), QPoint(x, top + RowHeight / 2));
        settle();
    }

    TestExerciseWindow* exerciseWindow() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<TestExerciseWindow*>(w); e && e->isVisible())
                return e;
        return nullptr;
    }
    TfrmPomoc* helpWindow() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<TfrmPomoc*>(w); h && h->isVisible())
                return h;
        return nullptr;
    }

    QString statText(int id) const { return decodeUtf16Le(testsupport::readAll(user(QStringLiteral("%1_stat.xml").arg(id)))); }

    // The result stored for `file` as kind `kind` in the learner's results
    // file; -1 when there is none.
    int storedProgress(int userId, const QString& file, int kind) const
    {
        const QString stat = statText(userId);
        const qsizetype at = stat.indexOf(QStringLiteral("<plik nazwa=\"%1\">").arg(file));
        if (at < 0)
            return -1;
        const QString entry = stat.mid(at, stat.indexOf(QStringLiteral("</plik>"), at) - at);
        const QRegularExpression data(QStringLiteral("<dane id=\"%1\">.*?<postep>(-?\\d+)</postep>").arg(kind),
                                      QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch m = data.match(entry);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    // A new profile logged in, on the fully expanded table of contents.
    void logInToLearning()
    {
        createProfile(QStringLiteral("Ola"));
        logIn(0);
        click(&mainWindow(), QPoint(700, 200));
        settle();
        click(selection().btnExpand);
    }

    // The shown exercise window of a class (a real one: TfrmCwiczenie).
    template <typename T = TfrmCwiczenie>
    T* shownExercise(const char* windowClass) const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<TfrmCwiczenie*>(w); e && e->isVisible() && e->inherits(windowClass))
                return qobject_cast<T*>(e);
        return nullptr;
    }

    // Opens, answers and leaves every exercise window of `course` (the
    // program started on it and logged in).
    void runKinds(const QString& course);

    QTemporaryDir tmp;
    QString root, appDir;
    TestClock mediaClock;
    FakeMediaPlayer mediaDevice{mediaClock};
    ScriptedRecognizer recognizer;
    std::unique_ptr<OrvantaShell> shell;
    std::unique_ptr<QSignalSpy> exits;
    QList<QUrl> urls;
};

} // namespace

TEST_F(Program, StartsOnTheLoginWindowOverTheBlackBackground)
{
    ASSERT_TRUE(start());
    EXPECT_TRUE(messages.shown.isEmpty()) << shownTexts().join(u'\n').toStdString();
    EXPECT_EQ(inst.programMode, 1);
    EXPECT_EQ(inst.helpDir, QStringLiteral("\\Pomoc - Selko"));
    EXPECT_TRUE(inst.cdDir.endsWith(u'\\'));
    ASSERT_NE(login(), nullptr);
    EXPECT_TRUE(login()->isVisible());
    EXPECT_TRUE(shell->background().isVisible());
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_FALSE(selection().isVisible());
    EXPECT_EQ(login()->lblWybierz->Caption(), uiText(63));
    EXPECT_EQ(shell->background().lblWait->Caption(), uiText(109));
    EXPECT_GT(selection().RowCount(), 0);
    EXPECT_EQ(mainWindow().btnSpisCwiczen->Caption(), uiText(28));
    // The media framework is started once the login window has been drawn.
    EXPECT_NE(shell->player().videoView->video(), nullptr);
    EXPECT_NE(shell->media().videoView->video(), nullptr);
}

// A failed check shows its message and ends the program before any window
// shows; the mode question comes first, so the media message names the
// course chosen.
TEST_F(Program, StartupChecksEndTheProgramWithTheirMessage)
{
    struct Case {
        const char* name;
        std::function<void(Program&)> spoil;
        QStringList texts;
    } cases[] = {
        {"no cfg.ini", [](Program& p) { QFile::remove(p.appDir + "/Config/cfg.ini"); },
         {QStringLiteral("Błąd pliku konfiguracyjnego!")}},
        {"no CD key", [](Program& p) { testsupport::writeAll(p.appDir + "/Config/cfg.ini", "[INNE]\r\nCD=x\r\n"); },
         {QStringLiteral("Błąd pliku konfiguracyjnego!")}},
        {"no media", [](Program& p) { QDir(p.root + "/media").removeRecursively(); },
         {QStringLiteral("Brak płyty CD-ROM programu Orvanta 6.0 Selko ze słuchu i konwersacje. Proszę umieścić "
                         "płytę w napędzie CD-ROM i uruchomić program ponownie.")}},
        {"question, then no media",
         [](Program& p) {
             QDir(p.root + "/media").removeRecursively();
             testsupport::writeAll(p.appDir + "/Dane/tf_01.xml", "<x/>"); // a Varda name too: mode 3 ...
             testsupport::writeAll(p.appDir + "/Dane/tek_01.xml", "<x/>"); // ... plus Brenn: 6, the question
             p.messages.queueAnswer(1);
         },
         {QStringLiteral("Wykryto wspólne dane. Aby pracować w trybie Varda wybierz Tak. Aby pracować w trybie "
                         "Selko wybierz Nie."),
          QStringLiteral("Brak płyty CD-ROM programu Orvanta 6.0 Varda. Proszę umieścić płytę w napędzie CD-ROM i "
                         "uruchomić program ponownie.")}},
        {"broken definitions",
         [](Program& p) { testsupport::writeAll(p.appDir + "/Config/definitions.xml", "<definitions><hinty>"); },
         {QStringLiteral("Błąd podczas odczytu pliku definicji. Wykonywanie aplikacji zostało przerwane!")}},
        // A pipe waits for a writer that never comes: it is refused like any unreadable file.
        {"definitions file a pipe",
         [](Program& p) {
             const QString path = p.appDir + "/Config/definitions.xml";
             QFile::remove(path);
             ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         },
         {QStringLiteral("Błąd podczas odczytu pliku definicji. Wykonywanie aplikacji zostało przerwane!")}},
    };
    int n = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        messages.shown.clear();
        prepare(tmp.path() + QStringLiteral("/case%1").arg(++n));
        c.spoil(*this);
        EXPECT_FALSE(start());
        EXPECT_EQ(shownTexts(), c.texts);
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    }
}

TEST_F(Program, ProfilesLoginLearningExerciseSiblingsAndLogout)
{
    ASSERT_TRUE(start());

    // Two profiles; the second login is refused as taken, then a protected one.
    createProfile(QStringLiteral("Ola"));
    modal.queue([&](QDialog& d) {
        auto& w = static_cast<TfrmNewUser&>(d);
        type(w.eLogin, QStringLiteral("OLA"));
        click(w.btnOK);
        EXPECT_EQ(shownTexts(), QStringList{uiText(60)});
        w.eLogin->clear();
        type(w.eLogin, QStringLiteral("Ewa"));
        click(w.chPass);
        type(w.eHaslo, QStringLiteral("ab"));
        type(w.eHaslo2, QStringLiteral("ab"));
        click(w.btnOK);
        EXPECT_EQ(shownTexts().last(), uiText(61));
        type(w.eHaslo, QStringLiteral("c"));
        click(w.btnOK);
        EXPECT_EQ(shownTexts().last(), uiText(62));
        type(w.eHaslo2, QStringLiteral("abc"));
        click(w.btnOK);
    });
    click(login()->btnStworzProfil);
    EXPECT_EQ(login()->Lista->count(), 2);
    const UserList users = LoadUserList(inst).value();
    ASSERT_EQ(users.count(), 2);
    EXPECT_EQ(users.lines[0], QByteArray("1=Ola=K=0==10"));
    EXPECT_EQ(users.lines[1], QByteArray("2=Ewa=K=1=abc=10"));
    for (const char* f : {"1_config.xml", "1_stat.xml", "2_config.xml", "2_stat.xml"})
        EXPECT_TRUE(QFile::exists(user(QLatin1String(f)))) << f;

    // Log in without a password: the main window with its navigation bar.
    messages.shown.clear();
    logIn(0);
    EXPECT_EQ(login(), nullptr);
    ASSERT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(mainWindow().Belka->Zalogowany(), QStringLiteral("Ola"));
    EXPECT_NE(mainWindow().findChild<TLumResButton*>(QStringLiteral("btn_nawigacja_help")), nullptr);
    EXPECT_NE(selection().findChild<TLumResButton*>(QStringLiteral("btn_nawigacja_wroc")), nullptr);
    EXPECT_TRUE(shell->background().lblWait->isVisible());
    EXPECT_EQ(settings.User.Login, QStringLiteral("Ola"));

    // Learning: the table of contents; expand everything and collapse it again.
    click(&mainWindow(), QPoint(700, 200));
    settle();
    ASSERT_TRUE(selection().isVisible());
    EXPECT_FALSE(mainWindow().isVisible());
    const int groups = selection().RowCount();
    click(selection().btnExpand);
    const int expanded = selection().RowCount();
    EXPECT_GT(expanded, groups);
    click(selection().btnCollapse);
    EXPECT_EQ(selection().RowCount(), groups);
    click(selection().btnExpand);

    // An exercise: open it from its row, check it, come back to its result.
    const int test = rowOf(QStringLiteral("pc_powitania_test.xml"), 3);
    ASSERT_GE(test, 0);
    clickRow(test, 300);
    TestExerciseWindow* exercise = exerciseWindow();
    ASSERT_NE(exercise, nullptr);
    EXPECT_EQ(exercise->objectName(), QStringLiteral("frmTest2"));
    EXPECT_FALSE(selection().isVisible());
    exercise->Check(80);
    key(exercise, Qt::Key_Escape); // the back button
    settle();
    EXPECT_EQ(exerciseWindow(), nullptr);
    EXPECT_TRUE(selection().isVisible());
    EXPECT_TRUE(statText(1).contains(QStringLiteral("<postep>80</postep>"))) << statText(1).toStdString();

    // A dialogue container: its first mode, then the third through the sibling button.
    const int dialogue = rowOf(QStringLiteral("pc_rozmowa_powitanie.xml"), 102);
    ASSERT_GE(dialogue, 0);
    clickRow(dialogue, 100);
    exercise = exerciseWindow();
    ASSERT_NE(exercise, nullptr);
    EXPECT_EQ(exercise->objectName(), QStringLiteral("frmDialogi_Prez"));
    click(exercise->findChild<TLumResButton*>(QStringLiteral("btn_nawigacja_3")));
    settle();
    exercise = exerciseWindow();
    ASSERT_NE(exercise, nullptr);
    EXPECT_EQ(exercise->objectName(), QStringLiteral("frmDialogi_Rozum"));
    // the second mode (matching, kind 12) has no window: the dispatch's message
    messages.shown.clear();
    click(exercise->findChild<TLumResButton*>(QStringLiteral("btn_nawigacja_2")));
    settle();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Brak formy ćwiczenia o typie 12")});
    EXPECT_TRUE(selection().isVisible());

    // Back on the table of contents: the main window again.
    click(selection().findChild<TLumResButton*>(QStringLiteral("btn_nawigacja_wroc")));
    settle();
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_FALSE(selection().isVisible());

    // Log out: asked first; a new login window, the bars gone.
    messages.queueAnswer(1);
    click(mainWindow().btnWyloguj);
    settle();
    EXPECT_EQ(shownTexts().last(), uiText(78));
    ASSERT_NE(login(), nullptr);
    EXPECT_TRUE(login()->isVisible());
    EXPECT_EQ(login()->Lista->count(), 2);
    EXPECT_FALSE(mainWindow().isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mainWindow().findChild<TLumResButton*>(QStringLiteral("btn_nawigacja_help")), nullptr);
    EXPECT_EQ(selection().findChild<TLumResButton*>(QStringLiteral("btn_nawigacja_wroc")), nullptr);
    EXPECT_FALSE(shell->background().lblWait->isVisible());

    // The protected profile asks for its password.
    modal.queue([&](QDialog& d) {
        auto& w = static_cast<TfrmInputPass&>(d);
        type(w.ePass, QStringLiteral("abc"));
        click(w.btnOk);
    });
    logIn(1);
    EXPECT_EQ(modal.ran.last(), QStringLiteral("TfrmInputPass"));
    ASSERT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(mainWindow().Belka->Zalogowany(), QStringLiteral("Ewa"));
    EXPECT_FALSE(modal.pending());
}

TEST_F(Program, HelpOpensAtItsPageAndFollowsLinksBackAndForth)
{
    ASSERT_TRUE(start());
    // F1 in the profile window: help above it, taking the input, without a learner.
    modal.queue([&](QDialog& d) {
        auto& w = static_cast<TfrmNewUser&>(d);
        key(w.eLogin, Qt::Key_F1);
        settle();
        TfrmPomoc* help = helpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->navigator().history().value(0).endsWith(QStringLiteral("h_log.html")));
        EXPECT_EQ(help->windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(help->Belka->Zalogowany().isEmpty());
        click(help->btnBelkaWroc);
        settle();
        EXPECT_EQ(helpWindow(), nullptr);
        EXPECT_TRUE(w.isVisible());
        click(w.btnCancel);
    });
    click(login()->btnStworzProfil);
    createProfile(QStringLiteral("Ola"));
    logIn(0);
    ASSERT_TRUE(mainWindow().isVisible());

    // F1 on the main window: the help's table of contents; its Back button returns.
    key(&mainWindow(), Qt::Key_F1);
    settle();
    TfrmPomoc* help = helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->navigator().history().value(0).endsWith(QStringLiteral("\\Pomoc - Selko\\h_index.html")));
    help->FollowLink(QStringLiteral("h_pres.html"));
    help->FollowLink(QStringLiteral("h_exer.html#a5"));
    EXPECT_TRUE(help->navigator().history().last().endsWith(QStringLiteral("h_exer.html#a5")));
    EXPECT_TRUE(help->btnWroc->isVisible());
    click(help->btnWroc);
    EXPECT_TRUE(help->navigator().history().value(help->navigator().index()).endsWith(QStringLiteral("h_pres.html")));
    click(help->btnWroc);
    click(help->btnWroc);
    EXPECT_EQ(help->navigator().index(), 0);
    click(help->btnBelkaWroc);
    settle();
    EXPECT_EQ(helpWindow(), nullptr);
    EXPECT_TRUE(mainWindow().isVisible());

    // An exercise's help button opens its own page at the exercise's anchor.
    click(&mainWindow(), QPoint(700, 200));
    settle();
    click(selection().btnExpand);
    clickRow(rowOf(QStringLiteral("pc_rodzina_tabela.xml"), 1), 300);
    TestExerciseWindow* exercise = exerciseWindow();
    ASSERT_NE(exercise, nullptr);
    click(exercise->findChild<TLumResButton*>(QStringLiteral("btn_nawigacja_help")));
    settle();
    help = helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->navigator().history().value(0).endsWith(QStringLiteral("h_film.html")));
    help->CloseAndReturn();
    settle();
    EXPECT_TRUE(exercise->isVisible());

    // The handbook from the main window.
    key(exercise, Qt::Key_Escape);
    settle();
    click(selection().findChild<TLumResButton*>(QStringLiteral("btn_nawigacja_wroc")));
    settle();
    click(&mainWindow(), QPoint(700, 410));
    settle();
    help = helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->navigator().handbook());
    help->CloseAndReturn();
    settle();
    EXPECT_TRUE(mainWindow().isVisible());
}

TEST_F(Program, SettingsChangeTheLanguageAndTheNextLoginReadsThem)
{
    ASSERT_TRUE(start());
    createProfile(QStringLiteral("Ola"));
    createProfile(QStringLiteral("Ewa"));
    logIn(0);
    ASSERT_TRUE(mainWindow().isVisible());
    const QString polishGroup = selection().NodeAtRow(0)->Caption;

    modal.queue([&](QDialog& d) {
        auto& w = static_cast<TfrmUstawienia&>(d);
        EXPECT_EQ(w.cbLang->selectedId(), 0);
        w.cbLang->setCurrentIndex(w.cbLang->indexOfId(1)); // English
        w.cbLang2->setCurrentIndex(w.cbLang2->indexOfId(255));
        click(w.chCzyPowtorki);
        click(w.btnZapisz);
    });
    click(mainWindow().btnBelkaUstawienia);
    settle();
    EXPECT_EQ(settings.InterfaceLanguage, 1);
    EXPECT_EQ(inst.UiText(112), QStringLiteral("Log out"));
    EXPECT_EQ(mainWindow().btnWyloguj->Caption(), QStringLiteral("Log out"));
    EXPECT_EQ(mainWindow().IMG_Tlo->picture().pixelColor(500, 300), QColor(160, 60, 60)); // bg_start_2.png
    EXPECT_NE(selection().NodeAtRow(0)->Caption, polishGroup);
    const QString config = decodeUtf16Le(testsupport::readAll(user(QStringLiteral("1_config.xml"))));
    EXPECT_TRUE(config.contains(QStringLiteral("<value id=\"1\">1</value>")));
    EXPECT_TRUE(config.contains(QStringLiteral("<value id=\"2\">255</value>")));
    EXPECT_TRUE(config.contains(QStringLiteral("<value id=\"4\">0</value>")));

    // Logging in as a learner with Polish switches the interface back; the
    // English learner's settings bring English again.
    messages.queueAnswer(1);
    click(mainWindow().btnWyloguj);
    settle();
    logIn(1);
    EXPECT_EQ(settings.InterfaceLanguage, 0);
    EXPECT_EQ(mainWindow().btnWyloguj->Caption(), QStringLiteral("Wyloguj"));
    EXPECT_EQ(selection().NodeAtRow(0)->Caption, polishGroup);
    messages.queueAnswer(1);
    click(mainWindow().btnWyloguj);
    settle();
    logIn(0);
    EXPECT_EQ(settings.InterfaceLanguage, 1);
    EXPECT_FALSE(settings.ReviewsOn);
    EXPECT_EQ(mainWindow().btnSpisCwiczen->Caption(), inst.UiText(28));
    EXPECT_EQ(inst.UiText(28), QStringLiteral("Learning"));
}

// A settings file gone since the profile was made: the notice, a new default
// file, the defaults in force (not the previous learner's options), and the
// login goes on.
TEST_F(Program, MissingSettingsFileIsRecreatedAtLogin)
{
    ASSERT_TRUE(start());
    createProfile(QStringLiteral("Ola"));
    createProfile(QStringLiteral("Ewa"));
    logIn(0);
    modal.queue([&](QDialog& d) {
        auto& w = static_cast<TfrmUstawienia&>(d);
        w.cbLang->setCurrentIndex(w.cbLang->indexOfId(1));
        click(w.chInterpunkcja);
        click(w.btnZapisz);
    });
    click(mainWindow().btnBelkaUstawienia);
    ASSERT_EQ(settings.InterfaceLanguage, 1);
    messages.queueAnswer(1);
    click(mainWindow().btnWyloguj);
    settle();

    QFile::remove(user(QStringLiteral("2_config.xml")));
    messages.shown.clear();
    logIn(1);
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Brak pliku ustawień użytkownika! Plik został stworzony ponownie! ")});
    EXPECT_TRUE(QFile::exists(user(QStringLiteral("2_config.xml"))));
    EXPECT_EQ(settings.User.Login, QStringLiteral("Ewa"));
    EXPECT_EQ(settings.InterfaceLanguage, 0);
    EXPECT_FALSE(settings.PunctuationRules);
    EXPECT_EQ(mainWindow().btnWyloguj->Caption(), QStringLiteral("Wyloguj"));
}

TEST_F(Program, ExitQuestionFromEveryWindow)
{
    ASSERT_TRUE(start());
    // the login window's close button: No keeps the program running
    messages.queueAnswer(0);
    click(login()->btnClose);
    EXPECT_EQ(shownTexts(), QStringList{uiText(34)});
    EXPECT_EQ(messages.shown[0].caption, uiText(33));
    EXPECT_EQ(exits->count(), 0);

    createProfile(QStringLiteral("Ola"));
    logIn(0);
    // Alt+F4 on the main window, No; the navigation bar's close button, Yes.
    messages.queueAnswer(0);
    key(&mainWindow(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(exits->count(), 0);
    EXPECT_TRUE(mainWindow().isVisible());
    messages.queueAnswer(1);
    click(mainWindow().findChild<TLumResButton*>(QStringLiteral("btn_nawigacja_zamknij")));
    settle();
    EXPECT_EQ(exits->count(), 1);
    EXPECT_EQ(shownTexts().count(uiText(34)), 3);

    // the publisher's mark opens the site
    click(&mainWindow(), QPoint(40, 740));
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls[0].toString(), PublisherSite());
}

TEST_F(Program, DictionaryButtonOpensTheDictionaryWindowAndExercisesShareThePlayer)
{
    ASSERT_TRUE(start());
    createProfile(QStringLiteral("Ola"));
    logIn(0);
    // The navigation bar's dictionary button opens the one dictionary window.
    click(mainWindow().findChild<TLumResButton*>(QStringLiteral("btn_nawigacja_slownik")));
    settle();
    EXPECT_TRUE(shell->dictionary().isVisible());
    EXPECT_FALSE(shownTexts().contains(uiText(125)));
    shell->dictionary().hide();

    // What exercise windows are given is the shell's own: its player, its
    // navigation form, a printer, and the look-up that shows the dictionary.
    ExerciseServices& services = shell->exerciseServices();
    EXPECT_EQ(&services.player, &shell->player());
    EXPECT_EQ(&services.nav, &shell->navigation());
    EXPECT_NE(services.printer, nullptr);
    ASSERT_TRUE(services.lookUpWord);
    services.lookUpWord(QStringLiteral("house"));
    settle();
    EXPECT_TRUE(shell->dictionary().isVisible());
    EXPECT_EQ(shell->dictionary().edtSzukaj->text(), QStringLiteral("house"));
}

namespace {

// How a learner answers one exercise window of the program and checks; the
// score the check must show and store. A window that gets an opener in
// RegisterExerciseWindows adds its row to kindRuns() below.
struct KindRun {
    const char* window; // the window class
    const char* file;   // an exercise of the sample's mode-1 course that it opens
    int kind;
    std::function<int(TfrmCwiczenie*)> answerAndCheck;
    // What is stored: the score shown, at the check; the overall so far,
    // when the learner leaves before the end; -1 ("seen": the
    // presentations); or nothing (kinds that record no result).
    enum class Stores { Score, Leaving, Seen, Nothing } stores = Stores::Score;
    // A mode of a container (a dialogue, a sentence file): the container's
    // kind (102, 103), whose row opens its first mode; the n-th sibling
    // button of the navigation bar opens this one. 0: its own row.
    int container = 0;
    int sibling = 0;
    const char* course = "selko"; // the sample installation it is in
};

// The multiple-choice test: every question answered right at once, by its
// number key; the run ends by itself after the last one.
int answerTest2(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmTest2*>(window);
    for (int step = 0; step < 100 && !w->finished(); ++step) {
        const TGrupa& q = w->run().currentQuestion();
        int row = 0;
        while (row < q.rows.size() && !q.rows[row].correct)
            ++row;
        QTest::keyClick(w, char('1' + row));
        QTest::keyClick(w, Qt::Key_Return);
    }
    EXPECT_TRUE(w->finished());
    return 100;
}

// Gap typing: the gaps typed in turn into the box that walks them (Enter),
// the last one wrong, then the check button.
int answerGapText(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmWpisywanie*>(window);
    const int gaps = w->run().gapCount();
    EXPECT_GT(gaps, 1);
    for (int g = 0; g < gaps; ++g) {
        EXPECT_EQ(w->run().activeGap(), g);
        type(w->Edit1, g + 1 < gaps ? FieldOf(1, w->run().gap(g).Answer, u'/') : QStringLiteral("nie"));
        key(w->Edit1, Qt::Key_Return);
    }
    click(w->btnSpr);
    return int(std::nearbyint((gaps - 1) * 100.0 / gaps));
}

// The dialogue presentation: the whole dialogue played and stopped again.
int answerPresentation(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmDialogi_Prez*>(window);
    click(w->btnMedia);
    EXPECT_TRUE(w->playingAll());
    click(w->btnMedia);
    EXPECT_FALSE(w->playingAll());
    return 0;
}

// Comprehension: the frame of the line playing clicked each time.
int answerComprehension(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmDialogi_Rozum*>(window);
    for (int step = 0; step < 30 && !w->run().finished(); ++step) {
        w->grab();
        for (int line : w->run().hiddenLines())
            if (w->content().lines[line].recording == w->run().current()) {
                click(w->Obszar, w->frameRects()[line].center());
                break;
            }
    }
    EXPECT_TRUE(w->run().finished());
    return 100;
}

// Gap filling: each tile dragged onto its own gap's slot, then the check.
int answerGapFilling(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmDialogi_Dop*>(window);
    EXPECT_GT(w->run().gapCount(), 0);
    for (int g = 0; g < w->run().gapCount(); ++g) {
        w->grab();
        ExercisePaintBox* tile = w->tiles()[g];
        const QPoint target = w->slotRect(g).topLeft() + QPoint(2, 2) - tile->pos() + QPoint(5, 5);
        QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(target), tile->mapToGlobal(QPointF(target)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(tile, &move);
        QTest::mouseRelease(tile, Qt::LeftButton, {}, target);
    }
    click(w->btnSpr);
    return 100;
}

// The reading view: nothing to answer.
int answerReading(TfrmCwiczenie*)
{
    return 0;
}

// Three pictures: the right picture clicked in every round.
int answerThreePictures(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<Tfrm3Obrazki*>(window);
    for (int step = 0; step < 30 && !w->run().finished(); ++step) {
        if (w->btnSpr->isVisible())
            click(w->btnSpr);
        click(w->R[w->run().rightFrame() - 1]);
    }
    EXPECT_TRUE(w->run().finished());
    return 100;
}

// The reveal game: the strip of each definition played clicked.
int answerReveal(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmOdkrywanka*>(window);
    for (int step = 0; step < 30 && !w->game().finished(); ++step) {
        TOdkrywankaImage* strip = w->strip(w->game().current());
        if (!strip)
            break;
        click(strip, QPoint(400, 15));
    }
    EXPECT_TRUE(w->game().finished());
    return 100;
}

// Drags with the mouse inside `area`, from `from` to `to`.
void dragIn(QWidget* area, QPoint from, QPoint to)
{
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QTest::mouseMove(area, to);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
}

// Puts a line of word tiles into `target`'s order by mouse; `rect` gives
// where word i is drawn, `words` the line now.
void arrangeLine(QWidget* area, const QStringList& target, const std::function<QStringList()>& words,
                 const std::function<QRect(int)>& rect)
{
    for (int i = 0; i < target.size(); ++i) {
        const int at = int(words().indexOf(target[i], i));
        if (at > i)
            dragIn(area, rect(at).center(), rect(i).center());
    }
}

// The sentence puzzle: the distractors dragged into the bin, the words into
// order, checked, next; every sentence right.
int answerPuzzle(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmUkladanka*>(window);
    for (int step = 0; step < 20 && w->run().state() == UkladankaRun::State::Solving; ++step) {
        const QStringList target = w->run().target();
        const QPoint bin = w->Obszar->mapFrom(w, w->ObszarKosz->geometry().center());
        for (int i = int(w->run().line().size()) - 1; i >= 0; --i)
            if (!target.contains(w->run().line().at(i)))
                dragIn(w->Obszar, w->tileRect(i).center(), bin);
        arrangeLine(w->Obszar, target, [w] { return w->run().line().words(); }, [w](int i) { return w->tileRect(i); });
        click(w->btnSpr);
        if (w->run().state() == UkladankaRun::State::Checked)
            click(w->btnSpr);
    }
    return 100;
}

// Sentence drag-and-drop: every tile dragged into its own gap, checked.
int answerDragAndDrop(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmZdaniaDD*>(window);
    for (int k = 0; k < w->run().gapCount(); ++k)
        dragIn(w->Obszar, w->tileRect(k).center(), w->gapRect(k).center());
    click(w->btnSpr);
    return 100;
}

// A sentence file's arranging window: every sentence put in order by mouse.
int answerArranging(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmZdania*>(window);
    for (int step = 0; step < 30 && w->run().state() == ZdaniaRun::State::Answering; ++step) {
        arrangeLine(w->Obszar, w->run().target(), [w] { return w->run().line().words(); },
                    [w](int i) { return w->wordRect(i); });
        click(w->btnSpr);
        if (w->run().state() == ZdaniaRun::State::Checked)
            click(w->btnSpr);
    }
    return 100;
}

// Dictation: each sentence typed as it is written, Enter to check, the
// button to move on.
int answerDictation(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmZdania*>(window);
    for (int step = 0; step < 30 && w->run().state() == ZdaniaRun::State::Answering; ++step) {
        type(w->Edit, w->run().current()->tresc);
        key(w->Edit, Qt::Key_Return);
        if (w->run().state() == ZdaniaRun::State::Checked)
            click(w->btnSpr);
    }
    return 100;
}

// Translation: each sentence shown (Enter) and known (1) but the last (2).
int answerTranslation(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmZdania*>(window);
    const int n = w->run().tally().total;
    for (int i = 0; i < n; ++i) {
        key(w, Qt::Key_Return);
        key(w, i + 1 < n ? Qt::Key_1 : Qt::Key_2);
    }
    return int(std::nearbyint((n - 1) * 100.0 / n));
}

// True/false: checked with nothing marked, every sentence wrong.
int checkUnanswered(TfrmCwiczenie* w)
{
    click(w->btnSpr);
    return 0;
}

// Grammar gap typing: one round with every sentence left empty (check, then
// next), so the run goes on into its repeat round; the learner then leaves
// by Back.
int answerGrammarGapsEmptyOnce(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmWpisywanieGr*>(window);
    const int sentences = w->run().count();
    EXPECT_GT(sentences, 0);
    for (int i = 0; i < sentences; ++i) {
        click(w->btnSpr); // check
        click(w->btnSpr); // next
    }
    EXPECT_FALSE(w->Panel_Wynik->isVisible());
    return 0;
}

// Multiple choice in text: checked with no option chosen.
int checkChoiceText(TfrmCwiczenie* w)
{
    click(w->findChild<TLumResButton*>(QStringLiteral("btn_Spr")));
    return 0;
}

// Drags with the mouse on an exercise window's paint area, from and to
// window points.
void dragOnArea(TfrmCwiczenie* w, const QPoint& from, const QPoint& to)
{
    const QPoint o = w->Obszar->pos();
    QTest::mousePress(w->Obszar, Qt::LeftButton, {}, from - o);
    QTest::mouseMove(w->Obszar, to - o);
    QTest::mouseRelease(w->Obszar, Qt::LeftButton, {}, to - o);
}

// The word table: every tile dragged into the first free cell of its column.
int answerWordTable(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmTabelka*>(window);
    const WordTableLayout& l = w->layout();
    for (int t = 0; t < w->run().tileCount(); ++t) {
        const int column = w->run().targetColumn(t);
        for (int r = 0; r < l.rows; ++r) {
            const int cell = r * l.columns + column - 1;
            if (w->run().board().slot(cell).tile < 0) {
                dragOnArea(w, w->run().board().tile(t).rect.topLeft() + QPoint(5, 5), l.cells.at(cell).center());
                break;
            }
        }
    }
    click(w->btnSpr);
    return 100;
}

// The sorting table: place by place, the block that belongs there dropped on
// the one lying there.
int answerSortingTable(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmTabelkaCS*>(window);
    const SortingRun& run = w->run();
    for (int k = 1; k <= run.blockCount(); ++k)
        for (int b = 0; b < run.blockCount(); ++b)
            if (run.targetPlace(b) == k && run.place(b) != k)
                dragOnArea(w, run.board().tile(b).rect.center(), run.board().tile(run.blockAt(k)).rect.center());
    click(w->btnSpr);
    return 100;
}

// The antonyms: each pair's tile into its own row, the last one left out.
int answerAntonyms(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmAntonimy*>(window);
    const int rows = w->run().rowCount();
    for (int i = 0; i + 1 < rows; ++i)
        dragOnArea(w, w->run().board().tile(i).rect.topLeft() + QPoint(4, 4), w->run().board().slot(i).rect.center());
    click(w->btnSpr);
    return int(std::nearbyint((rows - 1) * 100.0 / rows));
}

// The grammar table: the first form typed into each active cell, down the
// columns with Enter, the last one wrong.
int answerGrammarTable(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmTabelkaGr*>(window);
    const GrammarTableRun& run = w->run();
    int active = 0;
    for (int c = 0; c < run.columnCount(); ++c)
        for (int r = 0; r < run.rowCount(); ++r)
            active += run.cell({c, r}).Active;
    EXPECT_GT(active, 1);
    CellPos p = run.FirstActive();
    QTest::mouseClick(w->Obszar, Qt::LeftButton, {}, w->cellRect(p).center());
    for (int i = 0; i < active; ++i) {
        EXPECT_EQ(w->currentCell(), p);
        type(w->edit, i + 1 < active ? FieldOf(1, run.cell(p).Text, u'/') : QStringLiteral("nie"));
        key(w->edit, Qt::Key_Tab);
        p = w->currentCell();
    }
    click(w->btnSpr);
    return PercentHalfEven(active - 1, active);
}

const QList<KindRun>& kindRuns()
{
    using Stores = KindRun::Stores;
    static const QList<KindRun> runs = {
        {"TfrmTest2", "pc_powitania_test.xml", 3, answerTest2},
        {"TfrmWpisywanie", "pc_rodzina_opis.xml", 4, answerGapText},
        {"TfrmDialogi_Prez", "pc_rozmowa_powitanie.xml", 11, answerPresentation, Stores::Seen, 102, 1},
        {"TfrmDialogi_Rozum", "pc_rozmowa_powitanie.xml", 14, answerComprehension, Stores::Score, 102, 3},
        {"TfrmDialogi_Dop", "pc_rozmowa_mieszkanie.xml", 18, answerGapFilling, Stores::Score, 102, 3},
        {"TfrmDialogi_Ukl", "pc_rozmowa_restauracja.xml", 26, answerReading, Stores::Nothing, 102, 4},
        {"Tfrm3Obrazki", "3ob_jedzenie_01.xml", 8, answerThreePictures, Stores::Nothing},
        {"TfrmOdkrywanka", "odk_jedzenie_01.xml", 52, answerReveal},
        {"TfrmUkladanka", "pc_rodzina_szyk.xml", 9, answerPuzzle},
        {"TfrmZdaniaDD", "pc_zakupy_luki.xml", 5, answerDragAndDrop},
        {"TfrmZdania_Ukl", "zda_rodzina_01.xml", 21, answerArranging, Stores::Score, 103, 1},
        {"TfrmZdania_Dyk", "zda_rodzina_01.xml", 22, answerDictation, Stores::Score, 103, 2},
        {"TfrmZdania_Tlu", "zda_rodzina_01.xml", 24, answerTranslation, Stores::Score, 103, 3},
        {"TfrmTabelka", "pc_jedzenie_tabela.xml", 1, answerWordTable},
        {"TfrmTabelkaCS", "pc_rodzina_sort.xml", 50, answerSortingTable},
        {"TfrmAntonimy", "pc_dom_przeciwienstwa.xml", 7, answerAntonyms},
        {"TfrmTabelkaGr", "pc_rodzina_odmiana.xml", 32, answerGrammarTable},
        {"TfrmTFGr", "tf_past_simple.xml", 31, checkUnanswered, Stores::Score, 0, 0, "varda"},
        {"TfrmWpisywaniePelne", "wp_present_simple.xml", 4, answerGapText, Stores::Score, 0, 0, "varda"},
        // Left by Back before its end: Back records nothing (a sibling switch
        // would store the overall so far; the window's own test shows that).
        {"TfrmWpisywanieGr", "wpgr_present_simple.xml", 10, answerGrammarGapsEmptyOnce, Stores::Nothing, 0, 0,
         "varda"},
        {"TfrmMCTekst", "mc_past_simple_story.xml", 33, checkChoiceText, Stores::Nothing, 0, 0, "varda"},
    };
    return runs;
}

// Empty stand-ins for the recordings an exercise file names (its "sampel"
// attributes) under the media root's `folder`, so that what the windows
// play exists.
void writeRecordingsOf(const QString& exercise, const QString& folder)
{
    QDir().mkpath(folder);
    const QString text = QString::fromUtf8(testsupport::readAll(exercise));
    const QRegularExpression sampel(QStringLiteral("sampel=\"([^\"]+)\""));
    for (auto it = sampel.globalMatch(text); it.hasNext();) {
        QString name = it.next().captured(1);
        name = name.left(name.lastIndexOf(u'.')) + QStringLiteral(".mp3");
        testsupport::writeAll(folder + u'/' + name, "x");
    }
}

// The captions of the progress windows, as each shows.
class ProgressCaptions final : public QObject {
public:
    ProgressCaptions() { qApp->installEventFilter(this); }
    QStringList captions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* p = qobject_cast<TfrmProgress*>(watched))
                captions << p->Label1->Caption();
        return false;
    }
};

} // namespace

// Each exercise window the program has, opened for real from the table of
// contents of the sample course, answered, checked, its result stored.
TEST_F(Program, EveryExerciseWindowOpensFromTheTableOfContentsAndStoresItsResult)
{
    QStringList withRows, courses;
    for (const KindRun& k : kindRuns()) {
        withRows << QLatin1String(k.window);
        if (!courses.contains(QLatin1String(k.course)))
            courses << QLatin1String(k.course);
    }
    // The media root "..\\media" is found from the folder the program runs
    // in, as when it is started from its installation.
    const QString cwd = QDir::currentPath();
    const auto restore = qScopeGuard([&] { QDir::setCurrent(cwd); });
    for (const QString& course : courses) {
        SCOPED_TRACE(course.toStdString());
        if (course != QStringLiteral("selko")) {
            TearDown();
            prepare(tmp.path() + QStringLiteral("/") + course, course);
        }
        QDir::setCurrent(appDir);
        ASSERT_TRUE(start(Openers::Real));
        for (const QString& window : shell->navigation().RegisteredWindowClasses())
            EXPECT_TRUE(withRows.contains(window)) << "no row for " << window.toStdString();
        if (course == QStringLiteral("selko")) {
            // What the dialogue, picture and reveal windows play and show.
            for (const char* f : {"pc_rozmowa_powitanie.xml", "pc_rozmowa_mieszkanie.xml", "pc_rozmowa_restauracja.xml"})
                writeRecordingsOf(appDir + "/Dane/" + f, root + "/media/Media/Dialogi");
            writeRecordingsOf(appDir + "/Dane/3ob_jedzenie_01.xml", root + "/media/Media/3Obrazki");
            writeRecordingsOf(appDir + "/Dane/odk_jedzenie_01.xml", root + "/media/Media/Odkrywanki");
            QDir().mkpath(root + "/media/Media/Teksty");
            testsupport::writeAll(root + "/media/Media/Teksty/cisza.wav", "x");
            writePicture(appDir + QStringLiteral("/Gfx/Odkrywanki_gfx/odk_jedzenie_01.jpg"), QColor(200, 120, 40));
        }
        logInToLearning();
        runKinds(course);
    }
    EXPECT_TRUE(messages.shown.isEmpty()) << shownTexts().join(u'\n').toStdString();
}

void Program::runKinds(const QString& course)
{
    using Stores = KindRun::Stores;
    for (const KindRun& k : kindRuns()) {
        if (QLatin1String(k.course) != course)
            continue;
        SCOPED_TRACE(k.window);
        const QString file = QLatin1String(k.file);
        const int row = rowOf(file, k.container ? k.container : k.kind);
        ASSERT_GE(row, 0) << "not in the table of contents: " << k.file;
        clickRow(row, 300);
        if (k.sibling > 1) {
            TfrmCwiczenie* first = shownExercise("TfrmCwiczenie");
            ASSERT_NE(first, nullptr);
            click(first->findChild<TLumResButton*>(QStringLiteral("btn_nawigacja_%1").arg(k.sibling)));
            settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        TfrmCwiczenie* w = shownExercise(k.window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(exerciseWindow(), nullptr) << "a stand-in opened";
        EXPECT_FALSE(selection().isVisible());
        const int score = k.answerAndCheck(w);
        if (k.stores == Stores::Score) {
            EXPECT_TRUE(w->Panel_Wynik->isVisible());
            EXPECT_EQ(w->Panel_Wynik->Wynik(), score);
            EXPECT_EQ(storedProgress(1, file, k.kind), score) << statText(1).toStdString();
        }
        key(w, Qt::Key_Escape); // the back button
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(shownExercise(k.window), nullptr);
        EXPECT_TRUE(selection().isVisible());
        if (k.stores == Stores::Score || k.stores == Stores::Leaving) {
            EXPECT_EQ(storedProgress(1, file, k.kind), score) << statText(1).toStdString();
            if (!k.container)
                EXPECT_EQ(selection().NodeAtRow(row)->Progress, score);
        } else {
            EXPECT_EQ(storedProgress(1, file, k.kind), -1) << "seen or nothing";
        }
    }
}

// Hints show in the markup hint window from the start: over a wrong gap of
// the gap text, with the answers shown, the learner's input in bold red.
TEST_F(Program, HintsShowInTheMarkupHintWindow)
{
    ASSERT_TRUE(start(Openers::Real));
    TMyHint* hint = ApplicationHint();
    ASSERT_NE(hint, nullptr) << "no markup hint window installed";
    logInToLearning();
    clickRow(rowOf(QStringLiteral("pc_rodzina_opis.xml"), 4), 300);
    auto* w = shownExercise<TfrmWpisywanie>("TfrmWpisywanie");
    ASSERT_NE(w, nullptr);
    type(w->Edit1, QStringLiteral("famly"));
    key(w->Edit1, Qt::Key_Return);
    click(w->btnSpr);
    ASSERT_TRUE(w->btnPopraw->isVisible());
    click(w->btnPopraw);

    const QPoint at = w->gapRectOnArea(0).center();
    hover(w->Obszar, at);
    EXPECT_EQ(HintText(), uiText(1) + QStringLiteral(" <B>famly</B>"));
    QHelpEvent ask(QEvent::ToolTip, at, w->Obszar->mapToGlobal(at));
    QApplication::sendEvent(w->Obszar, &ask);
    ASSERT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->lines(), 1);
    const QImage shown = hint->grab().toImage();
    int red = 0, black = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            black += c.red() < 60 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_GT(red, 10) << "the input in bold red";
    EXPECT_GT(black, 10) << "the text before it in black";
}

// The progress windows name what they do in the interface language: at
// start-up (the texts are read before the course loads) and after a switch
// of the language.
TEST_F(Program, ProgressWindowsShowTheirCaptionInTheLanguageChosen)
{
    ProgressCaptions seen;
    ASSERT_TRUE(start());
    ASSERT_FALSE(uiText(38).isEmpty());
    EXPECT_EQ(seen.captions, (QStringList{QStringLiteral("Tworzę elementy programu..."), uiText(38)}));

    createProfile(QStringLiteral("Ola"));
    logIn(0);
    seen.captions.clear();
    modal.queue([&](QDialog& d) {
        auto& w = static_cast<TfrmUstawienia&>(d);
        w.cbLang->setCurrentIndex(w.cbLang->indexOfId(1)); // English
        click(w.btnZapisz);
    });
    click(mainWindow().btnBelkaUstawienia);
    settle();
    ASSERT_EQ(settings.InterfaceLanguage, 1);
    EXPECT_EQ(uiText(38), QStringLiteral("Loading exercises..."));
    EXPECT_TRUE(seen.captions.contains(uiText(38))) << seen.captions.join(u'|').toStdString();
    EXPECT_FALSE(seen.captions.contains(QStringLiteral("Wczytywanie ćwiczeń...")));
}

// The handbook's sound links play through the shared player, hidden, and
// stop with the handbook's Back.
TEST_F(Program, HandbookSoundsPlayThroughTheSharedPlayerAndStopWithBack)
{
    testsupport::writeAll(root + QStringLiteral("/media/Media/Podrecznik/rz_art_01.mp3"), "ID3");
    ASSERT_TRUE(start());
    createProfile(QStringLiteral("Ola"));
    logIn(0);
    click(&mainWindow(), QPoint(700, 410)); // the handbook
    settle();
    TfrmPomoc* help = helpWindow();
    ASSERT_NE(help, nullptr);
    help->FollowLink(QStringLiteral("rzeczowniki/articles.html"));
    mediaDevice.clearLog();
    help->FollowLink(QStringLiteral("rz_art_01.mp3"));
    EXPECT_TRUE(mediaDevice.log().contains(QStringLiteral("open rz_art_01.mp3")))
        << mediaDevice.log().join(u',').toStdString();
    EXPECT_TRUE(mediaDevice.log().contains(QStringLiteral("play")));
    EXPECT_TRUE(audio.played().isEmpty()) << "played past the shared player";
    EXPECT_FALSE(shell->player().isVisible());
    mediaDevice.clearLog();
    click(help->btnWroc);
    EXPECT_TRUE(mediaDevice.log().contains(QStringLiteral("stop"))) << mediaDevice.log().join(u',').toStdString();
    EXPECT_TRUE(messages.shown.isEmpty()) << shownTexts().join(u'\n').toStdString();
}

TEST_F(Program, TheTrainerEntryOpensTheLessonsAndTheirScoresOutliveALogout)
{
    ASSERT_TRUE(start());
    TfrmWyborLekcji& list = shell->lessonList();
    ASSERT_GE(list.lessons().size(), 2u); // read at start-up
    createProfile(QStringLiteral("Ola"));
    logIn(0);
    EXPECT_TRUE(QFile::exists(user(QStringLiteral("1_t_stat.xml"))));

    click(&mainWindow(), QPoint(900, 520)); // the "Trener wymowy" entry
    settle();
    EXPECT_TRUE(list.isVisible());
    EXPECT_FALSE(mainWindow().isVisible());

    list.OpenLesson(1);
    TfrmLekcja& lesson = shell->lessonWindow();
    ASSERT_TRUE(lesson.isVisible());
    for (size_t i = 0; i < lesson.phrases().size(); ++i) {
        recognizer.queue(ScriptedRecognizer::accepted(lesson.phrases()[i].words.split(u'/'), {90, 90, 90, 90, 90, 90, 90, 90}));
        QSignalSpy done(&lesson, &TfrmLekcja::attemptFinished);
        click(lesson.btnRozpoznaj);
        ASSERT_TRUE(done.count() > 0 || done.wait(10000));
        EXPECT_EQ(lesson.Panel_Wynik->Wynik(), 90);
        click(lesson.btnNext);
    }
    EXPECT_FALSE(lesson.isVisible());
    EXPECT_EQ(list.rows()[0].score, 90);

    click(list.btnWroc);
    settle();
    EXPECT_TRUE(mainWindow().isVisible());
    messages.queueAnswer(1);
    click(mainWindow().btnWyloguj);
    settle();
    createProfile(QStringLiteral("Ewa"));
    logIn(1);
    EXPECT_EQ(list.rows()[0].score, 0) << "the next learner starts from nothing";
    messages.queueAnswer(1);
    click(mainWindow().btnWyloguj);
    settle();
    logIn(0);
    EXPECT_EQ(list.rows()[0].score, 90);
    EXPECT_EQ(list.cellText(0, 2), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}
