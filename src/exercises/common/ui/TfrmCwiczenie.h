#pragma once

// The frame every exercise window shares: title bar, random background, the
// instruction with its translation bubble, the exercise area with its scroll
// bar, the check / try-again button and result panel, the listen, handbook and
// print buttons, the keyboard, the right-click dictionary lookup, the one-time
// information message, and recording the result through the navigation form.
//
// A kind derives from it and supplies its model (Reset/Load/Release), its run
// start, its painting, its score and its printed body; everything else is here.
// The window is GUI glue only: each kind keeps its parsing and checking in its
// own core library, tested without a window.

#include "CheckFlow.h"
#include "ExerciseEnvelope.h"
#include "ExerciseOpening.h"
#include "Failure.h"
#include "MediaButtonUi.h"
#include "TPozycjeSlowek.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <random>

struct ShellContext;
class IPrintService;
class PictureBox;
class QPainter;
class QTimer;
class TAALabel;
class TALScrollBar;
class TfrmMediaR;
class TfrmNawigacja;
class TLumBelka;
class TLumDymek;
class TLumProgress;
class TLumResButton;
class TLumZeszytStatystyki;

// What an exercise window reaches beyond its own file: the context, the
// navigation form (result recording, navigation bar, help, title bar), the
// shared player, the dictionary window for the right-click lookup, the
// printer and the skin's sounds. The shell owns them all; they outlive every
// exercise window, which keeps a reference to this object.
struct ExerciseServices {
    ShellContext& ctx;
    TfrmNawigacja& nav;
    TfrmMediaR& player;
    // Shows the dictionary window with `word` in its search box, searched
    // (the dictionary window reduces it to its dictionary form first).
    std::function<void(const QString& word)> lookUpWord;
    // Random source of backgrounds and of the kinds that shuffle; tests seed it.
    // Null: the window keeps a generator of its own.
    std::mt19937* random = nullptr;
    // Where Print sends the page; null: printing does nothing.
    IPrintService* printer = nullptr;
    // Plays a sound of the skin library ("WAV_WYNIK") without waiting.
    std::function<void(const QString& name)> playSound;
    // Opens the speech analyzer modally on a model recording (a full path);
    // empty: the analyzer button does nothing.
    std::function<void(const QString& modelPath)> showAnalyzer;
};

// How a kind's window differs in the shared frame.
struct ExerciseFrameOptions {
    QString windowClass;       // "TfrmTest2"
    QString formName;          // "frmTest2": objectName, chooses the navigation bar's help page
    QString backgroundFolder;  // "\\Background_cw" ...; empty: fixed picture, no F4
    enum class RightClick { None, DictionaryLookup, GrammarNotice } rightClick = RightClick::None;
    bool hasStatistics = false; // a Statystyki block
    bool hasPrint = true;       // btnDrukuj
    int scrollStep = 10;        // pixels per scroll position
    bool wheelScrolls = true;   // a wheel notch moves the scroll bar one step
    int noticeOption = 9;       // the learner's one-time flag: 9, 7 or 8
    int noticeText = 92;        // its interface text: 92, 90 or 91
    int navigationFlags = 31;   // 30 for the two picture kinds
    QString helpPage;           // the F1 page ("h_exer.html#a10"); empty: the navigation bar's page
    // How btnSpr checks (the whole exercise at once, or item by item) and
    // whether a result below 100 offers btnPopraw (the corrections).
    CheckMode checkMode = CheckMode::Once;
    bool corrections = false;
    // After the result btnSpr starts the run again; off: it is hidden (a
    // kind that leaves after its result).
    bool againButton = true;
};

// One step of an item-by-item check: the run may be finished (then `score`
// is shown and recorded); until then `overall` is what leaving records.
struct ItemCheck {
    bool finished = false;
    int score = 0;
    int overall = 0;
    bool answered = true; // false: there was nothing to check; the press changes nothing
};

// A paint box of an exercise window: the kind paints it through `onPaint`,
// adding the words it paints to `words()`; the frame answers a right press
// (the dictionary lookup or the grammar-mode notice, as `rightClick` says)
// and hands the other mouse events to the kind's callbacks. `Obszar` is one;
// a kind adds more with TfrmCwiczenie::AddPaintArea.
class ExercisePaintBox final : public QWidget {
    Q_OBJECT
public:
    using RightClick = ExerciseFrameOptions::RightClick;
    ExercisePaintBox(QWidget* parent, const QString& name, RightClick rightClick);

    TPozycjeSlowek& words() { return m_words; }
    RightClick rightClick() const { return m_rightClick; }
    void setRightClick(RightClick mode) { m_rightClick = mode; }

