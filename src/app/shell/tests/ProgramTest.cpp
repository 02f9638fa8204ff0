// The whole program on the sample course, driven through its real windows
// with mouse and key events: start-up, profiles, login, the table of
// contents, an exercise and its siblings, help, settings, logout and exit.
#include "KindRuns.h"
#include "ProgramRig.h"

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

class Program : public testing::Test, public ProgramRig {
public:
    void SetUp() override { prepare(tmp.path() + QStringLiteral("/1")); }
    void TearDown() override { closeProgram(); }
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
    QStringList withRows;
    for (const KindRun& k : kindRuns())
        withRows << QLatin1String(k.window);
    // The media root "..\\media" is found from the folder the program runs
    // in, as when it is started from its installation.
    const QString cwd = QDir::currentPath();
    const auto restore = qScopeGuard([&] { QDir::setCurrent(cwd); });
    for (const QString& course : kindCourses()) {
        SCOPED_TRACE(course.toStdString());
        if (course != QStringLiteral("selko")) {
            TearDown();
            prepare(tmp.path() + QStringLiteral("/") + course, course);
        }
        QDir::setCurrent(appDir);
        ASSERT_TRUE(start(Openers::Real));
        for (const QString& window : shell->navigation().RegisteredWindowClasses())
            EXPECT_TRUE(withRows.contains(window)) << "no row for " << window.toStdString();
        writeMediaStandIns();
        logInToLearning();
        runKinds(course);
    }
    EXPECT_TRUE(messages.shown.isEmpty()) << shownTexts().join(u'\n').toStdString();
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
