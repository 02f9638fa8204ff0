/*
 * Implements the always-on-top media window, which plays a video, a sound or a Flash movie with an
 * optional sound track. ShowMedia picks the mode from the path's last three characters, lays the
 * window out for video or sound, then starts the file, loads it ready for the play button, or, for
 * a hidden non-Flash window, opens it behind a wait picture. One repeating clock timer drives
 * ProgressTick, which moves the slider Suwak and redraws the bar Pasek from the device position or
 * the movie frame, and closes the window at the end when asked. Slider drags stop that timer and
 * seekTo restarts it; m_mode, m_playing, m_opening and m_draggingSlider are shared by all these
 * paths.
 */
#include "TfrmMedia.h"

#include "VideoArea.h"

#include "ApplySkin.h"
#include "MediaControls.h"
#include "MediaPictures.h"
#include "MediaWindowGeometry.h"
#include "PictureBox.h"
#include "QtMediaClock.h"
#include "QtMediaPlayer.h"
#include "ShellContext.h"
#include "SkinWindow.h"
#include "SmoothText.h"
#include "TFlashPoster.h"
#include "TLumResButton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include <cmath>

namespace {

// The display area in the normal video layout; layoutFor type 1 and Restore put it back here.
const QRect DisplayRect(11, 22, 336, 287);
constexpr int BackgroundLeft = -1;
// In the sound layout the background starts 308 pixels above the window, which is 55 high, so only
// a strip of it shows; placeControls adds this to its offsets, e.g. the play button lands at -308
// + 316 = 8.
constexpr int SoundBackgroundTop = -308;
constexpr int SoundHeight = 55;
constexpr int DragStrip = 20; // the background's top pixels that drag the window

} // namespace

// m_device is only a pointer: the player comes from the caller or from CompleteMediaDevices, which
// gets m_own to hold what it creates. Failures reported by the device are dropped here on purpose.
TfrmMedia::TfrmMedia(ShellContext& ctx, MediaDevices devices, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    SetupSkinWindow(this);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black); // seen only while maximised
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowFlag(Qt::Tool, true);
    setObjectName(QStringLiteral("frmMedia"));
    buildControls();

    devices = CompleteMediaDevices(devices, videoView, m_own);
    m_device = devices.player;
    m_device->setFailureHandler([](const Failure&) {}); // device errors are not reported by this window
    m_movie = std::make_unique<SwfMovie>(*devices.clock);
    FlashPLayer->setMovie(m_movie.get());
    m_timer = devices.clock->createTimer(TickMs, false, [this] { ProgressTick(); });

    connect(btn_Play, &TLumResButton::clicked, this, &TfrmMedia::Play);
    connect(btn_Pause, &TLumResButton::clicked, this, &TfrmMedia::Pause);
    connect(btn_Stop, &TLumResButton::clicked, this, &TfrmMedia::Stop);
    connect(btn_Max, &TLumResButton::clicked, this, &TfrmMedia::Maximise);
    connect(btn_Min, &TLumResButton::clicked, this, &TfrmMedia::Restore);
    connect(btnClose, &TLumResButton::clicked, this, &QWidget::close);
    connect(Suwak, &PictureBox::pressed, this, &TfrmMedia::sliderPressed);
    connect(Suwak, &PictureBox::moved, this, &TfrmMedia::sliderMoved);
    connect(Suwak, &PictureBox::released, this, [this] { sliderReleased(); });
    for (PictureBox* track : {Pasek_Tlo, Pasek})
        connect(track, &PictureBox::pressed, this, [this](QPoint at) { ClickTrack(at.x()); });

    // Every window starts in the video layout until ShowMedia picks one.
    layoutFor(1);
    ApplySkin(this, ctx.skin);
}

void TfrmMedia::PrepareDevices()
{
    m_device->prepare();
    videoView->prepare();
}

// The timer goes first so no tick reaches the device after it is closed.
TfrmMedia::~TfrmMedia()
{
    m_timer.reset();
    m_device->close();
}

