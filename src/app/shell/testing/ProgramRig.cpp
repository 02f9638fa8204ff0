#include "ProgramRig.h"

#include "AnsiText.h"
#include "ExerciseKinds.h"
#include "Installation.h"
#include "KindRuns.h"
#include "OrvantaShell.h"
#include "TLumListBox.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TestExerciseWindow.h"
#include "TestSupport.h"
#include "TfrmCwiczenie.h"
#include "TfrmLogowanie.h"
#include "TfrmMain.h"
#include "TfrmNawigacja.h"
#include "TfrmNewUser.h"
#include "TfrmPomoc.h"
#include "TfrmWyborCwiczenia.h"
#include "TLumCheckBox.h"
#include "Utf16Text.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QRegularExpression>

using namespace uidrive;

namespace {

// Height used for a table-of-contents row; clickRow clicks RowHeight / 2 = 12 px below the row's
// top, at its vertical middle.
constexpr int RowHeight = 24;

// Copies every file under `from` to the same relative path under `to`, creating folders as needed.
// QFile::copy does not overwrite, so when a course file has the same name as a common file, the
// one copied first (common) stays.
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

} // namespace

void uidrive::settle(int ms)
{
    QTest::qWait(ms);
    QCoreApplication::processEvents();
}

ProgramRig::ProgramRig() = default;

ProgramRig::~ProgramRig()
{
    // Closing here means no shell or window outlives the rig's fakes.
    closeProgram();
}

void ProgramRig::prepare(const QString& folder, const QString& course)
{
    // reuse() sets root, appDir and a fresh Installation; the rest of prepare() writes the files
    // into that appDir.
    reuse(folder, course);
    const QString sample = QStringLiteral(SAMPLE_SOURCES_DIR);
    copyTree(sample + QStringLiteral("/common"), appDir);
    copyTree(sample + QStringLiteral("/") + course, appDir);
    // The course name with a capital first letter, e.g. "selko" gives "Selko". It names the help
    // folder "Pomoc - Selko" and replaces {{KURS}} in each help page.
    QString title = course;
    title[0] = title[0].toUpper();
    // The trainer's lessons, kept as UTF-8 sources, are ANSI in an installation.
    QDirIterator ansi(sample + QStringLiteral("/ansi"), QDir::Files, QDirIterator::Subdirectories);
    while (ansi.hasNext()) {
        const QString file = ansi.next();
        // Each ANSI source goes to the same relative path under appDir; characters the ANSI
        // encoding lacks are lost.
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
    // One colour per start background: bg_start_n.png gets starts[n - 1], for n from 1 to 5.
    const QColor starts[] = {QColor(30, 100, 170), QColor(160, 60, 60), QColor(60, 140, 60), QColor(0, 0, 0),
                             QColor(120, 60, 140)};
    for (int n = 1; n <= 5; ++n)
        writePicture(appDir + QStringLiteral("/Gfx/bg_start_%1.png").arg(n), starts[n - 1]);
}

void ProgramRig::reuse(const QString& folder, const QString& course)
{
    root = folder;
    appDir = root + QStringLiteral("/") + course;
    inst = Installation();
    inst.appDir = appDir;
}

void ProgramRig::closeProgram()
{
    // The shell goes first, then any top-level window it left is closed. Posted deferred deletes
    // are flushed so that widgets queued with deleteLater are gone before another start.
    shell.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool ProgramRig::start(Openers openers)
{
    // The media root is read before the shell exists and is handed to Start.
    const Status mediaRoot = ReadMediaRoot(inst);
    // soundOutput, when set, replaces FakeServices' audio; the media player, clock and recognizer
    // are the rig's own fakes.
    OrvantaShell::Services services{messages, soundOutput ? *soundOutput : audio, clock, modal};
    services.media.player = &mediaDevice;
    services.media.clock = &mediaClock;
    services.recognizer = &recognizer;
    shell = std::make_unique<OrvantaShell>(inst, settings, skin.record(), services);
    // Opened URLs are only collected in `urls`, so tests can check them without a browser.
    shell->openUrl = [this](const QUrl& url) { urls << url; };
    exits = std::make_unique<QSignalSpy>(shell.get(), &OrvantaShell::exitRequested);
    const bool running = shell->Start(mediaRoot);
    // Openers are registered only when Start succeeded, and both paths let the event loop settle
    // afterwards.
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

QString ProgramRig::user(const QString& rel) const
{
    return appDir + QStringLiteral("/Users/") + rel;
}

QString ProgramRig::uiText(int id) const
{
    return inst.UiText(id);
}

TfrmLogowanie* ProgramRig::login()
{
    return shell->login();
}

TfrmMain& ProgramRig::mainWindow()
{
    return shell->mainWindow();
}

TfrmWyborCwiczenia& ProgramRig::selection()
{
    return shell->selection();
}

void ProgramRig::createProfile(const QString& name, const QString& password)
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

void ProgramRig::clickEntry(int row)
{
    // Login entries are taken as 75 px tall and clicked 30 px into each at x 150; row 2 is clicked
    // at y 180.
    click(login()->Lista->viewport(), QPoint(150, 75 * row + 30));
}

void ProgramRig::logIn(int row)
{
    clickEntry(row);
    settle();
    // Flushes deferred deletes so that the login window's teardown has finished before the next
    // step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProgramRig::logInToLearning()
{
    // With no profile yet, a profile named "Ola" is created and then logged in as row 0.
    if (login()->Lista->count() == 0)
        createProfile(QStringLiteral("Ola"));
    logIn(0);
    // A click on the main window at (700, 200) leads on to the selection window, whose tree is
    // then expanded.
    click(&mainWindow(), QPoint(700, 200));
    settle();
    click(selection().btnExpand);
}

int ProgramRig::rowOf(const QString& file, int kind)
{
    // Returns the first row matching both file name and kind, or -1 when none does.
    for (int r = 0; r < selection().RowCount(); ++r)
        if (selection().NodeAtRow(r)->FileName == file && selection().NodeAtRow(r)->Kind == kind)
            return r;
    return -1;
}

void ProgramRig::clickRow(int row, int x)
{
    // Scrolls the row to the top so it is visible before clicking at its middle.
    selection().DrzewoLista->scrollToItem(selection().DrzewoLista->item(row), QAbstractItemView::PositionAtTop);
    const int top = selection().DrzewoLista->visualItemRect(selection().DrzewoLista->item(row)).top();
    click(selection().DrzewoLista->viewport(), QPoint(x, top + RowHeight / 2));
    settle();
}

TestExerciseWindow* ProgramRig::exerciseWindow() const
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<TestExerciseWindow*>(w); e && e->isVisible())
            return e;
    return nullptr;
}

TfrmPomoc* ProgramRig::helpWindow() const
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<TfrmPomoc*>(w); h && h->isVisible())
            return h;
    return nullptr;
}

