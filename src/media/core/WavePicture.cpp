/*
 * Turns a reduced wave file into point lists and paints them into a QImage. WaveLevelY maps a
 * level 0 … 255 to a pixel row, scaled by the plot's yScale percentage. WaveOutline and WaveCurve
 * each start at the left end of the vertical middle and add points from the reduced columns or
 * from the group averages. DrawWavePicture clears the image, lays the grid, then draws the outline
 * and, when asked, the curve on top of it.
 */
#include "WavePicture.h"

#include <QPainter>

#include <cmath>

// With the default rounding mode, std::nearbyint sends exact halves to the even neighbour: level
// 125 at 50 % gives 62.5, which becomes 62.
int WaveLevelY(int level, int yScale)
{
    // The halves fall to even, as the picture has always been drawn.
    return int(std::nearbyint(double(level) * yScale / 100.0));
}

std::vector<QPoint> WaveOutline(const WaveColumns& wave, const WavePlot& plot, int height)
{
    std::vector<QPoint> points;
    // Room is reserved for every column, even when plot.columns later clips how many are drawn.
    points.reserve(1 + 2 * wave.columns.size());
    points.emplace_back(plot.offset + 1, height / 2);
    // The smaller of the plot's drawable columns and the columns present. For example, a 600-wide
    // plot and 599 columns give 599 max/min pairs and 1 + 1198 points.
    const int drawn = std::min<int>(plot.columns - 1, int(wave.columns.size()));
    for (int i = 1; i <= drawn; ++i) {
        const WaveLevels& c = wave.columns[i - 1];
        // Column i sits at offset + 1 + i, so column 1 lands one pixel right of the starting
        // point.
        const int x = plot.offset + 1 + i;
        points.emplace_back(x, WaveLevelY(c.max, plot.yScale));
        points.emplace_back(x, WaveLevelY(c.min, plot.yScale));
    }
    return points;
}

std::vector<QPoint> WaveCurve(const WaveColumns& wave, const WavePlot& plot, int height)
{
    std::vector<QPoint> points;
    points.reserve(1 + wave.averages.size());
    points.emplace_back(plot.offset + 1, height / 2);
    // The index g is zero-based here, so group 1 shares x = offset + 1 with the starting point.
    // Only the mean minimum of each group is plotted.
    for (size_t g = 0; g < wave.averages.size(); ++g)
        points.emplace_back(plot.offset + 1 + WaveAverageGroup * int(g), WaveLevelY(wave.averages[g].min, plot.yScale));
    return points;
}

void DrawWavePicture(QImage& picture, const WaveColumns* wave, const WavePlot& plot)
{
    picture.fill(Qt::white);
    QPainter p(&picture);
    const int w = picture.width();
    const int h = picture.height();
    p.setPen(QPen(QColor(192, 192, 192), 1));
    // A line is drawn at y = 0, 16, 32, …, and the whole grid is painted before any wave.
    for (int line = 0; line <= h / 8; ++line)
        p.drawLine(0, 16 * line, w - 1, 16 * line);
    // With no wave, the picture is the grid alone.
    if (!wave)
        return;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 255), 1));
    const std::vector<QPoint> outline = WaveOutline(*wave, plot, h);
    p.drawPolyline(outline.data(), int(outline.size()));
    // The curve is painted after the outline, so red covers blue wherever they meet.
    if (plot.curve) {
        p.setPen(QPen(QColor(255, 0, 0), 2));
        const std::vector<QPoint> curve = WaveCurve(*wave, plot, h);
        p.drawPolyline(curve.data(), int(curve.size()));
    }
}