// Positions set here are provisional: layoutFor, placeControls, Maximise and Restore move these
// controls again.
void TfrmMedia::buildControls()
{
    IMG_Tlo = MediaPictureBox(this, "IMG_Tlo", MediaPictures::VideoBackground());
    IMG_Tlo->setAttribute(Qt::WA_TransparentForMouseEvents); // presses reach the window: they drag it

    DisplayArea = new QWidget(this);
    DisplayArea->setObjectName(QStringLiteral("DisplayArea"));
    DisplayArea->setAutoFillBackground(true);
    QPalette black = DisplayArea->palette();
    black.setColor(QPalette::Window, Qt::black);
    DisplayArea->setPalette(black);
    DisplayArea->setGeometry(DisplayRect);
    DisplayArea->hide();
    videoView = new VideoArea(DisplayArea);
    videoView->setObjectName(QStringLiteral("videoView"));
    FlashPLayer = new TFlashPoster(DisplayArea);
    FlashPLayer->setObjectName(QStringLiteral("FlashPLayer"));
    IMG_Wait = MediaPictureBox(DisplayArea, "IMG_Wait", MediaPictures::WaitPicture());
    IMG_Wait->move(94, 77);
    IMG_Wait->hide();

    btn_Play = MediaGlyphButton(this, "btn_Play", MediaPictures::PlayGlyph());
    btn_Pause = MediaGlyphButton(this, "btn_Pause", MediaPictures::PauseGlyph());
    btn_Stop = MediaGlyphButton(this, "btn_Stop", MediaPictures::StopGlyph());
    btn_Max = MediaGlyphButton(this, "btn_Max", MediaPictures::MaximiseGlyph());
    btn_Min = MediaGlyphButton(this, "btn_Min", MediaPictures::RestoreGlyph());
    btnClose = MediaGlyphButton(this, "btnClose", MediaPictures::CloseGlyph());
    btn_Play->move(8, 315);
    btn_Pause->move(50, 325);
    btn_Stop->move(80, 325);
    btn_Max->move(287, 1);
    btn_Min->move(288, 1);
    btn_Min->hide();
    btnClose->move(320, 1);

    Pasek_Tlo = MediaPictureBox(this, "Pasek_Tlo", MediaPictures::Track());
    // The bar starts empty; showProgress gives it a width and a picture on every update.
    Pasek = MediaPictureBox(this, "Pasek", QImage());
    Pasek->resize(0, 6);
    Suwak = MediaPictureBox(this, "Suwak", MediaPictures::Slider());
    // The three bar pieces handed to ProgressBar on each redraw.
    P1 = MediaPictures::BarLeft();
    P2 = MediaPictures::BarMiddle();
    P3 = MediaPictures::BarRight();

    lbl_Czas = new QLabel(this);
    lbl_Czas->setObjectName(QStringLiteral("lbl_Czas"));
    lbl_Czas->setFont(PixelFont(QStringLiteral("Tahoma"), 11));
    QPalette grey = lbl_Czas->palette();
    grey.setColor(QPalette::WindowText, QColor(139, 140, 140));
    lbl_Czas->setPalette(grey);
    lbl_Czas->setAttribute(Qt::WA_TranslucentBackground);
    lbl_Czas->setText(QStringLiteral("00:00"));
    lbl_Czas->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Type 1 shows the full background and the display area; any other type hides the display area and
// keeps a 55-high strip with the background's top at -308. The window then moves to the primary
// screen's bottom right corner, e.g. on 1920 by 1080 a sound window of width W goes to (1920 - W,
// 1080 - 55).
void TfrmMedia::layoutFor(int type)
{
    const QSize bg = IMG_Tlo->picture().size();
    int b = 0;
    if (type == 1) {
        DisplayArea->setGeometry(DisplayRect);
        DisplayArea->show();
        setFixedSize(bg);
    } else {
        DisplayArea->hide();
        DisplayArea->move(DisplayRect.left(), 56);
        b = SoundBackgroundTop;
        setFixedSize(bg.width(), SoundHeight);
    }
    // The movie poster shows only in the video layout in Flash mode; the video view shows in any
    // other mode, though DisplayArea is hidden in the sound layout.
    FlashPLayer->setVisible(type == 1 && m_mode == Mode::Flash);
    videoView->setVisible(m_mode != Mode::Flash);
    FlashPLayer->setGeometry(QRect(QPoint(0, 0), DisplayArea->size()));
    videoView->setGeometry(QRect(QPoint(0, 0), DisplayArea->size()));
    IMG_Tlo->setGeometry(QRect(QPoint(BackgroundLeft, b), bg));
    IMG_Tlo->show();
    IMG_Tlo->lower();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.width() - width(), s.height() - height());
    }
    btnClose->move(320, 1);
    btn_Max->move(288, 1);
    btn_Max->show();
    btn_Min->hide();
    // The sound layout shows no title bar: its title glyphs are blue.
    setTitleGlyphs(type == 1 ? QColor(Qt::white) : MediaPictures::DeepBlue());
    placeControls(b);
    // The bar is emptied for the new layout; the next showProgress redraws it.
    Pasek->resize(0, 6);
    Pasek->setPicture(QImage());
}

