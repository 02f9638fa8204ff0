/*
 * Builds the window of the shared player and recorder and links it to the objects that do the
 * work. The constructor makes the controls and completes the media devices, making a microphone
 * when none is given. It then builds an MciRecorder, a VoiceRecorder on it and a SharedPlayer. The
 * player drives the window back through the IPlayerWindow methods LayoutForMode, ShowPlayer,
 * HidePlayer and ShowProgress, while the buttons, the track and the mark buttons forward to the
 * player. During a slider drag the window moves the slider and bar itself and ignores
 * ShowProgress, and the player hears of the new place only at the release.
 */
#include "TfrmMediaR.h"

#include "VideoArea.h"

#include "ApplySkin.h"
#include "MediaControls.h"
#include "MediaPictures.h"
#include "PictureBox.h"
#include "PlayerGeometry.h"
#include "QtAudioInput.h"
#include "QtMediaClock.h"
#include "QtMediaPlayer.h"
#include "ShellContext.h"
#include "SkinWindow.h"
#include "TAALabel.h"
#include "TLumResButton.h"

#include <QMouseEvent>
#include <QPainter>


TfrmMediaR::TfrmMediaR(ShellContext& ctx, MediaDevices devices, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    SetupSkinWindow(this);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowFlag(Qt::Tool, true);
    setObjectName(QStringLiteral("frmMediaR"));
    // The controls come first because CompleteMediaDevices is handed videoView and the connections
    // below use the buttons.
    buildControls();

    // Only the microphone is checked after this call, so the player and the clock must be set
    // here, since both are dereferenced below.
    devices = CompleteMediaDevices(devices, videoView, m_own);
    if (!devices.microphone) {
        // Kept in a member so the made microphone lives as long as the window and the recorder
        // built on it.
        m_ownMicrophone = std::make_unique<QtAudioInput>();
        devices.microphone = m_ownMicrophone.get();
    }
    m_clock = devices.clock;
    m_device = devices.player;
    // The order follows the dependencies: the VoiceRecorder is built on this MciRecorder, and both
    // share the clock with the player.
    m_mci = std::make_unique<MciRecorder>(*devices.microphone, *m_clock);
    m_recorder = std::make_unique<VoiceRecorder>(*m_mci, ctx.messages);
    // The cast reaches the private IPlayerWindow base, which is allowed inside the class; the
    // player calls back into this window through it.
    m_player = std::make_unique<SharedPlayer>(*devices.player, *m_clock, ctx.messages,
                                              static_cast<IPlayerWindow&>(*this));

    connect(btnPlay, &TLumResButton::clicked, this, [this] { m_player->ResumeOrPlay(); });
    connect(btnPause, &TLumResButton::clicked, this, [this] { m_player->TogglePause(); });
    connect(btnStop, &TLumResButton::clicked, this, [this] { m_player->StopPlayback(); });
    connect(btnClose, &TLumResButton::clicked, this, [this] {
        m_player->StopPlayback();
        hide();
    });
    connect(Suwak, &PictureBox::pressed, this, &TfrmMediaR::sliderPressed);
    connect(Suwak, &PictureBox::moved, this, &TfrmMediaR::sliderMoved);
    connect(Suwak, &PictureBox::released, this, [this] { sliderReleased(); });
    // LayoutForMode puts Pasek_Tlo and Pasek at the same position, so a press's x means the same
    // offset into the track whichever of the two gets it.
    for (PictureBox* track : {Pasek_Tlo, Pasek})
        connect(track, &PictureBox::pressed, this, [this](QPoint at) { m_player->ClickTrack(at.x()); });
    // k is captured by value, so each mark button sends its own number, counted from 1.
    for (int k = 1; k <= RecordingMarks::MaxMarks; ++k)
        connect(osoba[k - 1], &PictureBox::pressed, this, [this, k] { m_player->ChooseMark(k); });

    // Starts in the audio layout with an empty mark list, so every mark button stays hidden until
    // a recording's marks arrive.
    LayoutForMode(PlaybackMode::Audio, {});
    ApplySkin(this, ctx.skin);
}

