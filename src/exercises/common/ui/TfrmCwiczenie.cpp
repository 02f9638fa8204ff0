/*
 * The window frame every exercise kind shares. It builds the title bar, instruction, paint area,
 * scroll bar and buttons, and the kind fills them through hooks such as LoadModel, StartRunModel,
 * PaintArea, ComputeScore and ShowCorrections. Opening runs SetExercise, Reset, Load, the
 * navigation bar, then StartRun. The check button either scores the run or checks one item; once a
 * result is shown, it restarts the run with a reload. `m_flow` decides which result counts and
 * whether corrections are offered. An application-wide event filter gives the frame first go at
 * its own keys, wheel and hint events.
 */
#include "TfrmCwiczenie.h"

#include "InstallationFiles.h"
#include "ApplySkin.h"
#include "ExerciseMessages.h"
#include "ExerciseText.h"
#include "FormPictures.h"
#include "IPrintService.h"
#include "PictureBox.h"
#include "ShellContext.h"
#include "SkinWindow.h"
#include "SmoothText.h"
#include "TAALabel.h"
#include "TALScrollBar.h"
#include "TLumBelka.h"
#include "TLumDymek.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TLumZeszytStatystyki.h"
#include "TTextCard.h"
#include "TMyHint.h"
#include "TfrmHelp.h"
#include "TfrmMediaR.h"
#include "TfrmNawigacja.h"
#include "UserConfig.h"
#include "WinPath.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

namespace {

// The dynamic property under which SetMarkupHint stores a widget's hint. eventFilter reads it on
// Enter and Leave.
const char* const HintProperty = "orvantaMarkupHint";
// The title bar's height; the background picture starts just below it.
constexpr int TitleBarHeight = 50;

// Every frame button shares one size class, font and colour. Its caption starts empty and
// applyCaptions fills it later.
TLumResButton* frameButton(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* b = new TLumResButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setRozmiar(TRozmiar::roz32);
    b->setGeometry(geometry);
    b->setFont(SkinFont(QStringLiteral("Trebuchet MS"), 10, true));
    b->setFontColor(Qt::white);
    b->setCaption(QString());
    return b;
}

} // namespace

ExercisePaintBox::ExercisePaintBox(QWidget* parent, const QString& name, RightClick rightClick)
    : QWidget(parent), m_rightClick(rightClick)
{
    setObjectName(name);
    // Mouse tracking sends move events to the kind even when no button is held.
    setMouseTracking(true);
}

void ExercisePaintBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Painting is handed to the hook; without one the box draws nothing.
    if (onPaint)
        onPaint(p);
}

void ExercisePaintBox::mousePressEvent(QMouseEvent* e)
{
    // A right press never reaches the kind when the frame answers it.
    if (e->button() == Qt::RightButton && m_rightClick != RightClick::None) {
        if (onRightPress)
            onRightPress(*this, e->position().toPoint());
        return;
    }
    if (onMousePress)
        onMousePress(e);
}

void ExercisePaintBox::mouseMoveEvent(QMouseEvent* e)
{
    if (onMouseMove)
        onMouseMove(e);
}

void ExercisePaintBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (onMouseRelease)
        onMouseRelease(e);
}

// `m_flow` is built from `m_options`, not from the `options` argument that was just moved from.
TfrmCwiczenie::TfrmCwiczenie(ExerciseServices& services, ExerciseFrameOptions options, QWidget* parent)
    : QWidget(parent, Qt::Window), m_services(services), m_options(std::move(options)),
      m_flow(m_options.checkMode, m_options.corrections)
{
    setObjectName(m_options.formName);
    setWindowRole(m_options.formName); // lets scripts on X11 tell the windows apart
    // Closing deletes the window unless setReused turns this off.
    setAttribute(Qt::WA_DeleteOnClose);
    SetupSkinWindow(this, QSize(1024, 768));
    // At least 1, because FitScrollBar divides by the step and scrollOffset multiplies by it.
    m_scrollStep = qMax(1, m_options.scrollStep);
    // The controls must exist before captions, skin and title bar set-up touch them.
    // PickBackground comes last because it blends the background into the scroll bar.
    buildControls();
    applyCaptions();
    ApplySkin(this, ctx().skin);
    nav().SetupTitleBar(Belka);
    PickBackground();
    // Form key preview (the frame's keys work whichever control has the
    // focus), and the mouse on the area, the instruction and the buttons with
    // markup hints: eventFilter looks at the events of this window only.
    qApp->installEventFilter(this);
}

TfrmCwiczenie::~TfrmCwiczenie()
{
    // Guarded in case the application object is already gone when the window is destroyed.
    if (qApp)
        qApp->removeEventFilter(this);
    // The shared hint text is cleared only when it can be this window's, that is, with the mouse
    // over the window.
    if (!HintText().isEmpty() && underMouse())
        HintText().clear();
}

