#include "OrvantaShell.h"

#include "TfrmAnalizator.h"

#include "AskExit.h"
#include "ExerciseWindows.h"
#include "FormPictures.h"
#include "Installation.h"
#include "ModalRunner.h"
#include "ProgramModeDetection.h"
#include "Skin.h"
#include "SkinLibrary.h"
#include "TfrmAnalizator.h"
#include "IPrintService.h"
#include "TfrmCwiczenie.h"
#include "TfrmHelp.h"
#include "TfrmLogowanie.h"
#include "TfrmMain.h"
#include "TfrmMessage.h"
#include "TfrmNawigacja.h"
#include "TfrmPodklad.h"
#include "TfrmProgress.h"
#include "TfrmSlownik.h"
#include "TfrmWyborCwiczenia.h"
#include "TMyHint.h"
#include "LazyRecognizer.h"
#include "PocketSphinxRecognizer.h"
#include "TfrmLekcja.h"
#include "TfrmWyborLekcji.h"
#include "UserConfig.h"
#ifdef ORVANTA_HAVE_QT_AUDIO_IN
#include "QtAudioInput.h"
#endif

#include <QApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

namespace {

// Runs `action` from the event loop once `window` has been painted for the
// first time; never when the window goes before that.
void AfterFirstPaint(QWidget* window, std::function<void()> action)
{
    class Watch final : public QObject {
    public:
        Watch(QWidget* w, std::function<void()> a) : QObject(w), m_action(std::move(a)) { w->installEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, parent(), std::move(m_action));
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void()> m_action;
    };
    new Watch(window, std::move(action));
}

} // namespace

QString PublisherSite()
{
    return QStringLiteral("https://orvanta.example/");
}

OrvantaShell::OrvantaShell(Installation& inst, TUstawienia& settings, const SkinRecord& skin, Services services,
                           const SkinLibrary* sounds)
    : m_settings(settings),
      m_ctx{inst, settings, skin, services.messages, services.audio, services.clock},
      m_modal(services.modal),
      m_givenPrinter(services.printer),
      m_mediaDevices(services.media),
      m_sounds(sounds),
      m_givenRecognizer(services.recognizer)
{
    // Before any window: every hint of the program shows in the markup hint window.
    m_hint = InstallMyHint();
    openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    m_hooks.showHelp = [this](const QString& page, QWidget* returnTo) {
        // The login window and its dialogs show no learner in the help's title bar.
        bool fromLogin = false;
        for (QWidget* w = returnTo; w && !fromLogin; w = w->parentWidget())
            fromLogin = w == m_login.data();
        TfrmHelp* help = TfrmHelp::ShowHelp(m_ctx, page, !fromLogin, returnTo, false);
        // Asked for from a modal window (profile, password, settings): the help
        // window must take the learner's input above it.
        if (help && QApplication::activeModalWidget() && QApplication::activeModalWidget() != help) {
            help->hide();
            help->setWindowModality(Qt::ApplicationModal);
            help->show();
        }
    };
    m_hooks.askExit = [this] {
        if (AskExit(m_ctx))
            emit exitRequested();
    };
    m_hooks.minimize = [] { MinimizeApplication(); };
    m_hooks.closeDictionary = [this] {
        if (m_dictionary)
            m_dictionary->hide();
    };
    m_hooks.playSound = [this](const QString& name) {
        if (m_sounds)
            PlaySkinSound(m_sounds, m_ctx.audio, name);
    };
}

OrvantaShell::~OrvantaShell()
{
    m_ctx.sharedPlayer = {};
    // The login window is a top-level window of its own that frees itself on
    // closing; at the end of the program it goes with the rest.
    delete m_login.data();
    // Exercise windows still open use the services and the player below.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TfrmCwiczenie*>(w))
            delete w;
}

