/*
 * Paints the poster for a Flash movie over a vertical gradient: the file name, a dashed box with
 * the movie's aspect ratio holding its size and frame rate, and a track filled in proportion to
 * the current frame, with frame and time labels below. The only state is the unowned movie
 * pointer, so each repaint reads the movie afresh.
 */
#include "TFlashPoster.h"

#include "MediaWindowGeometry.h"
#include "SmoothText.h"
#include "SwfMovie.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>

TFlashPoster::TFlashPoster(QWidget* parent) : QWidget(parent)
{
    // The gradient covers the whole widget on every paint, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TFlashPoster::setMovie(const SwfMovie* movie)
{
    m_movie = movie;
    update();
}

void TFlashPoster::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, height());
    bg.setColorAt(0, QColor(24, 40, 72));
    bg.setColorAt(1, QColor(6, 12, 24));
    p.fillRect(rect(), bg);
    // Without a loaded movie only the gradient is shown.
    if (!m_movie || !m_movie->loaded())
        return;

    const SwfHeader& h = m_movie->header();
    // The margin is a twentieth of the width but at least 8 pixels; a 360-pixel poster gets 18.
    const int margin = std::max(8, width() / 20);
    const QRect inner = rect().adjusted(margin, margin, -margin, -margin);

    // The movie's frame, scaled into the upper part of the poster.
    const QRect frameArea(inner.left(), inner.top() + 36, inner.width(), inner.height() - 120);
    // The floor of 1 keeps the scale defined when the header gives a zero size.
    QSize frame(std::max(1, h.widthPx()), std::max(1, h.heightPx()));
    frame.scale(frameArea.size(), Qt::KeepAspectRatio);
    // The scaled frame is centred in its area by offsetting the area's centre by half the frame's
    // size.
    const QRect frameRect(frameArea.center() - QPoint(frame.width() / 2, frame.height() / 2), frame);
    p.setPen(QPen(QColor(90, 200, 235), 1, Qt::DashLine));
    p.setBrush(QColor(255, 255, 255, 18));
    p.drawRect(frameRect);

    p.setPen(Qt::white);
    p.setFont(PixelFont(QStringLiteral("Tahoma"), 15, true));
    p.drawText(QRect(inner.left(), inner.top(), inner.width(), 24), Qt::AlignCenter | Qt::TextSingleLine,
               QFileInfo(m_movie->path()).fileName());
    p.setFont(PixelFont(QStringLiteral("Tahoma"), 12));
    p.setPen(QColor(200, 215, 235));
    p.drawText(frameRect, Qt::AlignCenter,
               QStringLiteral("%1 × %2 px\n%3 kl./s").arg(h.widthPx()).arg(h.heightPx()).arg(m_movie->frameRate(), 0, 'g', 4));

    // The frames played.
    const int c = m_movie->CurrentFrame();
    const int t = m_movie->TotalFrames();
    const QRect track(inner.left(), inner.bottom() - 56, inner.width(), 10);
    p.setPen(QPen(QColor(150, 165, 190), 1));
    p.setBrush(QColor(40, 56, 88));
    p.drawRoundedRect(track, 4, 4);
    // The fill is drawn only when both counts are positive, which also rules out dividing by zero.
    if (t > 0 && c > 0) {
        QRect done = track;
        // The product is taken in 64 bits before dividing. For example, a 324-pixel track at frame
        // 30 of 120 fills 81 pixels, and the fill is never narrower than 8 so its rounded ends
        // stay visible.
        done.setWidth(std::max(8, int(qint64(track.width()) * c / t)));
        QLinearGradient fill(0, track.top(), 0, track.bottom());
        fill.setColorAt(0, QColor(90, 200, 235));
        fill.setColorAt(1, QColor(40, 110, 190));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(done, 4, 4);
    }
    p.setPen(QColor(200, 215, 235));
    // The frame count and the times share one line, the frames aligned left and the times aligned
    // right.
    p.drawText(QRect(inner.left(), track.bottom() + 8, inner.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Klatka %1 / %2").arg(c).arg(t));
    p.drawText(QRect(inner.left(), track.bottom() + 8, inner.width(), 20), Qt::AlignRight | Qt::AlignVCenter,
               FlashTimeLabel(c, m_movie->frameRate()) + QStringLiteral(" / ") + FlashTimeLabel(t, m_movie->frameRate()));
}
