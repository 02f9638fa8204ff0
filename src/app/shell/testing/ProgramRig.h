#pragma once

#include "FakeMediaPlayer.h"
#include "ScriptedRecognizer.h"
#include "ShellDriving.h"
#include "TestClock.h"

#include <QList>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

class IAudioOutput;
class OrvantaShell;
class TestExerciseWindow;
class TfrmCwiczenie;
class TfrmLogowanie;
class TfrmMain;
class TfrmPomoc;
class TfrmWyborCwiczenia;

namespace uidrive {
// Lets the event loop run for `ms`, then handles what is still posted.
void settle(int ms = 30);
} // namespace uidrive

// The whole program on an installation made like the sample's from the
// repository's text sources (definitions, exercise files, help pages,
// handbook), with plain window backgrounds in place of the sample's drawn
// ones and an empty media root beside it; driven through its real windows
// with mouse and key events. The program's window tests and the soak test
// share it.
class ProgramRig : public FakeServices {
public:
    ProgramRig();
    ~ProgramRig();

    // Lays out the installation in `folder` + "/<course>", its media root in
    // `folder` + "/media": the mode-1 course "selko" or the mode-2 "varda".
    void prepare(const QString& folder, const QString& course = QStringLiteral("selko"));
    // Starts again on an installation laid out by prepare() before, as it is now.
    void reuse(const QString& folder, const QString& course);

    // Ends the program: the shell and every window it left.
    void closeProgram();

    enum class Openers { StandIns, Real };

    // Start-up as main runs it after its own checks. With stand-ins every
    // exercise window class opens a TestExerciseWindow; with the real openers
    // the program's own exercise windows open (and kinds without one get the
    // dispatch's message).
    bool start(Openers openers = Openers::StandIns);

    QString user(const QString& rel) const;
    QString uiText(int id) const;

    TfrmLogowanie* login();
    TfrmMain& mainWindow();
    TfrmWyborCwiczenia& selection();

    // Creates a profile through the login window's button and the profile window.
    void createProfile(const QString& name, const QString& password = {});
    // Clicks the name of entry `row` of the login list.
    void clickEntry(int row);
    void logIn(int row);
    // The first profile logged in (made first when there is none), on the
    // fully expanded table of contents.
    void logInToLearning();

    // Rows of the table of contents.
    int rowOf(const QString& file, int kind);
    void clickRow(int row, int x);

    TestExerciseWindow* exerciseWindow() const;
    TfrmPomoc* helpWindow() const;
    // The shown exercise window of a class (a real one: TfrmCwiczenie).
    TfrmCwiczenie* shownExercise(const char* windowClass) const;
    template <typename T>
    T* shownExercise(const char* windowClass) const
    {
        return qobject_cast<T*>(shownExercise(windowClass));
    }

    QString statText(int id) const;
    // The result stored for `file` as kind `kind` in the learner's results
    // file; -1 when there is none.
    int storedProgress(int userId, const QString& file, int kind) const;

    // The courses the exercise runs are in, in order.
    static QStringList kindCourses();
    // What the dialogue, picture and reveal windows of the course laid out
    // play and show: stand-ins under the media root and the installation.
    void writeMediaStandIns();
    // Opens, answers and leaves every exercise window of `course` (the
    // program started on it and logged in).
    void runKinds(const QString& course);

    QTemporaryDir tmp;
    QString root, appDir;
    TestClock mediaClock;
    FakeMediaPlayer mediaDevice{mediaClock};
    ScriptedRecognizer recognizer;
    // The program's sound output; null: the fake one of FakeServices.
    IAudioOutput* soundOutput = nullptr;
    std::unique_ptr<OrvantaShell> shell;
    std::unique_ptr<QSignalSpy> exits;
    QList<QUrl> urls;
};