void TfrmCwiczenie::buildControls()
{
    IMG_Tlo = new PictureBox(this, "IMG_Tlo");
    IMG_Tlo->setGeometry(0, TitleBarHeight, 1024, 768 - TitleBarHeight);
    IMG_Tlo->setStretch(true);
    IMG_Tlo->setReportsMouse(true); // a click on the background reaches the kind

    Belka = new TLumBelka(this);
    Belka->setObjectName(QStringLiteral("Belka"));
    Belka->setGeometry(0, 0, 1024, TitleBarHeight);

    Polecenie = new TAALabel(this);
    Polecenie->setObjectName(QStringLiteral("Polecenie"));
    Polecenie->setGeometry(100, 132, 800, 40); // below the sibling buttons
    Polecenie->setWordWrap(true);
    Polecenie->setLabelFont(PixelFont(QStringLiteral("Tahoma"), 15, true));
    Polecenie->setFontColor(QColor(52, 52, 52));
    Polecenie->setCaption(QString());

    Obszar = new ExercisePaintBox(this, QStringLiteral("Obszar"), m_options.rightClick);
    Obszar->setGeometry(40, 180, 920, 500);
    Obszar->onPaint = [this](QPainter& p) { paintArea(p); };
    Obszar->onMousePress = [this](QMouseEvent* e) { AreaMousePress(e); };
    Obszar->onMouseMove = [this](QMouseEvent* e) { AreaMouseMove(e); };
    Obszar->onMouseRelease = [this](QMouseEvent* e) { AreaMouseRelease(e); };
    Obszar->onRightPress = [this](ExercisePaintBox& box, const QPoint& at) { rightPress(box, at); };

    ScrollBar = new TALScrollBar(this);
    ScrollBar->setObjectName(QStringLiteral("ScrollBar"));
    ScrollBar->setKind(TScrollBarKind::sbVertical);
    ScrollBar->setGeometry(970, 180, 21, 500);
    ScrollBar->setButtonWidth(21);
    ScrollBar->setScrollerWidth(30);
    ScrollBar->setMin(0);
    // Max stays 0 until FitScrollBar finds content taller than the area.
    ScrollBar->setMax(0);
    ScrollBar->setPictures(FormScrollBarPictures());
    ScrollBar->hide();
    // Any change of position repaints the area, whose painting reads scrollOffset.
    connect(ScrollBar, &TALScrollBar::changed, this, [this] { Obszar->update(); });

    btnMedia = frameButton(this, "btnMedia", QRect(40, 60, 45, 45));
    // The text-recording buttons start unsized and hidden; SetUpTextRecordingButtons and
    // ResolveTextRecordingButtons set them up.
    btnMedia->setRozmiar(TRozmiar::rozUndefined);
    btnMedia->setShowCaption(false);
    btnMedia->hide();
    btnMedia2 = frameButton(this, "btnMedia2", QRect(40, 60, 45, 45));
    btnMedia2->setRozmiar(TRozmiar::rozUndefined);
    btnMedia2->setShowCaption(false);
    btnMedia2->hide();

    btnAnalizator = frameButton(this, "btnAnalizator", QRect(95, 60, 45, 45));
    btnAnalizator->setRozmiar(TRozmiar::rozUndefined);
    btnAnalizator->setShowCaption(false);
    btnAnalizator->hide();
    connect(btnAnalizator, &TLumResButton::clicked, this, [this] {
        // The analyzer opens only when a model path is set and the services can show it.
        if (m_services.showAnalyzer && !m_analyzerModel.isEmpty())
            m_services.showAnalyzer(m_analyzerModel);
    });

    btnPodrecznik = frameButton(this, "btnPodrecznik", QRect(40, 700, 170, 32));
    btnPodrecznik->hide();
    connect(btnPodrecznik, &TLumResButton::clicked, this, &TfrmCwiczenie::OpenHandbook);
    btnDrukuj = frameButton(this, "btnDrukuj", QRect(220, 700, 150, 32));
    // The print button always exists but shows only for kinds that print.
    btnDrukuj->setVisible(m_options.hasPrint);
    connect(btnDrukuj, &TLumResButton::clicked, this, &TfrmCwiczenie::Print);
    btnPopraw = frameButton(this, "btnPopraw", QRect(620, 700, 170, 32));
    btnPopraw->hide();
    connect(btnPopraw, &TLumResButton::clicked, this, &TfrmCwiczenie::PressCorrectionsButton);
    btnSpr = frameButton(this, "btnSpr", QRect(800, 700, 170, 32));
    connect(btnSpr, &TLumResButton::clicked, this, &TfrmCwiczenie::PressCheckButton);

    Panel_Wynik = new TLumProgress(this);
    Panel_Wynik->setObjectName(QStringLiteral("Panel_Wynik"));
    Panel_Wynik->move(730, 600);
    Panel_Wynik->hide();

    // Only kinds with statistics get the notebook. The rest of the frame checks Statystyki for
    // null before using it.
    if (m_options.hasStatistics) {
        Statystyki = new TLumZeszytStatystyki(this);
        Statystyki->setObjectName(QStringLiteral("Statystyki"));
        Statystyki->move(840, 180);
    }

    IMG_Dymek = new TLumDymek(this);
    IMG_Dymek->setObjectName(QStringLiteral("IMG_Dymek"));
    IMG_Dymek->hide();

    CheckMsgInfo = new QTimer(this);
    CheckMsgInfo->setObjectName(QStringLiteral("CheckMsgInfo"));
    CheckMsgInfo->setSingleShot(true);
    // The one-time notice comes 700 ms after the first show, once.
    CheckMsgInfo->setInterval(700);
    connect(CheckMsgInfo, &QTimer::timeout, this, &TfrmCwiczenie::showOneTimeMessage);
}

