#pragma once

#include <QWidget>

class SwfMovie;

// What the media window shows for a Flash movie in its display area: the
// movie's name, its frame size and frame rate, the current frame, and a bar of
// the frames played. The movie is not owned; the window repaints the poster
// on every progress tick.
class TFlashPoster final : public QWidget {
    Q_OBJECT
public:
    explicit TFlashPoster(QWidget* parent = nullptr);
    void setMovie(const SwfMovie* movie);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const SwfMovie* m_movie = nullptr;
};
