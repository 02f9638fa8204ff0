#pragma once

#include <QImage>
#include <QPoint>

#include <memory>

class IAudioInput;
class IMediaClock;
class IMediaPlayer;
class PictureBox;
class QObject;
class QMouseEvent;
class QWidget;
class TLumResButton;
class VideoArea;

// The controls both media windows are built from.

// A skinned button that is only its glyph, sized to it.
TLumResButton* MediaGlyphButton(QWidget* parent, const char* name, const QImage& glyph);
// A stretched picture sized to `image` that reports presses and moves (the
// slider, the track, the bar, the backgrounds, the mark buttons).
PictureBox* MediaPictureBox(QWidget* parent, const char* name, const QImage& image);

// Moving a window by dragging it: a left press starts, each move puts the
// window where the pointer's displacement takes it, the release ends it.
class WindowDrag final {
public:
    void press(const QWidget& window, const QMouseEvent& e);
    void move(QWidget& window, const QMouseEvent& e) const;
    void release() { m_active = false; }

private:
    bool m_active = false;
    QPoint m_pointerStart; // global
    QPoint m_windowStart;
};

// The devices a media window works with. Those left null are made by the
// window: QtMediaPlayer showing video in its display area, the wall clock, the
// default microphone.
struct MediaDevices {
    IMediaPlayer* player = nullptr;
    IMediaClock* clock = nullptr;
    IAudioInput* microphone = nullptr;
};

// The real devices a window made because it was given none.
struct OwnedMediaDevices {
    std::unique_ptr<IMediaPlayer> player;
    std::unique_ptr<IMediaClock> clock;
    OwnedMediaDevices();
    ~OwnedMediaDevices();
};

// `devices` with the clock and the media device it lacks made here (the wall
// clock; a QtMediaPlayer showing video in `video`) and kept in `owned`.
// The microphone is left as given.
MediaDevices CompleteMediaDevices(MediaDevices devices, VideoArea* video, OwnedMediaDevices& owned);
