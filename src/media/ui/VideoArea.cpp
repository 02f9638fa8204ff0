/*
 * Makes the video widget on the first call to output() and keeps it covering the whole area
 * whenever the area is resized.
 */
#include "VideoArea.h"

#include <QResizeEvent>
#include <QVideoWidget>

VideoArea::VideoArea(QWidget* parent) : QWidget(parent) {}

QVideoWidget* VideoArea::output()
{
    if (!m_video) {
        m_video = new QVideoWidget(this);
        m_video->setObjectName(QStringLiteral("videoWidget"));
        m_video->setGeometry(rect());
        m_video->show();
    }
    return m_video;
}

void VideoArea::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (m_video)
        m_video->setGeometry(rect());
}