void TfrmCwiczenie::applyCaptions()
{
    nav().SetButtonGlyph(btnMedia, QStringLiteral("IMG_Glosnik"), 1);
    nav().SetButtonGlyph(btnMedia2, QStringLiteral("IMG_Glosnik"), 1);
    nav().SetButtonGlyph(btnAnalizator, QStringLiteral("IMG_Analizator"), 1);
    SetMarkupHint(btnMedia, ctx().UiText(4));
    SetMarkupHint(btnMedia2, ctx().UiText(4));
    btnPodrecznik->setCaption(ctx().UiText(120));
    btnDrukuj->setCaption(ctx().UiText(47));
    nav().SetButtonGlyph(btnDrukuj, QStringLiteral("IMG_Drukuj"), 1);
    btnPopraw->setCaption(ctx().UiText(51));
    nav().SetButtonGlyph(btnPopraw, QStringLiteral("IMG_Sprawdz"), 1);
    Panel_Wynik->setTekst(ctx().UiText(46));
    if (Statystyki) {
        Statystyki->setTextPoprawnie(ctx().UiText(104));
        Statystyki->setTextBlednie(ctx().UiText(105));
        Statystyki->setTextOgolnie(ctx().UiText(106));
        Statystyki->setTextStatystyka(ctx().UiText(107));
    }
    // The check button starts in state 0: "check", not "again".
    setCheckButtonState(0);
}

// ---------------------------------------------------------------------------
// Opening, runs, the check

bool TfrmCwiczenie::Open(const ExerciseOpenRequest& request)
{
    SetExercise(request);
    // A reused window's old frame and model are cleared before the new file loads.
    Reset();
    if (!Load())
        return false;
    nav().AddNavigationBar(this, m_options.navigationFlags);
    StartRun(false);
    show();
    raise();
    activateWindow();
    return true;
}

void TfrmCwiczenie::SetExercise(const ExerciseOpenRequest& request)
{
    m_marks = request.recordingMarks;
    m_path = request.fullPath;
}

void TfrmCwiczenie::Reset()
{
    // The frame is cleared first, then the kind's model.
    resetFrame();
    ResetModel();
}

void TfrmCwiczenie::resetFrame()
{
    // Word positions are rebuilt by the next paint.
    m_words.Clear();
    Panel_Wynik->hide();
    m_panelTag = 0;
    setCheckButtonState(0);
    ScrollBar->setPosition(0);
    IMG_Dymek->hide();
}

bool TfrmCwiczenie::Load()
{
    // The file is opened and checked against the window class before any model state changes; a
    // failure becomes a message.
    const Expected<ExerciseDocument> doc = OpenExerciseFile(m_path, m_options.windowClass);
    if (!doc.ok()) {
        ctx().messages.showFailure(doc.failure());
        return false;
    }
    // The title and the kind's LoadModel run inside GuardedExerciseLoad, which hands their outcome
    // back as a Status.
    const Status loaded = GuardedExerciseLoad(m_path, [&] {
        m_title = TitleInLanguage(doc.value().cwiczenie().config().nazwa(), ctx().inst.interfaceLanguage, true);
        LoadModel(doc.value());
    });
    if (!loaded) {
        ctx().messages.showFailure(loaded.failure());
        return false;
    }
    // Pairs with Release, which does nothing unless a load succeeded, so ReleaseModel runs at most
    // once per successful load.
    m_loaded = true;
    return true;
}

void TfrmCwiczenie::Release()
{
    if (!m_loaded)
        return;
    // Cleared before releasing, so a later call, for example from closeEvent after a failed
    // reload, does nothing even if this release fails.
    m_loaded = false;
    const Status released = GuardedExerciseRelease(m_path, [this] { ReleaseModel(); });
    if (!released)
        ctx().messages.showFailure(released.failure());
}

