/*
 * Keeps an off-screen picture of a wave file that is repainted verbatim. Each setter, a resize and
 * a load call redraw(), which passes the reduced columns and the plot settings to DrawWavePicture.
 * LoadWav() first paints the loading text, then reduces the file to the current column count.
 */
#include "TWaveImage.h"

#include "SmoothText.h"

#include <QFileInfo>
#include <QPainter>

TWaveImage::TWaveImage(QWidget* parent) : QWidget(parent), m_loadingText(QStringLiteral("Analizuję plik..."))
{
    setFont(PixelFont(QStringLiteral("Verdana"), 24));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Calling redraw() here sizes the picture to 600 × 128 from the start.
    resize(600, 128);
    redraw();
}

void TWaveImage::setSzer_Wykresu(int columns)
{
    // The column count is held between 2 and MaxWaveColumns; 0, for example, becomes 2.
    m_plot.columns = std::clamp(columns, 2, MaxWaveColumns);
    redraw();
}

void TWaveImage::setSzer_Belek(int offset)
{
    m_plot.offset = offset;
    redraw();
}

void TWaveImage::setYScale(int percent)
{
    m_plot.yScale = percent;
    redraw();
}

void TWaveImage::setKrzywa(bool on)
{
    m_plot.curve = on;
    redraw();
}

Status TWaveImage::LoadWav(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return Failure::error(QStringLiteral("Plik dźwiękowy nie istnieje (%1).").arg(path), path);
    showLoadingText();
    // The file is reduced at the column count in force now; changing Szer_Wykresu later only
    // redraws and does not reduce the file again.
    Expected<WaveColumns> wave = ReduceWaveFile(path, m_plot.columns);
    if (!wave) {
        // Redrawing replaces the loading text with the picture of the wave kept before.
        redraw(); // a refused file leaves the picture as it was
        return wave.failure();
    }
    m_wave = std::move(*wave);
    redraw();
    return {};
}

void TWaveImage::showLoadingText()
{
    m_picture.fill(Qt::white);
    QPainter p(&m_picture);
    p.setFont(font());
    p.setPen(Qt::black);
    const QFontMetrics fm(font());
    const QSize text(fm.horizontalAdvance(m_loadingText), fm.height());
    // The text is centred: x is half the leftover width, and the baseline sits half the leftover
    // height down plus the ascent.
    p.drawText(QPoint((width() - text.width()) / 2, (height() - text.height()) / 2 + fm.ascent()), m_loadingText);
    p.end();
    // repaint() paints at once, since reading the file keeps the event loop from running.
    repaint(); // seen while the file is read
}

void TWaveImage::redraw()
{
    // The image is remade only when the size changes; RGB32 is opaque, which matches the opaque
    // paint attribute.
    if (m_picture.size() != size())
        m_picture = QImage(size(), QImage::Format_RGB32);
    DrawWavePicture(m_picture, wave(), m_plot);
    update();
}

void TWaveImage::resizeEvent(QResizeEvent*)
{
    redraw();
}

void TWaveImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_picture);
}