bool OrvantaShell::Start(const Status& mediaRootRead)
{
    // The long-lived windows, in their order; the navigation form first.
    m_nav = std::make_unique<TfrmNawigacja>(m_ctx);
    m_main = std::make_unique<TfrmMain>(m_ctx, m_modal, m_hooks);
    m_background = std::make_unique<TfrmPodklad>();
    m_nav->SetBackgroundWindow(m_background.get());
    m_message = std::make_unique<TfrmMessage>(m_ctx.skin, [this](int id) { return m_ctx.UiText(id); });
    m_progress = std::make_unique<TfrmProgress>();
    m_progress->Start(5, QStringLiteral("Tworzę elementy programu..."));
    m_dictionary = std::make_unique<TfrmSlownik>(m_ctx);
    // The trainer's lesson list and lesson window. The recognizer's engine is
    // made when the first phrase is shown, not here.
    if (!m_givenRecognizer) {
        m_recognizer = std::make_unique<LazyRecognizer>([this]() -> Expected<std::unique_ptr<ISpeechRecognizer>> {
#ifdef ORVANTA_HAVE_QT_AUDIO_IN
            m_microphone = std::make_unique<QtAudioInput>();
            auto made = PocketSphinxRecognizer::create(*m_microphone, DefaultSphinxSettings());
            if (!made.ok())
                return made.failure();
            return std::unique_ptr<ISpeechRecognizer>(std::move(*made));
#else
            return Failure::error(QStringLiteral("Brak obsługi mikrofonu."));
#endif
        });
    }
    const TrainerHooks trainerHooks{m_hooks.showHelp, m_hooks.askExit, m_hooks.minimize};
    m_wyborLekcji = std::make_unique<TfrmWyborLekcji>(m_ctx, trainerHooks);
    m_lekcja = std::make_unique<TfrmLekcja>(
        m_ctx, m_givenRecognizer ? *m_givenRecognizer : static_cast<ISpeechRecognizer&>(*m_recognizer), trainerHooks);
    m_wyborLekcji->setLessonWindow(m_lekcja.get());
    m_progress->Step(1); // the message box: the message service holds it
    m_progress->Step(2); // the video window
    m_player = std::make_unique<TfrmMediaR>(m_ctx, m_mediaDevices);
    m_ctx.sharedPlayer.play = [this](const QString& path) { m_player->PlayFile(path, false); };
    m_ctx.sharedPlayer.stop = [this] { m_player->StopPlayback(); };
    m_progress->Step(3); // the player and recorder
    // The media window plays on a device of its own, on the player's clock.
    m_media = std::make_unique<TfrmMedia>(m_ctx, MediaDevices{nullptr, &m_player->clock(), nullptr});
    m_media->setWindowRole(QStringLiteral("frmMedia"));
    m_player->setFlashHandler([this](const QString& path) { m_media->ShowMedia(path, 1, true, true, false); });
    if (!m_givenPrinter)
        m_printer = std::make_unique<QtPrintService>();
    bool seeded = false;
    const unsigned seed = qEnvironmentVariableIntValue("ORVANTA_SEED", &seeded);
    m_random.seed(seeded ? seed : std::random_device{}());
    m_exerciseServices.reset(new ExerciseServices{
        m_ctx, *m_nav, *m_player, [this](const QString& word) { m_dictionary->ShowWord(word); }, &m_random,
        m_givenPrinter ? m_givenPrinter : m_printer.get(), [this](const QString& name) { m_hooks.sound(name); },
        [this](const QString& model) {
            ShowAnalyzer(m_ctx, *m_player, model, QApplication::activeWindow(),
                         [this](QDialog& d) { m_modal.run(d); });
        }});
    RegisterExerciseWindows(*m_nav, *m_exerciseServices);
    m_nav->SetDictionaryAction([this] {
        m_dictionary->show();
        m_dictionary->raise();
        m_dictionary->activateWindow();
    });
    m_nav->SetStopAllSound([this] { m_player->StopPlayback(); });
    m_selection = std::make_unique<TfrmWyborCwiczenia>(m_ctx, *m_nav);
    m_selection->SetLearningMode();
    m_progress->Step(4);
    createLoginWindow();
    m_progress->Step(5);
    m_progress->close();

    // Every window is titled "Orvanta 6.0"; on X11 its role tells which it is.
    m_selection->setWindowRole(QStringLiteral("frmWyborCwiczenia"));
    m_background->setWindowRole(QStringLiteral("frmPodklad"));

    m_main->setCompanions(m_selection.get(), m_background.get());
    connect(m_main.get(), &TfrmMain::learningRequested, this, &OrvantaShell::openLearning);
    connect(m_main.get(), &TfrmMain::handbookRequested, this,
            [this] { TfrmHelp::ShowHandbook(m_ctx, m_main.get()); });
    connect(m_main.get(), &TfrmMain::trainerRequested, this, &OrvantaShell::openTrainer);
    connect(m_wyborLekcji.get(), &TfrmWyborLekcji::closed, this, [this] {
        m_main->show();
        m_main->raise();
        m_main->activateWindow();
    });
    connect(m_main.get(), &TfrmMain::publisherSiteRequested, this, [this] { openUrl(QUrl(PublisherSite())); });
    connect(m_main.get(), &TfrmMain::logoutConfirmed, this, &OrvantaShell::logOut);
    connect(m_main.get(), &TfrmMain::interfaceLanguageChosen, this, &OrvantaShell::switchLanguage);
    connect(m_nav.get(), &TfrmNawigacja::exitRequested, this, &OrvantaShell::exitRequested);
    connect(m_nav.get(), &TfrmNawigacja::minimizeRequested, this, [] { MinimizeApplication(); });
    connect(m_nav.get(), &TfrmNawigacja::showMainRequested, this, [this] {
        m_main->show();
        m_main->raise();
        m_main->activateWindow();
    });

    // The course: which one, where its media are, what it holds.
    DetectProgramMode(m_ctx);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orvanta 6.0"));
    if (!mediaRootRead) {
        m_ctx.messages.showFailure(mediaRootRead.failure());
        return false;
    }
    if (const Status media = CheckMediaRoot(m_ctx.inst); !media) {
        m_ctx.messages.showFailure(media.failure());
        return false;
    }
    m_settings.InterfaceLanguage = 0;
    m_ctx.inst.interfaceLanguage = 0;
    if (const Status course = m_nav->LoadCourseAtStartup(); !course) {
        m_ctx.messages.showFailure(course.failure());
        return false;
    }
    m_main->ApplyInterfaceTexts();
    m_selection->FillFromRoot();
    m_login->LoadUserList();
    // The trainer's lessons, read once; what is missing is reported once.
    if (auto problem = m_wyborLekcji->LoadLessons())
        m_ctx.messages.showFailure(*problem);

    m_background->show();
    m_login->show();
    m_login->raise();
    m_login->activateWindow();
    // Nothing before the login plays a sound or a video or looks a word up:
    // the media framework starts and the dictionary loads once the login
    // window is on the screen, while the learner reads it, instead of keeping
    // the window from showing.
    AfterFirstPaint(m_login, [this] {
        m_dictionary->LoadInBackground();
        m_player->PrepareDevices();
        m_media->PrepareDevices();
    });
    return true;
}

