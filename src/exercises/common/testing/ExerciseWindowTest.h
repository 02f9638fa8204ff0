#pragma once

#include "ClockedAudioInput.h"
#include "CourseUiFixture.h"
#include "FakeMediaPlayer.h"
#include "PdfPrintService.h"
#include "TestClock.h"
#include "TfrmCwiczenie.h"
#include "TfrmMediaR.h"
#include "TfrmNawigacja.h"
#include "TfrmPodklad.h"
#include "TfrmWyborCwiczenia.h"

#include <QApplication>
#include <QColor>
#include <QSize>
#include <QStringList>

#include <memory>
#include <random>

// The set-up every exercise window test shares: the fixture course (see
// CourseUi) with translations into language 0 and option 9 off, a player over
// a fake device and microphone on a test clock, a print service rendering to
// PDF, seeded randomness, and the services the windows get, recording the
// words looked up and the skin sounds played.
class ExerciseWindowTest : public CourseUi {
protected:
    void SetUp() override;
    // Closes the windows left open, then drops the services and the course.
    void TearDown() override;

    // Loads the course (once the test's files are in place) and makes the
    // services over it.
    void startCourse();
    // Registers the frame's opener of `W` for the exercises of `windowClass`.
    template <class W>
    void registerKind(const QString& windowClass)
    {
        nav->RegisterOpener(windowClass, OpenerFor<W>(*services));
    }
    // Deletes the exercise windows, and the other windows left open.
    static void closeExerciseWindows();
    // The window of kind `W` shown now (the newest when several are), or null.
    template <class W>
    static W* shownWindow()
    {
        W* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* k = qobject_cast<W*>(w); k && k->isVisible())
                found = k;
        return found;
    }
    // The fixture's package pc_01.xml with its two elements turned into
    // exercises of kind `kindA` (Paczki\pc_a.xml, written from `a`) and
    // `kindB` (Paczki\pc_b.xml, from `b`); before startCourse.
    void writePackage(int kindA, const QByteArray& a, int kindB, const QByteArray& b);
    // After startCourse: the table of contents in learning mode, every group
    // open, shown.
    void showTableOfContents();
    // Clicks the package's row of the table of contents: its first element opens.
    void openPackageFromToc();
    // Opens Dane\Paczki\<name> (kind `kind`) with the frame's opener of `W`,
    // outside the table of contents; null when it stopped at a message.
    template <class W>
    W* openPackageFile(int kind, const QString& name)
    {
        ExerciseOpenRequest r;
        r.kind = kind;
        r.fileName = QStringLiteral("Paczki\\") + name;
        r.fullPath = appDir + QStringLiteral("/Dane/Paczki/") + name;
        return qobject_cast<W*>(OpenerFor<W>(*services)(r));
    }
    // Saves a picture of `size` filled with `colour` as `path` under the
    // installation, making its folder.
    void savePicture(const QString& path, QSize size, QColor colour) const;
    // With ORVANTA_SHOT_DIR set, saves a picture of `w` there as `name`.png
    // (the screenshots of the exercise windows); otherwise nothing.
    static void shot(QWidget* w, const QString& name);
    // Where the services send a word to look up; recorded in `lookedUp`.
    virtual void lookUpWord(const QString& word) { lookedUp << word; }

    TfrmPodklad background;
    std::unique_ptr<TfrmNawigacja> nav;
    TestClock clock;
    FakeMediaPlayer device{clock};
    ClockedAudioInput mic{clock};
    TfrmMediaR player{ctx, MediaDevices{&device, &clock, &mic}};
    PdfPrintService printer{tmp.filePath("sheet.pdf")};
    std::mt19937 rng{7};
    QStringList sounds, lookedUp;
    std::unique_ptr<ExerciseServices> services;
    std::unique_ptr<TfrmWyborCwiczenia> toc; // made by showTableOfContents
};