// The row of controls for a background whose top is at `b`.
void TfrmMedia::placeControls(int b)
{
    btn_Play->move(8, b + 316);
    btn_Pause->move(50, b + 321);
    btn_Stop->move(80, b + 321);
    Suwak->move(Suwak->x(), b + 318);
    Pasek_Tlo->move(MediaTrack::Left, b + 333);
    Pasek->move(MediaTrack::Left, b + 333);
    lbl_Czas->setGeometry(288, b + 343, 58, 13);
    for (QWidget* w : {static_cast<QWidget*>(btn_Play), static_cast<QWidget*>(btn_Pause),
                       static_cast<QWidget*>(btn_Stop), static_cast<QWidget*>(Pasek_Tlo),
                       static_cast<QWidget*>(Pasek), static_cast<QWidget*>(lbl_Czas)})
        w->raise();
    Suwak->raise();
}

void TfrmMedia::setTitleGlyphs(const QColor& colour)
{
    btn_Max->setGlyph(MediaPictures::MaximiseGlyph(colour));
    btn_Min->setGlyph(MediaPictures::RestoreGlyph(colour));
    btnClose->setGlyph(MediaPictures::CloseGlyph(colour));
}

// The mode comes from the last three characters as written, so "clip.SWF" keeps the previous mode;
// "clip.swf" looks for "clip.wav" as its sound track. Any mode other than Flash drops the track.
void TfrmMedia::ShowMedia(const QString& path, int type, bool show, bool play, bool closeAtEnd)
{
    if (!QFileInfo(path).isFile()) {
        m_ctx.messages.showFailure(Failure::error(
            QStringLiteral("Plik mediów nie istnieje! Odtwarzanie zostało przerwane! (%1)").arg(path), path));
        return;
    }
    const QStringView ending = QStringView(path).right(3);
    if (ending == u"swf") {
        m_mode = Mode::Flash;
        m_trackPath = path.chopped(3) + QStringLiteral("wav");
        m_hasTrack = QFileInfo(m_trackPath).isFile();
    } else if (ending == u"wav") {
        m_mode = Mode::Sound;
    } else if (ending == u"mpg") {
        m_mode = Mode::Video;
    } // any other ending keeps the mode of the file before
    if (m_mode != Mode::Flash) {
        m_hasTrack = false;
        m_trackPath.clear();
    }
    m_closeAtEnd = closeAtEnd;
    if (m_maximised)
        Restore(); // every file starts in the normal state
    layoutFor(type);

    // A visible window takes `show` as its visibility and returns here, so the wait picture below
    // is used only when the window was hidden.
    if (isVisible()) {
        setVisible(show);
        // A file the window now hides would never be started by the learner.
        if (play || !show)
            startFile(path);
        else
            loadFile(path);
        return;
    }
    if (m_mode == Mode::Flash) {
        if (show)
            this->show();
        startFile(path);
        return;
    }
    m_file = path;
    if (show)
        this->show();
    // m_opening makes Play ignore presses while the device opens.
    m_opening = true;
    IMG_Wait->show();
    IMG_Wait->raise();
    // Lets the wait picture paint before the device is opened, without handling clicks or keys
    // meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    StopMedia();
    openDevice(path);
    // Also when opening failed: the window does not report device errors.
    IMG_Wait->hide();
    m_opening = false;
    // Seek and play run whether or not openDevice succeeded.
    m_device->seek(0);
    m_device->play();
    m_timer->start();
    m_playing = true;
}