TfrmCwiczenie* ProgramRig::shownExercise(const char* windowClass) const
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<TfrmCwiczenie*>(w); e && e->isVisible() && e->inherits(windowClass))
            return e;
    return nullptr;
}

QString ProgramRig::statText(int id) const
{
    // The learner's results file, "<id>_stat.xml" under Users, decoded from UTF-16LE.
    return decodeUtf16Le(testsupport::readAll(user(QStringLiteral("%1_stat.xml").arg(id))));
}

int ProgramRig::storedProgress(int userId, const QString& file, int kind) const
{
    const QString stat = statText(userId);
    const qsizetype at = stat.indexOf(QStringLiteral("<plik nazwa=\"%1\">").arg(file));
    if (at < 0)
        return -1;
    // The entry runs from its opening tag to the next "</plik>"; if there is none, mid gets a
    // negative length and takes the rest of the text.
    const QString entry = stat.mid(at, stat.indexOf(QStringLiteral("</plik>"), at) - at);
    // Non-greedy and dot-matches-all: for kind 14, this takes the first <postep> after <dane
    // id="14"> within this file's entry, negatives included.
    const QRegularExpression data(QStringLiteral("<dane id=\"%1\">.*?<postep>(-?\\d+)</postep>").arg(kind),
                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = data.match(entry);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList ProgramRig::kindCourses()
{
    QStringList courses;
    // Courses appear in the order of their first row, so duplicates collapse.
    for (const KindRun& k : kindRuns())
        if (!courses.contains(QLatin1String(k.course)))
            courses << QLatin1String(k.course);
    return courses;
}

void ProgramRig::writeMediaStandIns()
{
    // Only the mode-1 course's dialogues, pictures and reveal game need media; other courses get
    // none.
    if (QFileInfo(appDir).fileName() != QStringLiteral("selko"))
        return;
    for (const char* f : {"pc_rozmowa_powitanie.xml", "pc_rozmowa_mieszkanie.xml", "pc_rozmowa_restauracja.xml"})
        writeRecordingsOf(appDir + "/Dane/" + f, root + "/media/Media/Dialogi");
    writeRecordingsOf(appDir + "/Dane/3ob_jedzenie_01.xml", root + "/media/Media/3Obrazki");
    writeRecordingsOf(appDir + "/Dane/odk_jedzenie_01.xml", root + "/media/Media/Odkrywanki");
    QDir().mkpath(root + "/media/Media/Teksty");
    testsupport::writeAll(root + "/media/Media/Teksty/cisza.wav", "x");
    writePicture(appDir + QStringLiteral("/Gfx/Odkrywanki_gfx/odk_jedzenie_01.jpg"), QColor(200, 120, 40));
}

void ProgramRig::runKinds(const QString& course)
{
    using Stores = KindRun::Stores;
    for (const KindRun& k : kindRuns()) {
        if (QLatin1String(k.course) != course)
            continue;
        SCOPED_TRACE(k.window);
        const QString file = QLatin1String(k.file);
        // A mode of a container is found by the container's row (kind 102 or 103), but its result
        // is checked under its own kind.
        const int row = rowOf(file, k.container ? k.container : k.kind);
        ASSERT_GE(row, 0) << "not in the table of contents: " << k.file;
        clickRow(row, 300);
        // The row opens sibling 1, so only later siblings need their navigation button.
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
        // The answer routine returns the score its answers must earn.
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
        // Progress in the tree is checked only for a row of its own; a container's row stands for
        // several modes.
        if (k.stores == Stores::Score || k.stores == Stores::Leaving) {
            EXPECT_EQ(storedProgress(1, file, k.kind), score) << statText(1).toStdString();
            if (!k.container) {
                EXPECT_EQ(selection().NodeAtRow(row)->Progress, score);
            }
        } else {
            // Seen and Nothing kinds must leave no result for this file and kind.
            EXPECT_EQ(storedProgress(1, file, k.kind), -1) << "seen or nothing";
        }
    }
}
