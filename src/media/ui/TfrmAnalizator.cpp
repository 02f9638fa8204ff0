/*
 * Builds and runs the modal analyzer dialog: a wave picture for the model on top, one for the
 * learner's recording below, a play button beside each, a record toggle and a check box that
 * switches setKrzywa on both pictures. SetModel stores the model path and starts a clock timer
 * whose startScan draws the model. play hands a file to the shared player and starts a repeating
 * timer that slides the black marker Wsk across the picture. record toggles the recorder through
 * the player and draws the learner file once stopped. done tears everything down once, guarded by
 * m_closed, and the destructor calls it when nothing else did.
 */
#include "TfrmAnalizator.h"

#include "ApplySkin.h"
#include "FormPictures.h"
#include "LearnerRecordings.h"
#include "ShellContext.h"
#include "SkinWindow.h"
#include "SmoothText.h"
#include "TAALabel.h"
#include "TLumCheckBox.h"
#include "TLumDialogWindow.h"
#include "TLumResButton.h"
#include "TWaveImage.h"
#include "TfrmMediaR.h"
#include "WinPath.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>

#include <cmath>

namespace {

// Client size handed to SetupSkinWindow; every geometry below fits inside it, e.g. the close
// button ends at 655 + 35 = 690 of 698.
constexpr int ClientWidth = 698;
constexpr int ClientHeight = 371;

// The tag is only state for btnRecord, where record and done read it as 0 idle and 1 recording;
// the play buttons pass their number through lambdas instead.
TLumResButton* glyphButton(QWidget* parent, const char* name, const QRect& geometry, const QString& glyph, int tag)
{
    auto* b = new TLumResButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setRozmiar(TRozmiar::roz50);
    b->setShowCaption(false);
    b->setCaption(QString());
    b->setGeometry(geometry);
    b->setTag(tag);
    SetButtonGlyph(b, glyph, 1);
    return b;
}

// Each picture is 600 by 128 with a chart width equal to its widget width; the marker Wsk is made
// 128 high to cover one picture.
TWaveImage* waveImage(QWidget* parent, const char* name, const QPoint& at, const QString& loading)
{
    auto* w = new TWaveImage(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(QRect(at, QSize(600, 128)));
    w->setSzer_Wykresu(600);
    w->setSzer_Belek(0);
    w->setYScale(50);
    w->setLoadingText(loading);
    return w;
}

} // namespace

// Both timers come from the player's clock; m_startScan is started only by SetModel and stops
// itself in startScan, while m_positionTimer runs from play until playing ends or the dialog
// closes.
TfrmAnalizator::TfrmAnalizator(ShellContext& ctx, TfrmMediaR& player, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_player(player)
{
    setObjectName(QStringLiteral("frmAnalizator"));
    SetupSkinWindow(this, QSize(ClientWidth, ClientHeight));
    setModal(true);

    DialogWindow = new TLumDialogWindow(this);
    DialogWindow->setObjectName(QStringLiteral("DialogWindow"));
    DialogWindow->setGeometry(rect());
    DialogWindow->setDialogStyle(TDialogStyle::dsBlue);
    DialogWindow->setBelkaSize(TBelkaSize::bs40);
    DialogWindow->setAllowMoveWindow(true);
    DialogWindow->setCaption(ctx.UiText(95));

    btnClose = new TLumResButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setRozmiar(TRozmiar::rozUndefined);
    btnClose->setShowCaption(false);
    btnClose->setCaption(QString());
    btnClose->setGeometry(655, 2, 35, 18);
    SetWindowButtonGlyphs(btnClose, QStringLiteral("IMG_Close"));

    lblNag1 = WhiteLabel(this, "lblNag1", QRect(16, 48, 0, 0), QStringLiteral("Trebuchet MS"), 13, false, true);
    lblNag1->setCaption(ctx.UiText(93));
    lblNag2 = WhiteLabel(this, "lblNag2", QRect(16, 207, 0, 0), QStringLiteral("Trebuchet MS"), 13, false, true);
    lblNag2->setCaption(ctx.UiText(94));

    const QString loading = ctx.UiText(96);
    Analizator1 = waveImage(this, "Analizator1", QPoint(16, 72), loading);
    Analizator2 = waveImage(this, "Analizator2", QPoint(16, 231), loading);

    btnMedia1 = glyphButton(this, "btnMedia1", QRect(622, 72, 51, 50), QStringLiteral("IMG_Glosnik"), 1);
    btnMedia2 = glyphButton(this, "btnMedia2", QRect(622, 231, 51, 50), QStringLiteral("IMG_Glosnik"), 2);
    btnRecord = glyphButton(this, "btnRecord", QRect(622, 287, 51, 50), QStringLiteral("IMG_Mikrofon1"), 0);

    chSrednia = new TLumCheckBox(this);
    chSrednia->setObjectName(QStringLiteral("chSrednia"));
    chSrednia->setFont(PixelFont(QStringLiteral("Tahoma"), 13));
    SetCheckPictures(chSrednia, false);
    chSrednia->setFontColor(Qt::white);
    chSrednia->setChecked(false);
    chSrednia->setGeometry(409, 208, 114, 17);
    chSrednia->setCaption(ctx.UiText(97));

    // Wsk is the 2-pixel playback marker; play sets its row and left edge and positionTick only
    // moves it sideways.
    Wsk = new QWidget(this);
    Wsk->setObjectName(QStringLiteral("Wsk"));
    Wsk->setGeometry(16, 72, 2, 128);
    Wsk->setAutoFillBackground(true);
    QPalette marker = Wsk->palette();
    marker.setColor(QPalette::Window, Qt::black);
    Wsk->setPalette(marker);

    IMediaClock& clock = player.clock();
    m_startScan = clock.createTimer(StartScanMs, true, [this] { startScan(); });
    m_positionTimer = clock.createTimer(PositionMs, false, [this] { positionTick(); });

    connect(btnClose, &TLumResButton::clicked, this, &QDialog::reject);
    connect(btnMedia1, &TLumResButton::clicked, this, [this] { play(1); });
    connect(btnMedia2, &TLumResButton::clicked, this, [this] { play(2); });
    connect(btnRecord, &TLumResButton::clicked, this, &TfrmAnalizator::record);
    // One check box drives both pictures, so they always show the same setting.
    connect(chSrednia, &TLumCheckBox::clicked, this, [this] {
        Analizator1->setKrzywa(chSrednia->Checked());
        Analizator2->setKrzywa(chSrednia->Checked());
    });

    ApplySkin(this, ctx.skin);
    CentreOnScreen(this);
}

// Covers a dialog that is destroyed without having been closed, as when ShowAnalyzer's run returns
// with it still open, so the same teardown in done still runs.
TfrmAnalizator::~TfrmAnalizator()
{
    if (!m_closed)
        done(QDialog::Rejected);
}

// Rebuilt on every call from the current user's temporary recordings folder; record writes and
// reads this path and done deletes it.
QString TfrmAnalizator::LearnerFile() const
{
    return WinJoin(UserRecordingFolder(m_ctx.inst, m_ctx.settings.User.Id, RecordingFolder::Temporary),
                   QStringLiteral("analiz_tmp.wav"));
}

// The record button's tag is the only recording state kept.
bool TfrmAnalizator::recording() const
{
    return btnRecord->Tag() == 1;
}

bool TfrmAnalizator::positionTimerRunning() const
{
    return m_positionTimer->isActive();
}

// Clearing the learner path makes the bottom play button do nothing until a new recording is
// stopped.
void TfrmAnalizator::SetModel(const QString& modelPath)
{
    m_modelPath = modelPath;
    m_learnerPath.clear();
    m_startScan->start();
}

// Stopping first makes the scan run once per SetModel; the return of LoadWav is ignored, so a
// missing model leaves the picture as it was.
void TfrmAnalizator::startScan()
{
    m_startScan->stop();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    (void)Analizator1->LoadWav(m_modelPath); // a missing model keeps the grid
    QApplication::restoreOverrideCursor();
}

// The marker moves to the chosen picture's row before the file check, e.g. tag 2 puts it at y 231
// even when no learner file exists; only a real file moves it to the left edge and starts the
// timer.
void TfrmAnalizator::play(int tag)
{
    const QString path = tag == 1 ? m_modelPath : m_learnerPath;
    Wsk->move(Wsk->x(), (tag == 1 ? Analizator1 : Analizator2)->y());
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    m_player.PlayFile(path, false);
    Wsk->move(Analizator1->x(), Wsk->y());
    m_positionTimer->start();
}

// Travel is 600 - 2 = 598 pixels; at 2500 of 10000 ms the fraction 0.25 gives lround(149.5) = 150,
// so the marker sits at x 16 + 150 = 166.
void TfrmAnalizator::positionTick()
{
    const qint64 p = m_player.player().positionMs();
    const qint64 length = m_player.player().lengthMs();
    const int travel = Analizator1->width() - Wsk->width();
    // The player ends a file when its device reports the end (a position
    // equal to the length may never be seen); the marker then rests at the
    // right. While the length is not known yet the marker stays at the left.
    if (!m_player.player().playing()) {
        m_positionTimer->stop();
        Wsk->move(Analizator1->x() + travel, Wsk->y());
        return;
    }
    const double fraction = length > 0 ? std::clamp(double(p) / double(length), 0.0, 1.0) : 0.0;
    Wsk->move(Analizator1->x() + int(std::lround(fraction * travel)), Wsk->y());
}

// A failed StartRecording leaves the tag at 0, so the next press tries again; m_learnerPath is set
// only after stopping, so the bottom play button keeps the earlier file while a recording runs.
void TfrmAnalizator::record()
{
    if (btnRecord->Tag() == 0) {
        if (!m_player.StartRecording(LearnerFile()))
            return; // the recorder has told the learner why
        btnRecord->setTag(1);
        SetButtonGlyph(btnRecord, QStringLiteral("IMG_Mikrofon2"), 1);
        return;
    }
    btnRecord->setTag(0);
    m_player.StopRecording(true);
    SetButtonGlyph(btnRecord, QStringLiteral("IMG_Mikrofon1"), 1);
    // The recorder has written and closed the file by now.
    (void)Analizator2->LoadWav(LearnerFile());
    m_learnerPath = LearnerFile();
}

// Escape goes through the close button's clicked signal, which reaches reject and so done.
void TfrmAnalizator::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        emit btnClose->clicked();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The timers are stopped before the player closes so no tick reads it afterwards; a running
// recording is stopped with false, unlike record's true, and the learner file is removed every
// time, recorded or not.
void TfrmAnalizator::done(int result)
{
    if (!m_closed) {
        m_closed = true;
        m_startScan->stop();
        m_positionTimer->stop();
        m_player.ClosePlayer();
        if (btnRecord->Tag() == 1) {
            btnRecord->setTag(0);
            m_player.StopRecording(false);
        }
        QFile::remove(LearnerFile());
    }
    QDialog::done(result);
}

// The window lives on this stack frame, so it is destroyed on return and its destructor runs done
// if run left it open.
void ShowAnalyzer(ShellContext& ctx, TfrmMediaR& player, const QString& modelPath, QWidget* parent,
                  const std::function<void(QDialog&)>& run)
{
    TfrmAnalizator window(ctx, player, parent);
    window.SetModel(modelPath);
    if (run)
        run(window);
    else
        window.exec();
}