void TfrmCwiczenie::StartRun(bool reload)
{
    // A reload, as from the "again" button, releases the model and reads the file again instead of
    // reusing the loaded state.
    if (reload) {
        Release();
        Reset();
        if (!Load())
            return; // the message is shown; the window stays with what it has
    }
    // A fresh run has no result waiting to be recorded, and the flow goes back to Answering.
    nav().ResultPending() = false;
    m_flow.StartRun();
    Panel_Wynik->hide();
    btnPopraw->hide();
    m_panelTag = 0;
    setCheckButtonState(0);
    if (Statystyki)
        SetStatistics(0, 0, 0);
    StartRunModel();
    repaintArea();
}

void TfrmCwiczenie::PressCheckButton()
{
    // The kind's hook runs on every press, in both the "check" and the "again" state.
    BeforeCheckButton();
    // State 1 means a result is shown and the button reads "again": the run restarts with a
    // reload.
    if (checkButtonState() != 0) {
        StartRun(true);
        return;
    }
    // A kind returns a notice when the run cannot be scored yet. The notice is shown and nothing
    // is checked.
    if (const QString notice = NoScoreNotice(); !notice.isEmpty()) {
        ctx().messages.showMessageBox(notice, ctx().UiText(59), MsgBoxKind::Notice);
        return;
    }
    // A run checked once is scored whole; otherwise the press checks one item.
    if (m_options.checkMode == CheckMode::Once) {
        ShowResult(ComputeScore());
        return;
    }
    ApplyItemCheck(CheckItem());
}

void TfrmCwiczenie::ApplyItemCheck(const ItemCheck& step)
{
    // An unanswered item changes nothing.
    if (!step.answered)
        return;
    // The last item's score is the run's result.
    if (step.finished) {
        ShowResult(step.score);
        return;
    }
    // An item answered: leaving now records the overall so far.
    m_flow.ItemChecked(step.overall);
    // The navigation now treats the running overall as a result to record if the learner leaves.
    nav().ResultPending() = true;
}

ItemCheck TfrmCwiczenie::CheckItem()
{
    // The default item check reports an answered step built from ComputeScore.
    return ItemCheck{true, ComputeScore(), 0};
}

void TfrmCwiczenie::PressCorrectionsButton()
{
    // Showing the corrections never makes a result pending again: what the
    // check recorded stays the exercise's result.
    if (!m_flow.ShowCorrections())
        return;
    btnPopraw->hide();
    ShowCorrections();
    repaintArea();
}

void TfrmCwiczenie::ShowResult(int score)
{
    // CheckFlow takes one result per run, so a repeated call neither plays the sound again nor
    // records again.
    if (!m_flow.Finish(score))
        return; // this run's result is shown already
    // The panel shows 0–100: 120 shows as 100, and -5 as 0.
    Panel_Wynik->setWynik(qBound(0, score, 100));
    Panel_Wynik->raise();
    Panel_Wynik->show();
    // Tag 0 is the plain shown panel; kinds set other values through SetResultPanelTag.
    m_panelTag = 0;
    if (m_services.playSound)
        m_services.playSound(QStringLiteral("WAV_WYNIK"));
    nav().ResultPending() = true;
    // The pending flag is set before the navigation records this window's result.
    nav().RecordResult(this);
    setCheckButtonState(1);
    // Without an "again" button, the check button disappears after the result, so the run cannot
    // be restarted from it.
    if (!m_options.againButton)
        btnSpr->hide();
    // Offered only when the flow allows it: a score below 100 and a kind with corrections.
    btnPopraw->setVisible(m_flow.correctionsOffered());
    if (btnPopraw->isVisible())
        btnPopraw->raise();
}

int TfrmCwiczenie::checkButtonState() const
{
    // The check button's tag holds the state: 0 for check, 1 for again.
    return btnSpr->Tag();
}

void TfrmCwiczenie::setCheckButtonState(int state)
{
    btnSpr->setTag(state);
    nav().SetButtonGlyph(btnSpr, state == 0 ? QStringLiteral("IMG_Sprawdz") : QStringLiteral("IMG_JeszczeRaz"), 1);
    btnSpr->setCaption(ctx().UiText(state == 0 ? 41 : 3));
    // Only the "again" state carries a hint.
    SetMarkupHint(btnSpr, state == 0 ? QString() : ctx().UiText(3));
}

