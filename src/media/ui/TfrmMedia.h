#pragma once

#include "MediaControls.h"
#include "SwfMovie.h"
#include "TfrmMediaR.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <memory>

class ITimer;
class QLabel;
class TFlashPoster;
class VideoArea;

// frmMedia, the media window: plays a video (".mpg"), a sound (".wav") or a
// Flash movie (".swf", with its sound track when a ".wav" of the same name is
// beside it) with play, pause and stop, a slider, a progress bar and a time
// label. Created once at start-up, always on top, shown and hidden; a video
// can be maximised to the whole screen. A Flash movie runs as a timeline of
// its frames (SwfMovie) on the clock, shown as a poster in the display area
// while its sound track plays on the media device.
class TfrmMedia final : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Video = 1, Sound = 2, Flash = 3 };
    static constexpr int TickMs = 100;

    // `devices.player` and `devices.clock` as for the player window: those
    // left null are the real ones (video shown in DisplayArea).
    explicit TfrmMedia(ShellContext& ctx, MediaDevices devices = {}, QWidget* parent = nullptr);
    ~TfrmMedia() override;

    // Plays `path` laid out for video (type 1) or sound (type 2). A missing
    // file is reported and nothing changes. A hidden window always starts the
    // file (shown when `show`); a visible one takes the show flag as its
    // visibility and starts the file with `play`, or when it becomes hidden,
    // and otherwise loads it ready for the play button. With `closeAtEnd` the
    // window closes when the file or movie ends.
    void ShowMedia(const QString& path, int type, bool show, bool play, bool closeAtEnd);
    // Stops and resets: playing flag, timer, slider and bar, device to 0.
    void StopMedia();

    // The buttons and the title buttons.
    void Play();
    void Pause();
    void Stop();
    void Maximise();
    void Restore();
    // The 100 ms progress tick (public for tests; the timer calls it).
    void ProgressTick();
    // A slider released at `left`, and a click `x` pixels into the track.
    void ReleaseSliderAt(int left);
    void ClickTrack(int x);

    Mode mode() const { return m_mode; }
    bool playing() const { return m_playing; }
    bool hasSoundTrack() const { return m_hasTrack; }
    const QString& soundTrack() const { return m_trackPath; }
    bool maximised() const { return m_maximised; }
    bool tickRunning() const;
    IMediaPlayer& device() { return *m_device; }
    // Makes the media device and the video area ready now (the program does
    // this once its login window shows) rather than at the first playing.
    void PrepareDevices();
    SwfMovie& movie() { return *m_movie; }

    // Controls, by their form names.
    PictureBox* IMG_Tlo;
    QWidget* DisplayArea;
    TFlashPoster* FlashPLayer;
    VideoArea* videoView;
    PictureBox* IMG_Wait;
    TLumResButton* btn_Play;
    TLumResButton* btn_Pause;
    TLumResButton* btn_Stop;
    PictureBox* Suwak;
    PictureBox* Pasek_Tlo;
    PictureBox* Pasek;
    QLabel* lbl_Czas;
    TLumResButton* btn_Max;
    TLumResButton* btn_Min;
    TLumResButton* btnClose;
    QImage P1, P2, P3;

protected:
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void buildControls();
    void layoutFor(int type);
    void placeControls(int backgroundTop);
    void setTitleGlyphs(const QColor& colour);
    void startFile(const QString& path);
    void loadFile(const QString& path);
    bool openDevice(const QString& path);
    bool loadMovie(const QString& path);
    void showProgress(int sliderLeft);
    void seekTo(qint64 target);
    void sliderPressed(QPoint at);
    void sliderMoved(QPoint at);
    void sliderReleased();

    ShellContext& m_ctx;
    OwnedMediaDevices m_own;
    IMediaPlayer* m_device = nullptr;
    std::unique_ptr<ITimer> m_timer;
    std::unique_ptr<SwfMovie> m_movie;

    Mode m_mode = Mode::Sound;
    QString m_file;
    QString m_trackPath;
    bool m_hasTrack = false;
    bool m_closeAtEnd = false;
    bool m_opening = false;
    bool m_playing = false;
    bool m_maximised = false;
    QPoint m_normalPos;
    bool m_draggingSlider = false;
    int m_sliderGrab = 0;
    WindowDrag m_drag;
};
