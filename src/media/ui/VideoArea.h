#pragma once

#include <QWidget>

class QVideoWidget;

// Where a media window shows the picture of a video. The video widget inside
// is made the first time a player asks for it (or prepare() is called):
// making one starts the platform's whole media framework, which takes longer
// than the rest of the program's start-up, so the windows that own one are
// created without it. Until then the area is transparent (the black display
// area behind it shows).
class VideoArea final : public QWidget {
    Q_OBJECT
public:
    explicit VideoArea(QWidget* parent);

    // The video output for QMediaPlayer::setVideoOutput(), made on the first call.
    QVideoWidget* output();
    // The video widget if it has been made, else null.
    QVideoWidget* video() const { return m_video; }
    // Makes the video widget now.
    void prepare() { output(); }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QVideoWidget* m_video = nullptr;
};