ResultSources TfrmCwiczenie::ResultSourcesNow() const
{
    ResultSources s;
    // Whether the shown result was recorded is the recorded mark's to say:
    // a kind that hides the panel for its corrections must not have a later
    // sibling switch overwrite the recorded score with 0.
    s.panelVisible = !Panel_Wynik->isHidden() || m_panelTag == 1;
    s.panelTag = m_panelTag;
    s.wynik = Panel_Wynik->Wynik();
    // An item-by-item run left before its end records the overall so far.
    const bool running = m_options.checkMode == CheckMode::ItemByItem;
    s.hasStatistics = Statystyki != nullptr || running;
    // A kind with the notebook reports its own X factor. The others report the flow's running
    // overall, for example 50 after one item scored 50 item by item.
    s.xFactor = Statystyki != nullptr ? m_xFactor : m_flow.runningOverall();
    return s;
}

void TfrmCwiczenie::SetResultPanelTag(int tag)
{
    m_panelTag = tag;
}

QString TfrmCwiczenie::ExerciseTitle() const
{
    return m_title;
}

// ---------------------------------------------------------------------------
// Helpers for the kinds

ShellContext& TfrmCwiczenie::ctx() const
{
    return m_services.ctx;
}

std::mt19937& TfrmCwiczenie::random() const
{
    // The services' generator is used when given, so tests can seed it. Otherwise one is made from
    // random_device on first use and kept for the window's life.
    if (m_services.random)
        return *m_services.random;
    if (!m_ownRandom)
        m_ownRandom = std::make_unique<std::mt19937>(std::random_device{}());
    return *m_ownRandom;
}

int TfrmCwiczenie::scrollOffset() const
{
    // The position counts steps, so the offset in pixels is position × step; for example 3 × 20 =
    // 60.
    return ScrollBar->Position() * m_scrollStep;
}

void TfrmCwiczenie::setScrollStep(int pixels)
{
    m_scrollStep = qMax(1, pixels);
}

void TfrmCwiczenie::FitScrollBar(int contentHeight)
{
    const int h = Obszar->height();
    // Content that fits the area hides the bar.
    if (contentHeight <= h) {
        ScrollBar->setMax(0);
        ScrollBar->hide();
        return;
    }
    // The overflow in steps, rounded up so the last step reaches the bottom. For example, content
    // 1030, area 500, step 20 gives (530 + 19) / 20 = 27.
    ScrollBar->setMax((contentHeight - h + m_scrollStep - 1) / m_scrollStep);
    ScrollBar->show();
}

void TfrmCwiczenie::SetResultLine(int done, int total)
{
    if (Statystyki)
        Statystyki->setTextZdanie(ResultLine(ctx().UiText(155), done, total));
}

void TfrmCwiczenie::SetStatistics(int correct, int wrong, int xFactor)
{
    // Stored even without the notebook, so ResultSourcesNow can report it.
    m_xFactor = xFactor;
    if (!Statystyki)
        return;
    Statystyki->setPoprawnie(correct);
    Statystyki->setBlednie(wrong);
    Statystyki->setXFactor(xFactor);
}

void TfrmCwiczenie::SetInstruction(const QString& caption, const QString& translation)
{
    Polecenie->setCaption(caption);
    Polecenie->setHintW(translation);
    // Kept for the right-click bubble; empty means no bubble is shown.
    m_instructionHint = translation;
}

void TfrmCwiczenie::SetAnalyzerModel(const QString& modelPath)
{
    m_analyzerModel = modelPath;
    // The button shows exactly when a model path is set.
    btnAnalizator->setVisible(!modelPath.isEmpty());
}

void TfrmCwiczenie::SetHandbookPage(const QString& page)
{
    m_handbookPage = page;
    btnPodrecznik->setVisible(!page.isEmpty());
}

void TfrmCwiczenie::SetFixedBackground(const QString& winTail)
{
    showBackground(ctx().inst.path(winTail));
}

PictureBox* TfrmCwiczenie::SetOverlayPicture(const QString& name, const QString& winTail, const QPoint& topLeft)
{
    // Looked up by name among direct children, so repeated calls with one name update a single box
    // instead of stacking new ones.
    auto* box = findChild<PictureBox*>(name, Qt::FindDirectChildrenOnly);
    if (!box) {
        box = new PictureBox(this, name.toLatin1().constData());
        m_overlays.append(box);
    }
    const QImage img(ctx().inst.path(winTail));
    // An unreadable picture hides the box, but the box stays in `m_overlays`; BackgroundPart skips
    // hidden ones.
    box->setVisible(!img.isNull());
    if (!img.isNull()) {
        box->setPicture(img);
        box->setGeometry(QRect(topLeft, img.size()));
    }
    // The overlay sits above the background and below the title bar. The scroll bar's background
    // is then cut again to include it.
    box->stackUnder(Belka);
    IMG_Tlo->lower();
    blendScrollBar();
    return box;
}