TfrmMediaR::~TfrmMediaR()
{
    // The player and recorder stop their devices before the devices go.
    m_player.reset();
    m_recorder.reset();
    // The MciRecorder goes after the VoiceRecorder built on it; resetting in the body fixes this
    // order whatever order the members are declared in.
    m_mci.reset();
}

void TfrmMediaR::PrepareDevices()
{
    m_device->prepare();
    videoView->prepare();
}

void TfrmMediaR::PlayFile(const QString& path, bool showWindow)
{
    // The test ignores case, so "Film.SWF" also goes to the handler; with no handler set, a ".swf"
    // path goes to the shared player like any other.
    if (m_flashHandler && path.endsWith(QLatin1String(".swf"), Qt::CaseInsensitive)) {
        m_flashHandler(path);
        return;
    }
    m_player->PlayFile(path, showWindow);
}

void TfrmMediaR::buildControls()
{
    IMG_Tlo = MediaPictureBox(this, "IMG_Tlo", MediaPictures::VideoBackground());
    IMG_Tlo2 = MediaPictureBox(this, "IMG_Tlo2", MediaPictures::SoundBackground());
    for (PictureBox* bg : {IMG_Tlo, IMG_Tlo2})
        bg->setAttribute(Qt::WA_TransparentForMouseEvents); // presses reach the window: they drag it

    DisplayArea_MPG = new QWidget(this);
    DisplayArea_MPG->setObjectName(QStringLiteral("DisplayArea_MPG"));
    DisplayArea_MPG->setGeometry(PlayerDisplayArea());
    DisplayArea_MPG->setAutoFillBackground(true);
    QPalette black = DisplayArea_MPG->palette();
    black.setColor(QPalette::Window, Qt::black);
    DisplayArea_MPG->setPalette(black);
    // videoView is a child of the display area, so its rectangle starts at 0,0 and takes only the
    // area's size.
    videoView = new VideoArea(DisplayArea_MPG);
    videoView->setObjectName(QStringLiteral("videoView"));
    videoView->setGeometry(QRect(QPoint(0, 0), PlayerDisplayArea().size()));

    btnPlay = MediaGlyphButton(this, "btnPlay", MediaPictures::PlayGlyph());
    btnPause = MediaGlyphButton(this, "btnPause", MediaPictures::PauseGlyph());
    btnStop = MediaGlyphButton(this, "btnStop", MediaPictures::StopGlyph());
    btnClose = MediaGlyphButton(this, "btnClose", MediaPictures::CloseGlyph());
    // The close button is placed once here; LayoutForMode never moves it.
    btnClose->move(313, 1);

    Pasek_Tlo = MediaPictureBox(this, "Pasek_Tlo", MediaPictures::Track());
    // The bar starts empty and zero wide; paintBar gives it a picture once it has a width.
    Pasek = MediaPictureBox(this, "Pasek", QImage());
    Pasek->resize(0, PlayerTrack::BarHeight);
    Suwak = MediaPictureBox(this, "Suwak", MediaPictures::Slider());
    for (int k = 1; k <= RecordingMarks::MaxMarks; ++k) {
        // The temporary QByteArray lives to the end of the statement, so the name pointer stays
        // valid for the call; the names run osoba_1, osoba_2 and on.
        osoba[k - 1] = MediaPictureBox(this, QStringLiteral("osoba_%1").arg(k).toLatin1().constData(), MediaPictures::Mark(k));
        osoba[k - 1]->setCursor(Qt::PointingHandCursor);
        osoba[k - 1]->hide();
    }
    // The left cap, the middle and the right cap, kept for paintBar.
    P1 = MediaPictures::BarLeft();
    P2 = MediaPictures::BarMiddle();
    P3 = MediaPictures::BarRight();

    lblCzas = new TAALabel(this);
    lblCzas->setObjectName(QStringLiteral("lblCzas"));
    lblCzas->hide();
}