    std::function<void(QPainter&)> onPaint;
    std::function<void(QMouseEvent*)> onMousePress;
    std::function<void(QMouseEvent*)> onMouseMove;
    std::function<void(QMouseEvent*)> onMouseRelease;
    // A right press, already turned into what the frame does with it.
    std::function<void(ExercisePaintBox&, const QPoint&)> onRightPress;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TPozycjeSlowek m_words;
    RightClick m_rightClick;
};

class TfrmCwiczenie : public QWidget, public IExerciseResultSource {
    Q_OBJECT
public:
    TfrmCwiczenie(ExerciseServices& services, ExerciseFrameOptions options, QWidget* parent = nullptr);
    ~TfrmCwiczenie() override;

    // The opener's sequence: store the marks and path, Reset, Load (the
    // load message shown on failure, returns false), navigation bar,
    // StartRun(false), show.
    bool Open(const ExerciseOpenRequest& request);

    // The pieces of Open, for a kind whose opener orders them its own way.
    // SetExercise stores the full path and the recording marks; Reset is the
    // frame's reset and then ResetModel; Load opens the file and runs
    // LoadModel in the guarded block (the message shown, false on failure);
    // Release runs ReleaseModel in the guarded release block (once per load).
    void SetExercise(const ExerciseOpenRequest& request);
    void Reset();
    bool Load();
    void Release();

    // Begins a run; with `reload` the model is released and loaded again from
    // the remembered path first (a load error is shown and the run not begun).
    void StartRun(bool reload);
    // The check / try-again button: BeforeCheckButton, then a new run, or
    // the check, or the kind's NoScoreNotice when the exercise has no score.
    void PressCheckButton();
    // The check itself: the kind's score shown in the result panel, the result
    // sound, ResultPending set and the result recorded, the button to try again.
    void ShowResult(int score);
    // btnPopraw: the corrections state, the button hidden, the kind's
    // ShowCorrections. Nothing while the corrections are not offered.
    void PressCorrectionsButton();

    // For a window kept and reused (a kind opened with ReusedOpenerFor):
    // releases what it showed, then opens the next exercise the opener's way.
    // Closing such a window hides it instead of freeing it.
    bool Reopen(const ExerciseOpenRequest& request);
    void setReused(bool reused);
    bool reused() const { return m_reused; }

    // IExerciseResultSource
    ResultSources ResultSourcesNow() const override;
    void SetResultPanelTag(int tag) override;

    const CheckFlow& checkFlow() const { return m_flow; }
    const QString& exercisePath() const { return m_path; }
    const QString& recordingMarks() const { return m_marks; }
    TPozycjeSlowek& words() { return m_words; }
    int resultPanelTag() const { return m_panelTag; }
    // The state of btnSpr: 0 check, 1 try again.
    int checkButtonState() const;
    // The background picture now shown (null: none loaded).
    const QImage& backgroundPicture() const { return m_background; }
    QString backgroundFile() const { return m_backgroundFile; }
    const QString& instructionHint() const { return m_instructionHint; }
    const QString& handbookPage() const { return m_handbookPage; }
    // The markup hint a frame button shows while the mouse is over it.
    static QString MarkupHint(const QWidget* w);