// Video routing is set after every open, on in Video mode and off otherwise, and set even when
// opening failed.
bool TfrmMedia::openDevice(const QString& path)
{
    const Status opened = m_device->open(path);
    m_device->routeVideo(m_mode == Mode::Video);
    return opened.ok();
}

// The poster repaints even on failure; a failed load is shown to the user and leaves the frame
// alone, a good one is rewound to frame 0.
bool TfrmMedia::loadMovie(const QString& path)
{
    const Status loaded = m_movie->LoadMovie(path);
    FlashPLayer->update();
    if (!loaded) {
        m_ctx.messages.showFailure(loaded.failure());
        return false;
    }
    m_movie->GotoFrame(0);
    return true;
}

// For Flash the device is closed first because it will carry the sound track; a movie that fails
// to load returns before the timer starts, and a track that fails to open leaves the movie playing
// silently. Other modes call play whatever open returned.
void TfrmMedia::startFile(const QString& path)
{
    m_file = path;
    if (m_mode == Mode::Flash) {
        StopMedia();
        m_device->close();
        if (!loadMovie(path))
            return;
        m_movie->Play();
        if (m_hasTrack && openDevice(m_trackPath))
            m_device->play();
    } else {
        StopMedia();
        openDevice(path);
        m_device->play();
    }
    m_timer->start();
    m_playing = true;
}

// Opens the file without starting it: StopMedia clears m_playing and the timer, and the time label
// is reset to zero.
void TfrmMedia::loadFile(const QString& path)
{
    m_file = path;
    StopMedia();
    if (m_mode == Mode::Flash) {
        m_device->close();
        m_movie->Stop();
        if (loadMovie(path) && m_hasTrack)
            openDevice(m_trackPath);
    } else {
        openDevice(path);
    }
    lbl_Czas->setText(QStringLiteral("00:00"));
}

// The device is stopped and rewound only when Playing or Paused, so a closed or never-opened
// device is left alone.
void TfrmMedia::StopMedia()
{
    m_playing = false;
    m_timer->stop();
    m_draggingSlider = false;
    showProgress(MediaTrack::Rest);
    const DeviceMode mode = m_device->mode();
    if (mode == DeviceMode::Playing || mode == DeviceMode::Paused) {
        m_device->stop();
        m_device->seek(0);
    }
    IMG_Wait->hide();
}

// A movie at or past its last frame restarts from frame 0; the track resumes when paused and
// starts otherwise, but is left alone while a file is opening.
void TfrmMedia::Play()
{
    if (m_mode == Mode::Flash) {
        if (!m_movie->loaded())
            return;
        if (m_movie->CurrentFrame() >= m_movie->TotalFrames())
            m_movie->GotoFrame(0);
        m_movie->Play();
        if (m_hasTrack && !m_opening) {
            if (m_device->mode() == DeviceMode::Paused)
                m_device->resume();
            else if (m_device->mode() != DeviceMode::Playing)
                m_device->play();
        }
        m_timer->start();
        m_playing = true;
        return;
    }
    // Non-Flash presses are ignored while opening or with no open file; a device at its end
    // rewinds to 0 before playing.
    if (m_opening || m_device->mode() == DeviceMode::NotOpen)
        return;
    if (m_device->mode() == DeviceMode::Paused)
        m_device->resume();
    else if (m_device->mode() != DeviceMode::Playing) {
        if (m_device->atEnd())
            m_device->seek(0);
        m_device->play();
    }
    m_timer->start();
    m_playing = true;
}

// For Flash the button toggles: a running movie stops, a stopped one with frames left runs again
// with its timer. For other modes only the device toggles; the timer and m_playing stay as they
// are.
void TfrmMedia::Pause()
{
    if (m_mode == Mode::Flash) {
        // The movie and its sound track pause and go on together.
        if (m_movie->IsPlaying()) {
            m_movie->Stop();
            if (m_hasTrack && m_device->mode() == DeviceMode::Playing)
                m_device->pause();
        } else if (m_movie->loaded() && m_movie->CurrentFrame() < m_movie->TotalFrames()) {
            m_movie->Play();
            if (m_hasTrack && m_device->mode() == DeviceMode::Paused)
                m_device->resume();
            m_timer->start();
        }
        return;
    }
    if (m_device->mode() == DeviceMode::Playing)
        m_device->pause();
    else if (m_device->mode() == DeviceMode::Paused)
        m_device->resume();
}

