/*
 * A small always-on-top progress window. It starts with drawn default pictures that setPictures
 * can replace. Start sets the total and caption, shows the window and processes pending events.
 * Step recomputes the bar width and repaints only the bar's strip when that width changes.
 * paintEvent draws the background, then the bar picture stretched to the current width.
 */
#include "TfrmProgress.h"

#include "ControlGeometry.h"
#include "SkinCanvas.h"
#include "SkinWindow.h"
#include "SmoothText.h"
#include "TAALabel.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>

// The default pictures: a dark blue panel with a lighter edge, a green bar.
static QImage defaultBackground()
{
    // Same size as the window; the dark inset at (10, 28) frames the bar's area at (11, 29), 200 x
    // 10.
    QImage img(220, 50, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(16, 52, 98));
    QPainter p(&img);
    p.setPen(QColor(70, 130, 190));
    p.drawRect(0, 0, 219, 49);
    p.fillRect(10, 28, 202, 12, QColor(8, 30, 60));
    return img;
}

static QImage defaultBar()
{
    // One pixel wide, with the gradient running top to bottom, so stretching it across any width
    // keeps the shading.
    QImage img(1, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 10);
    g.setColorAt(0, QColor(140, 230, 120));
    g.setColorAt(1, QColor(0, 140, 40));
    p.fillRect(0, 0, 1, 10, g);
    return img;
}

TfrmProgress::TfrmProgress(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_background(defaultBackground()), m_bar(defaultBar())
{
    SetupSkinWindow(this, QSize(220, 50));
    Label1 = WhiteLabel(this, "Label1", QRect(11, 8, 0, 0), QStringLiteral("Trebuchet MS"), 12, false, true);
    // Unwrapped, so the label auto-sizes from its top-left; the caption is cleared until Start
    // sets it.
    Label1->setCaption(QString());
    CentreOnScreen(this);
}

void TfrmProgress::setPictures(const QImage& background, const QImage& bar)
{
    m_background = background;
    m_bar = bar;
    update();
}

void TfrmProgress::Start(int total, const QString& text)
{
    m_total = total;
    Label1->setCaption(text);
    m_barWidth = 0;
    show();
    update();
    // Pending show and paint events are handled now, so the window appears before the caller
    // carries on.
    QCoreApplication::processEvents();
}

void TfrmProgress::Step(int n)
{
    // Does nothing before Start or with a total of zero or less.
    if (m_total <= 0)
        return;
    // A scan of thousands of files steps once per file; the bar moves a
    // pixel only every so many of them.
    const int width = ProgressBarWidth(n, m_total);
    if (width == m_barWidth)
        return;
    m_barWidth = width;
    // Repaints only the bar's strip, not the whole window.
    update(QRect(11, 29, 200, 10));
}

void TfrmProgress::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    SkinCanvas c(p, nullptr, this);
    c.ownPicture(m_background, {0, 0}, QStringLiteral("background"));
    c.ownPictureInto(m_bar, QRect(11, 29, m_barWidth, 10), QStringLiteral("IMG_Progress"));
}