    // Components, by their form names, for the kinds and for tests.
    TLumBelka* Belka = nullptr;
    PictureBox* IMG_Tlo = nullptr;
    TAALabel* Polecenie = nullptr;
    TLumDymek* IMG_Dymek = nullptr;
    ExercisePaintBox* Obszar = nullptr; // painted by PaintArea
    TALScrollBar* ScrollBar = nullptr;
    TLumResButton* btnSpr = nullptr;
    TLumProgress* Panel_Wynik = nullptr;
    TLumZeszytStatystyki* Statystyki = nullptr; // null unless hasStatistics
    TLumResButton* btnMedia = nullptr;
    TLumResButton* btnMedia2 = nullptr;
    TLumResButton* btnPodrecznik = nullptr;
    TLumResButton* btnDrukuj = nullptr;   // hidden unless hasPrint
    TLumResButton* btnPopraw = nullptr;   // hidden until the kind shows it
    TLumResButton* btnAnalizator = nullptr; // hidden until the kind gives it a model (SetAnalyzerModel)
    QTimer* CheckMsgInfo = nullptr;

protected:
    // --- what a kind supplies ---
    // The kind's part of Reset (the frame has hidden the result panel, put
    // btnSpr to its check state, cleared the word list and the scroll bar).
    virtual void ResetModel() = 0;
    // Copies the model out of the loaded document; runs inside the guarded
    // load block, so a binding error becomes the load message.
    virtual void LoadModel(const ExerciseDocument& doc) = 0;
    // Frees the model; runs inside the guarded release block.
    virtual void ReleaseModel() = 0;
    // The kind's part of a run start (order, empty answers, the result line
    // with SetResultLine(0, items)).
    virtual void StartRunModel() = 0;
    // The score 0..100 of the check; the kind updates its own counts.
    virtual int ComputeScore() = 0;
    // Why this exercise cannot be scored (a text without gaps...): shown
    // instead of a result, under interface text 59, and nothing is recorded.
    // Empty (the default): it can be scored.
    virtual QString NoScoreNotice() const { return {}; }
    // Runs first when btnSpr is pressed, before the check or the new run (a
    // kind with an edit box commits what is typed in it).
    virtual void BeforeCheckButton() {}
    // An item-by-item check (CheckMode::ItemByItem): checks the current item
    // and says whether the run is finished. The default checks everything.
    virtual ItemCheck CheckItem();
    // The corrections state was entered (btnPopraw): show the right answers.
    virtual void ShowCorrections() {}
    // An item checked other than by btnSpr (a pick that evaluates at once):
    // the same as a press that returned `step`.
    void ApplyItemCheck(const ItemCheck& step);
    // Paints the exercise area (scrolled by scrollOffset()); add every painted
    // word to words(). Returns the content height, for the scroll bar.
    virtual int PaintArea(QPainter& p) = 0;
    // The kind's part of the printed page (HTML through ToHtmlText).
    virtual QString PrintBody() const = 0;
    // The printed title; by default the exercise's title in the interface
    // language as the file names it.
    virtual QString ExerciseTitle() const;

    // --- what a kind may use ---
    ShellContext& ctx() const;
    TfrmNawigacja& nav() const { return m_services.nav; }
    TfrmMediaR& player() const { return m_services.player; }
    ExerciseServices& services() const { return m_services; }
    std::mt19937& random() const;
    const ExerciseFrameOptions& options() const { return m_options; }
    int scrollOffset() const;
    // Pixels per scroll position (the option's step until changed).
    void setScrollStep(int pixels);
    int scrollStep() const { return m_scrollStep; }
    // The scroll bar for content `contentHeight` pixels tall: shown when it is
    // taller than the area, its maximum the steps needed to reach the end.
    // Called after every paint of the area; a kind may fit it its own way.
    virtual void FitScrollBar(int contentHeight);
    // Statystyki.TextZdanie: "<text 155> done / total".
    void SetResultLine(int done, int total);
    // The statistics block's counts and percentage (XFactor is what a result
    // recorded without a check stores, for kinds with statistics).
    void SetStatistics(int correct, int wrong, int xFactor);
    int xFactor() const { return m_xFactor; }
    // Polecenie's caption and the translation its bubble shows.
    void SetInstruction(const QString& caption, const QString& translation);
    // The handbook page of the exercise (`html` of the body); btnPodrecznik
    // shows when it is not empty.
    void SetHandbookPage(const QString& page);
    // A picture from AppDir ("\\Gfx\\bg_selko.bmp") as the background; a
    // missing or unreadable file keeps the one shown.
    void SetFixedBackground(const QString& winTail);
    // A fixed picture (the notebook page "\\Gfx\\bg_zeszyt.png") at `topLeft`
    // in its own size, over the background (alone or over the folder's
    // random one) and under every control; part of BackgroundPart. A missing
    // file gives a hidden box. The box is named `name` ("IMG_Zeszyt").
    PictureBox* SetOverlayPicture(const QString& name, const QString& winTail, const QPoint& topLeft);
    // Another paint box with the frame's right-click handling; the kind sets
    // its callbacks. The frame repaints it with repaintArea.
    ExercisePaintBox* AddPaintArea(const QString& name, const QRect& geometry,
                                   ExerciseFrameOptions::RightClick rightClick);
    // Picks one of the background folder's *.bmp files at random (F4). An
    // empty or missing folder keeps the picture shown.
    void PickBackground();
    // The navigation form's sound and video glyphs, for ResolveTextMedia and
    // ResolveSentenceMedia on btnMedia / btnMedia2.
    static MediaButtonPictures mediaPictures();
    // A listen button: hands the marks to the player and plays
    // CdDir\Media<folder>\<file> ("\\Zdania" or "\\Teksty").
    void PlayMedia(const QString& folder, const QString& file, bool showWindow);
    // The listen buttons of a text recording: btnMedia captioned at
    // `mediaRect`, btnMedia2 (an icon) at `iconAt`, where the instruction
    // starts; both play the file `*file` of Media\Teksty (read at the click).
    void SetUpTextRecordingButtons(const QRect& mediaRect, const QPoint& iconAt, const QString* file);
    // After a load: both buttons prepared for `file` (ResolveTextMedia); with
    // btnMedia2 shown, the instruction moves right past it.
    void ResolveTextRecordingButtons(const QString& file);
    // A calm card under the instruction (Polecenie) or the statistics
    // notebook (Statystyki), for a kind whose backgrounds leave no quiet place
    // where it writes them: it follows the text's place and visibility, in a
    // tone the text's colour reads on whatever picture lies under it
    // (TTextCard).
    void CardUnderInstruction();
    void CardUnderStatistics();
    // The analyzer button opens the speech analyzer on `modelPath` (a full
    // path); it is shown while the path is not empty.
    void SetAnalyzerModel(const QString& modelPath);
    const QString& analyzerModel() const { return m_analyzerModel; }
    // Opens the handbook viewer on "Podrecznik\" + the handbook page.
    void OpenHandbook();
    // Builds the printed page (title and PrintBody) and prints it, pages up to 40.
    void Print();
    // The page Print sends.
    QString PrintedPage() const;
    void repaintArea();
    // The part of the background picture, as it is stretched under the title
    // bar, behind `windowRect` (window coordinates); null without a picture.
    QImage BackgroundPart(const QRect& windowRect) const;
    // Clicks the navigation bar's back button when it is there and enabled
    // (Escape; the kinds that leave on Enter after the result).
    void PressBackButton();
    // Sets the markup hint of a frame button (empty: none).
    static void SetMarkupHint(QWidget* w, const QString& hint);
    // Keys the frame does not handle, before the kind (return true: handled).
    virtual bool KindKey(int key, const QString& text);
    // Mouse on the exercise area after the frame's right-click handling.
    virtual void AreaMousePress(QMouseEvent* e);
    virtual void AreaMouseMove(QMouseEvent* e);
    virtual void AreaMouseRelease(QMouseEvent* e);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void buildControls();
    void applyCaptions();
    void resetFrame();
    void setCheckButtonState(int state);
    void showBackground(const QString& path);
    void blendScrollBar();
    void paintArea(QPainter& p);
    bool handleKey(int key, const QString& text);
    void instructionPress(QMouseEvent* e);
    void showOneTimeMessage();
    void rightPress(ExercisePaintBox& box, const QPoint& at);