void OrvantaShell::createLoginWindow()
{
    m_login = new TfrmLogowanie(m_ctx, m_modal, m_hooks, m_background.get());
    connect(m_login.data(), &TfrmLogowanie::loginRequested, this, &OrvantaShell::logIn);
}

void OrvantaShell::logIn(const TUser& user)
{
    m_settings.User = user;
    UserConfigRead read = ReadUserConfig(m_ctx.inst, m_settings);
    if (read.notice) {
        m_ctx.messages.showFailure(*read.notice);
        // Without a readable settings file the learner gets the defaults (what
        // a new file holds), not the options of whoever logged in before.
        const quint8 before = m_settings.InterfaceLanguage;
        TUstawienia defaults;
        defaults.User = m_settings.User;
        m_settings = defaults;
        read.interfaceLanguageChanged = m_settings.InterfaceLanguage != before;
    }
    if (read.interfaceLanguageChanged)
        switchLanguage(m_settings.InterfaceLanguage);
    else
        m_nav->ReadUserResults();
    if (auto notice = m_wyborLekcji->LoadStatistics(user.Id))
        m_ctx.messages.showFailure(*notice);
    if (m_login)
        m_login->close(); // saves the list and frees the window
    m_nav->AddNavigationBar(m_main.get(), 26);
    m_nav->AddNavigationBar(m_selection.get(), 30);
    m_main->ApplyInterfaceTexts();
    m_main->setPlayStartSound(true);
    m_main->show();
    m_main->raise();
    m_main->activateWindow();
    m_background->ShowWait(m_ctx.UiText(109));
}

void OrvantaShell::logOut()
{
    m_lekcja->hide();
    m_wyborLekcji->hide();
    m_selection->ClearList();
    m_selection->FillFromRoot();
    m_main->hide();
    m_nav->RemoveNavigationBar(m_main.get());
    m_nav->RemoveNavigationBar(m_selection.get());
    m_background->HideWait();
    createLoginWindow();
    m_login->LoadUserList();
    m_login->show();
    m_login->raise();
    m_login->activateWindow();
}

void OrvantaShell::openLearning()
{
    m_main->hide();
    m_selection->SetLearningMode();
    m_selection->ClearList();
    m_selection->FillFromRoot();
    m_selection->show();
    m_selection->raise();
    m_selection->activateWindow();
}

void OrvantaShell::openTrainer()
{
    m_main->hide();
    m_wyborLekcji->show();
    m_wyborLekcji->raise();
    m_wyborLekcji->activateWindow();
}

void OrvantaShell::switchLanguage(int id)
{
    m_ctx.inst.interfaceLanguage = id;
    m_nav->SwitchInterfaceLanguage(id, true);
    m_main->ApplyInterfaceTexts();
}