ExercisePaintBox* TfrmCwiczenie::AddPaintArea(const QString& name, const QRect& geometry,
                                             ExerciseFrameOptions::RightClick rightClick)
{
    auto* box = new ExercisePaintBox(this, name, rightClick);
    box->setGeometry(geometry);
    // Only the right press is wired here; the kind sets the box's other hooks, and right-click
    // words come from the box's own list.
    box->onRightPress = [this](ExercisePaintBox& b, const QPoint& at) { rightPress(b, at); };
    box->show();
    return box;
}

void TfrmCwiczenie::showBackground(const QString& path)
{
    const QImage img(path);
    if (img.isNull())
        return; // unreadable: the picture shown stays
    m_background = img;
    m_backgroundFile = path;
    IMG_Tlo->setPicture(img);
    blendScrollBar();
}

void TfrmCwiczenie::PickBackground()
{
    if (m_options.backgroundFolder.isEmpty())
        return;
    // The folder sits under the installation's Gfx folder, with the option's tail appended and
    // resolved by inst.path.
    const QDir dir(ctx().inst.path(QStringLiteral("\\Gfx") + m_options.backgroundFolder));
    const QStringList files = dir.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (files.isEmpty())
        return; // the plain background stays
    // A uniform pick over the sorted files; each F4 press draws again and may land on the same
    // picture.
    std::uniform_int_distribution<qsizetype> pick(0, files.size() - 1);
    showBackground(dir.filePath(files[pick(random())]));
}

void TfrmCwiczenie::blendScrollBar()
{
    // The part of the background behind the scroll bar becomes the bar's own
    // background, so the bar blends in. The picture is stretched over IMG_Tlo.
    ScrollBarPictures pics = ScrollBar->pictures();
    pics.IMG_BKG = BackgroundPart(ScrollBar->geometry());
    ScrollBar->setPictures(pics);
}

QImage TfrmCwiczenie::BackgroundPart(const QRect& windowRect) const
{
    if (m_background.isNull())
        return {};
    // Rebuilds what IMG_Tlo shows: the picture stretched to its size, with visible overlays drawn
    // at their positions relative to it.
    QImage shown = m_background.scaled(IMG_Tlo->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!m_overlays.isEmpty()) {
        QPainter p(&shown);
        for (const PictureBox* overlay : m_overlays)
            if (!overlay->isHidden())
                p.drawImage(overlay->pos() - IMG_Tlo->pos(), overlay->picture());
    }
    // Window coordinates become IMG_Tlo's: with IMG_Tlo at y 50, the scroll bar at (970, 180) is
    // cut from (970, 130).
    return shown.copy(windowRect.translated(-IMG_Tlo->x(), -IMG_Tlo->y()));
}

void TfrmCwiczenie::PressBackButton()
{
    // Escape acts as the navigation bar's back button only when that button is on the window and
    // enabled.
    if (auto* back = findChild<TLumResButton*>(QStringLiteral("btn_nawigacja_wroc"), Qt::FindDirectChildrenOnly))
        back->ClickIfEnabled();
}

MediaButtonPictures TfrmCwiczenie::mediaPictures()
{
    return MediaButtonPictures{FormPicture(QStringLiteral("IMG_Glosnik")), FormPicture(QStringLiteral("IMG_Video"))};
}

void TfrmCwiczenie::PlayMedia(const QString& folder, const QString& file, bool showWindow)
{
    // The file is resolved inside the installation folder. On failure it is only logged and
    // nothing plays.
    const Expected<QString> path = ContainedMediaPath(ctx().inst, folder, file, NameRule::RelativePath);
    if (!path) {
        qWarning("%s", qPrintable(path.failure().text));
        return;
    }
    // The recording marks from the open request go to the player before each play.
    player().SetRecordingMarks(m_marks);
    player().PlayFile(*path, showWindow);
}

void TfrmCwiczenie::SetUpTextRecordingButtons(const QRect& mediaRect, const QPoint& iconAt, const QString* file)
{
    btnMedia2->move(iconAt);
    btnMedia->setGeometry(mediaRect);
    btnMedia->setRozmiar(TRozmiar::roz32);
    btnMedia->setShowCaption(true);
    // Both buttons play the same text recording. `file` is read through its pointer at click time,
    // so that string must outlive the buttons.
    for (TLumResButton* b : {btnMedia, btnMedia2})
        connect(b, &TLumResButton::clicked, this, [this, file] { PlayMedia(QStringLiteral("\\Teksty"), *file, true); });
}

void TfrmCwiczenie::ResolveTextRecordingButtons(const QString& file)
{
    ResolveTextMedia(*btnMedia, file, mediaPictures(), ctx().inst);
    ResolveTextMedia(*btnMedia2, file, mediaPictures(), ctx().inst);
    btnMedia2->setCaption(QString());
    // When the icon shows, the instruction moves 10 px right of it: an icon at x 40, width 45,
    // puts the instruction at x 95.
    if (!btnMedia2->isHidden())
        Polecenie->move(btnMedia2->x() + btnMedia2->width() + 10, Polecenie->y());
}