void TfrmMediaR::LayoutForMode(PlaybackMode mode, const RecordingMarks& marks)
{
    m_layoutMode = mode;
    const PlayerLayout l = PlayerLayoutFor(mode);
    setFixedSize(l.client);
    // Each background is sized to its own picture at the origin, whatever the client size of the
    // mode.
    IMG_Tlo->setGeometry(QRect(QPoint(0, 0), IMG_Tlo->picture().size()));
    IMG_Tlo2->setGeometry(QRect(QPoint(0, 0), IMG_Tlo2->picture().size()));
    IMG_Tlo->setVisible(l.video);
    DisplayArea_MPG->setVisible(l.video);
    IMG_Tlo2->setVisible(!l.video);
    // Both backgrounds are lowered after the visibility changes so they stay under every other
    // control.
    IMG_Tlo->lower();
    IMG_Tlo2->lower();
    btnPlay->move(l.btnPlay);
    btnPause->move(l.btnPause);
    btnStop->move(l.btnStop);
    Suwak->move(l.suwak);
    Pasek_Tlo->move(l.pasek);
    // The bar shares the track's top-left corner, so its width grows from the track's left end.
    Pasek->move(l.pasek);
    Suwak->raise();
    for (int k = 1; k <= RecordingMarks::MaxMarks; ++k) {
        PictureBox* mark = osoba[k - 1];
        // With three marks, buttons 1 to 3 are placed along the track by MarkButtonRect and the
        // rest are hidden; an empty list hides them all.
        mark->setVisible(k <= marks.count());
        if (k <= marks.count()) {
            mark->setGeometry(MarkButtonRect(k, marks.count(), l.pasek.y()));
            // The tooltip shows the mark's time, so 12 becomes "12 s".
            mark->setToolTip(QString::number(marks.seconds[k - 1]) + QStringLiteral(" s"));
        }
    }
}

void TfrmMediaR::ShowPlayer()
{
    show(); // always on top: no need to raise it
}

void TfrmMediaR::HidePlayer()
{
    hide();
}

void TfrmMediaR::ShowProgress(int sliderLeft, int barWidth)
{
    if (m_draggingSlider)
        return; // the pointer holds the slider
    Suwak->move(sliderLeft, Suwak->y());
    // A negative width from the player is shown as an empty bar.
    Pasek->resize(std::max(0, barWidth), PlayerTrack::BarHeight);
    paintBar();
}

// The bar: the background's strip under the track scaled into the bar, then
// the left cap, the stretched middle and the right cap.
void TfrmMediaR::paintBar()
{
    // The strip comes from whichever background the current layout shows, so the bar blends into
    // it.
    const QImage& bg = (m_layoutMode == PlaybackMode::Video ? IMG_Tlo : IMG_Tlo2)->picture();
    const QImage strip = bg.copy(QRect(Pasek_Tlo->pos(), QSize(PlayerTrack::Length, PlayerTrack::BarHeight)));
    Pasek->setPicture(MediaPictures::ProgressBar(strip, Pasek->width(), P1, P2, P3));
    // A zero-wide bar still gets its picture, but the raising is skipped.
    if (Pasek->width() <= 0)
        return;
    Pasek->raise();
    Suwak->raise();
}

void TfrmMediaR::sliderPressed(QPoint at)
{
    m_draggingSlider = true;
    // The grab point keeps the pointer on the same spot of the slider. Pressed at x 3 with the
    // slider's left edge at 150, a move reported at x 10 puts the edge at 157 before clamping.
    m_sliderGrab = at.x();
    m_player->BeginSliderDrag();
}

void TfrmMediaR::sliderMoved(QPoint at)
{
    // Moves and releases that did not start with a press on the slider are ignored.
    if (!m_draggingSlider)
        return;
    const int left = ClampSliderLeft(Suwak->x() + at.x() - m_sliderGrab);
    Suwak->move(left, Suwak->y());
    // During a drag the bar follows the slider and is computed here, not taken from the player.
    Pasek->resize(std::max(0, BarWidthFor(left)), PlayerTrack::BarHeight);
    paintBar();
}

void TfrmMediaR::sliderReleased()
{
    if (!m_draggingSlider)
        return;
    m_draggingSlider = false;
    // The player gets only the final left edge, once the drag ends.
    m_player->EndSliderDrag(Suwak->x());
}

void TfrmMediaR::mousePressEvent(QMouseEvent* e)
{
    // The backgrounds let presses through, so a press on them lands here and WindowDrag moves the
    // window.
    m_drag.press(*this, *e);
}

void TfrmMediaR::mouseMoveEvent(QMouseEvent* e)
{
    m_drag.move(*this, *e);
}

void TfrmMediaR::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.release();
}