    ExerciseServices& m_services;
    ExerciseFrameOptions m_options;
    QString m_path;
    QString m_marks;
    QString m_title;
    TPozycjeSlowek m_words;
    mutable std::unique_ptr<std::mt19937> m_ownRandom;
    int m_scrollStep = 10;
    int m_panelTag = 0;
    int m_xFactor = 0;
    CheckFlow m_flow;
    bool m_reused = false;
    QList<PictureBox*> m_overlays;
    bool m_loaded = false;
    bool m_shownOnce = false;
    QImage m_background;
    QString m_backgroundFile;
    QString m_instructionHint;
    QString m_handbookPage;
    QString m_analyzerModel;
    // The key event last previewed at a focused control, so that it is not
    // previewed again when it reaches the window.
    struct KeySeen {
        const QEvent* event = nullptr;
        quint64 timestamp = 0;
        bool operator==(const KeySeen&) const = default;
    } m_keySeen;
};

// The opener of a kind whose window is created once and reused for every
// exercise of the kind (multiple choice in text, sentence drag-and-drop):
// made at the first opening; each opening releases what it showed and loads
// the next file; closing hides it; it is freed when the program ends.
template <class W>
ExerciseOpener ReusedOpenerFor(ExerciseServices& services)
{
    auto instance = std::make_shared<QPointer<W>>();
    return [&services, instance](const ExerciseOpenRequest& request) -> QWidget* {
        if (!*instance) {
            *instance = new W(services);
            (*instance)->setReused(true);
        }
        W* window = *instance;
        return window->Reopen(request) ? window : nullptr;
    };
}

// The opener of a kind whose window derives from the frame and is made with
// `W(services)`: a new window per opening, freed again when it stopped at a
// message. Register it with nav.RegisterOpener("TfrmTest2", OpenerFor<TfrmTest2>(services)).
template <class W>
ExerciseOpener OpenerFor(ExerciseServices& services)
{
    return [&services](const ExerciseOpenRequest& request) -> QWidget* {
        auto* window = new W(services);
        if (!window->Open(request)) {
            delete window;
            return nullptr;
        }
        return window;
    };
}