void TfrmCwiczenie::CardUnderInstruction()
{
    if (!findChild<TTextCard*>(QStringLiteral("PolecenieKarta"), Qt::FindDirectChildrenOnly))
        new TTextCard(Polecenie);
}

void TfrmCwiczenie::CardUnderStatistics()
{
    if (Statystyki && !findChild<TTextCard*>(QStringLiteral("StatystykiKarta"), Qt::FindDirectChildrenOnly))
        new TTextCard(Statystyki);
}

void TfrmCwiczenie::OpenHandbook()
{
    // Without a handbook page the button does nothing.
    if (m_handbookPage.isEmpty())
        return;
    TfrmHelp::ShowHelp(ctx(), QStringLiteral("Podrecznik\\") + m_handbookPage, this);
}

QString TfrmCwiczenie::PrintedPage() const
{
    return PrintPage(ExerciseTitle(), PrintBody());
}

void TfrmCwiczenie::Print()
{
    // Printing happens only when a print service is given; the page is the title plus the kind's
    // PrintBody.
    if (m_services.printer)
        m_services.printer->PrintHtml(PrintedPage(), 40, this);
}

void TfrmCwiczenie::repaintArea()
{
    Obszar->update();
}

void TfrmCwiczenie::paintArea(QPainter& p)
{
    // Word positions are rebuilt on each paint. PaintArea registers them and returns the content
    // height that sizes the scroll bar.
    m_words.Clear();
    FitScrollBar(PaintArea(p));
}

QString TfrmCwiczenie::MarkupHint(const QWidget* w)
{
    return w ? w->property(HintProperty).toString() : QString();
}

void TfrmCwiczenie::SetMarkupHint(QWidget* w, const QString& hint)
{
    if (!w)
        return;
    w->setProperty(HintProperty, hint);
    // A non-empty tool tip makes the hint window ask for HintText.
    w->setToolTip(hint.isEmpty() ? QString() : QStringLiteral(" "));
    // A hint set while the mouse is already over the widget takes effect at once, without waiting
    // for a new Enter.
    if (w->underMouse())
        HintText() = hint;
}

// ---------------------------------------------------------------------------
// Keyboard and mouse

bool TfrmCwiczenie::KindKey(int, const QString&)
{
    // By default the kind handles no keys.
    return false;
}

void TfrmCwiczenie::AreaMousePress(QMouseEvent*) {}
void TfrmCwiczenie::AreaMouseMove(QMouseEvent*) {}
void TfrmCwiczenie::AreaMouseRelease(QMouseEvent*) {}

bool TfrmCwiczenie::handleKey(int key, const QString& text)
{
    switch (key) {
    case Qt::Key_Escape:
        PressBackButton();
        return true;
    case Qt::Key_F1:
        // Without a help page of its own, the kind gets the navigation's help for this window.
        if (m_options.helpPage.isEmpty())
            nav().ShowHelpFor(this);
        else
            TfrmHelp::ShowHelp(ctx(), m_options.helpPage, this);
        return true;
    case Qt::Key_F4:
        // F4 is taken only by kinds with backgrounds; otherwise the key goes on to the kind.
        if (m_options.backgroundFolder.isEmpty())
            break;
        PickBackground();
        return true;
    default: break;
    }
    // The kind sees a key after Escape, F1 and a used F4, and before the page keys.
    if (KindKey(key, text))
        return true;
    // The page keys scroll one step, and only while the bar shows.
    if (ScrollBar->isHidden())
        return false;
    switch (key) {
    case Qt::Key_PageDown: ScrollBar->setPosition(ScrollBar->Position() + 1); return true;
    case Qt::Key_PageUp: ScrollBar->setPosition(ScrollBar->Position() - 1); return true;
    default: return false;
    }
}