// Flash rewinds to frame 0, clears the time label and repaints the poster; the other modes keep
// their last time label.
void TfrmMedia::Stop()
{
    if (m_mode == Mode::Flash) {
        m_movie->Stop();
        m_movie->GotoFrame(0);
        StopMedia();
        lbl_Czas->setText(QStringLiteral("00:00"));
        FlashPLayer->update();
        return;
    }
    StopMedia();
}

// Skipped while the slider is dragged so the tick does not pull it from under the mouse.
void TfrmMedia::ProgressTick()
{
    if (m_draggingSlider)
        return;
    if (m_mode == Mode::Flash) {
        const int c = m_movie->CurrentFrame();
        const int t = m_movie->TotalFrames();
        showProgress(MediaSliderLeft(c, t));
        lbl_Czas->setText(FlashTimeLabel(c, m_movie->frameRate()));
        FlashPLayer->update();
        // A movie with no frames (t of 0) never counts as ended here, and the Flash branch leaves
        // the timer running at the end.
        if (t > 0 && c >= t) {
            if (m_closeAtEnd)
                close();
        }
        return;
    }
    const qint64 p = m_device->positionMs();
    const qint64 n = m_device->lengthMs();
    showProgress(MediaSliderLeft(p, n));
    lbl_Czas->setText(MediaTimeLabel(p));
    // The end is what the device reports: a position equal to the length
    // may never be seen.
    const bool ended = m_device->atEnd() || (n > 0 && p >= n);
    if (ended) {
        m_timer->stop();
        m_playing = false;
        if (m_closeAtEnd)
            close();
    }
}

// The bar's picture is cut from the background under the track and the bar pieces are drawn over
// it at width w. In the sound layout the track sits at y 25 and the background at -308, so the
// strip is cut from row 25 - (-308) = 333 of the background.
void TfrmMedia::showProgress(int sliderLeft)
{
    Suwak->move(sliderLeft, Suwak->y());
    const int w = std::max(0, MediaBarWidth(sliderLeft));
    Pasek->resize(w, 6);
    const QImage strip = IMG_Tlo->picture().copy(
        QRect(Pasek_Tlo->pos() - IMG_Tlo->pos(), QSize(MediaTrack::Length, 6)));
    Pasek->setPicture(MediaPictures::ProgressBar(strip, w, P1, P2, P3));
    Pasek->raise();
    Suwak->raise();
}

// The target is a frame in Flash mode and milliseconds otherwise, minus 3 and floored at 0. For a
// movie at 12 frames per second a target of 27 gives frame 24, and the track seeks to 24 * 1000 /
// 12 = 2000 ms.
void TfrmMedia::seekTo(qint64 target)
{
    if (m_mode == Mode::Flash) {
        m_movie->Stop();
        const int frame = int(std::max<qint64>(0, target - 3));
        m_movie->GotoFrame(frame);
        m_movie->Play();
        if (m_hasTrack && m_device->mode() != DeviceMode::NotOpen) {
            // The sound track follows the movie to the same moment.
            m_device->stop();
            m_device->seek(qint64(std::llround(frame * 1000.0 / m_movie->frameRate())));
            m_device->play();
        }
    } else {
        if (m_device->mode() == DeviceMode::NotOpen)
            return;
        m_device->stop();
        m_device->seek(std::max<qint64>(0, target - 3));
        m_device->play();
    }
    m_timer->start();
    m_playing = true;
}

// The length is in frames for Flash and in milliseconds otherwise, so MediaSeekTarget returns the
// unit seekTo expects.
void TfrmMedia::ReleaseSliderAt(int left)
{
    left = ClampMediaSlider(left);
    showProgress(left);
    const qint64 length = m_mode == Mode::Flash ? m_movie->TotalFrames() : m_device->lengthMs();
    seekTo(MediaSeekTarget(left, length));
}