bool TfrmCwiczenie::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Form key preview: the key goes to the frame first when it is meant
        // for a control of this window (once: not again as it propagates).
        auto* w = qobject_cast<QWidget*>(watched);
        // Keys for other windows, or for this window while it is hidden, pass untouched.
        if (!w || w->window() != this || !isVisible())
            break;
        QWidget* focus = QApplication::focusWidget();
        // The first stop is the focused control when it belongs to this window, otherwise the
        // window itself.
        const QWidget* first = focus && focus->window() == this ? focus : this;
        auto* key = static_cast<QKeyEvent*>(event);
        if (w != first && w != this)
            break; // on its way up from the focused control
        // The same event with the same timestamp reaching the window after the focused control is
        // the same key propagating, so it is handled only once.
        if (w == this && first != this && m_keySeen == KeySeen{key, key->timestamp()})
            break; // seen at the focused control already
        m_keySeen = w == this ? KeySeen{} : KeySeen{key, key->timestamp()};
        if (handleKey(key->key(), key->text()))
            return true;
        break;
    }
    case QEvent::MouseButtonPress:
        if (watched == Polecenie)
            instructionPress(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::Wheel:
        if (watched == Obszar && m_options.wheelScrolls && !ScrollBar->isHidden()) {
            // 120 units make one notch and each notch scrolls one step, with a wheel turned up
            // moving up. Turns under 120 units scroll nothing, yet the event is still consumed.
            const int notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
            if (notches != 0)
                ScrollBar->setPosition(ScrollBar->Position() - notches);
            return true;
        }
        break;
    case QEvent::Enter:
        // Only direct children carrying a hint property feed the shared hint text.
        if (watched->parent() == this && watched->property(HintProperty).isValid())
            HintText() = watched->property(HintProperty).toString();
        break;
    case QEvent::Leave:
        // Leaving the instruction hides its translation bubble.
        if (watched == Polecenie)
            IMG_Dymek->hide();
        else if (watched->parent() == this && watched->property(HintProperty).isValid())
            HintText().clear();
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmCwiczenie::rightPress(ExercisePaintBox& box, const QPoint& at)
{
    // A right click never changes the exercise.
    if (box.rightClick() == ExerciseFrameOptions::RightClick::GrammarNotice) {
        // Kinds set to GrammarNotice answer a right click with the notice instead of a word
        // look-up.
        ctx().messages.showMessageBox(ctx().UiText(125), ctx().UiText(59), MsgBoxKind::Notice);
        return;
    }
    // The main area uses the frame's word list; extra areas use their own.
    const QString word = (&box == Obszar ? m_words : box.words()).WordAt(at);
    if (!word.isEmpty() && m_services.lookUpWord)
        m_services.lookUpWord(word);
}

void TfrmCwiczenie::instructionPress(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        IMG_Dymek->hide();
        return;
    }
    // A left press only hides the bubble. A right press shows it at the click, unless
    // TranslationLanguage is 255.
    if (e->button() != Qt::RightButton || ctx().settings.TranslationLanguage == 255)
        return;
    IMG_Dymek->hide();
    if (m_instructionHint.isEmpty())
        return; // no translation in the learner's language: no empty bubble
    // The click is mapped from the instruction into window coordinates, where the bubble is
    // placed.
    const QPoint at = Polecenie->mapTo(this, e->position().toPoint());
    IMG_Dymek->ShowBubble(at.x(), at.y(), m_instructionHint);
    IMG_Dymek->raise();
}

// ---------------------------------------------------------------------------
// Showing and closing

void TfrmCwiczenie::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    blendScrollBar();
    // The notice timer starts only on the first show, so hiding and showing the window again does
    // not restart it.
    if (!m_shownOnce) {
        m_shownOnce = true;
        CheckMsgInfo->start();
    }
}

void TfrmCwiczenie::showOneTimeMessage()
{
    CheckMsgInfo->stop();
    TUstawienia& s = ctx().settings;
    // Options 7 and 8 pick their own flag; any other value uses Option9. A set flag means the
    // notice is still due.
    bool* flag = m_options.noticeOption == 7 ? &s.Option7 : m_options.noticeOption == 8 ? &s.Option8 : &s.Option9;
    if (!*flag)
        return;
    *flag = false;
    ctx().messages.showMessageBox(ctx().UiText(m_options.noticeText), ctx().UiText(59), MsgBoxKind::Notice);
    if (s.User.Id <= 0)
        return; // nobody logged in: nothing to save
    // A failed save is reported, but the flag stays cleared for this session.
    if (const Status saved = WriteUserConfig(ctx().inst, s); !saved)
        ctx().messages.showFailure(saved.failure());
}

bool TfrmCwiczenie::Reopen(const ExerciseOpenRequest& request)
{
    // Like Open, but for a window that may hold an exercise: the old one is released first, and on
    // a failed load the window is hidden.
    Release();
    SetExercise(request);
    Reset();
    if (!Load()) {
        hide();
        return false;
    }
    nav().AddNavigationBar(this, m_options.navigationFlags);
    StartRun(false);
    show();
    raise();
    activateWindow();
    return true;
}

void TfrmCwiczenie::setReused(bool reused)
{
    m_reused = reused;
    // A reused window is not deleted on close but when the application quits. UniqueConnection
    // keeps repeated calls from connecting twice.
    setAttribute(Qt::WA_DeleteOnClose, !reused);
    if (reused)
        connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater, Qt::UniqueConnection);
}

void TfrmCwiczenie::closeEvent(QCloseEvent* e)
{
    // The timer is stopped so the one-time notice cannot appear after closing.
    CheckMsgInfo->stop();
    Release();
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->hide();
    IMG_Dymek->hide();
    nav().RemoveNavigationBar(this);
    player().ClosePlayer();
    e->accept();
}