void TfrmMedia::ClickTrack(int x)
{
    // x is measured from the bar, which starts at MediaTrack::Left like the track, so adding its x
    // gives the window position.
    ReleaseSliderAt(Pasek->x() + x);
}

bool TfrmMedia::tickRunning() const
{
    return m_timer->isActive();
}

// Remembers where inside the slider it was grabbed and stops the tick so it cannot move the slider
// during the drag.
void TfrmMedia::sliderPressed(QPoint at)
{
    m_draggingSlider = true;
    m_sliderGrab = at.x();
    m_timer->stop();
}

void TfrmMedia::sliderMoved(QPoint at)
{
    if (!m_draggingSlider)
        return;
    // Keeps the grab point under the mouse: grabbed at 5, slider at 100 and mouse at 12 gives 100
    // + 12 - 5 = 107 before clamping.
    const int left = ClampMediaSlider(Suwak->x() + at.x() - m_sliderGrab);
    showProgress(left);
}

void TfrmMedia::sliderReleased()
{
    if (!m_draggingSlider)
        return;
    m_draggingSlider = false;
    // Seeks to where the last sliderMoved left the slider.
    ReleaseSliderAt(Suwak->x());
}

void TfrmMedia::Maximise()
{
    btn_Max->hide();
    btn_Min->show();
    IMG_Tlo->hide();
    // The normal position is saved for Restore.
    m_normalPos = pos();
    m_maximised = true;
    const QRect s = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1024, 768);
    setFixedSize(s.size());
    move(0, 0);
    // After move(0, 0), x() is 0; the picture starts below the title row and leaves 40 pixels less
    // than the screen height.
    DisplayArea->setGeometry(x(), 22, width(), height() - 40);
    FlashPLayer->setGeometry(QRect(QPoint(0, 0), DisplayArea->size()));
    videoView->setGeometry(QRect(QPoint(0, 0), DisplayArea->size()));
    btn_Min->move(width() - 69, 1);
    btnClose->move(btn_Min->x() + 34, 1);
    // The screen is black around the picture, and the controls run along
    // its bottom edge over it.
    setAutoFillBackground(true);
    setTitleGlyphs(Qt::white);
    // The control row is placed with the background's bottom on the screen's bottom edge: on a
    // 768-high screen with a background of height H, b is 768 - H.
    placeControls(height() - IMG_Tlo->picture().height());
}

// A negative background top marks the sound layout, so the title glyphs go back to blue there and
// to white in the video layout.
void TfrmMedia::Restore()
{
    btn_Min->hide();
    btn_Max->show();
    m_maximised = false;
    setFixedSize(IMG_Tlo->picture().size());
    move(m_normalPos);
    DisplayArea->setGeometry(DisplayRect);
    FlashPLayer->setGeometry(QRect(QPoint(0, 0), DisplayArea->size()));
    videoView->setGeometry(QRect(QPoint(0, 0), DisplayArea->size()));
    btn_Max->move(width() - 69, 1);
    btnClose->move(btn_Max->x() + 34, 1);
    IMG_Tlo->show();
    IMG_Tlo->lower();
    setAutoFillBackground(false);
    placeControls(IMG_Tlo->y());
    setTitleGlyphs(IMG_Tlo->y() < 0 ? MediaPictures::DeepBlue() : QColor(Qt::white));
}

// Stops the file, closes the device and the movie, and lets the window hide.
void TfrmMedia::closeEvent(QCloseEvent* e)
{
    StopMedia();
    m_device->close();
    m_movie->Stop();
    e->accept(); // hidden: the window lives for the whole run
}

void TfrmMedia::mousePressEvent(QMouseEvent* e)
{
    // The video layout drags by the background's top strip; the sound layout
    // shows only the background's bottom, so any of it drags.
    const bool soundLayout = IMG_Tlo->y() < 0;
    if (!soundLayout && e->position().y() - IMG_Tlo->y() >= DragStrip)
        return;
    // m_drag keeps the press point and moves the window in mouseMoveEvent until the release.
    m_drag.press(*this, *e);
}

void TfrmMedia::mouseMoveEvent(QMouseEvent* e)
{
    m_drag.move(*this, *e);
}

void TfrmMedia::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.release();
}
