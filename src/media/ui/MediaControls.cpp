/*
 * Building blocks shared by the media windows: factories for a glyph-only skinned button and a
 * stretched picture box that reports the mouse, a helper that moves a window by dragging it, and a
 * function that fills in the devices a window was not given. Each device made there is owned by
 * the caller's OwnedMediaDevices, while devices that were passed in stay unowned.
 */
#include "MediaControls.h"

#include "PictureBox.h"
#include "QtMediaClock.h"
#include "QtMediaPlayer.h"
#include "TLumResButton.h"
#include "VideoArea.h"

#include <QMouseEvent>
#include <QPointer>
#include <QVideoWidget>

TLumResButton* MediaGlyphButton(QWidget* parent, const char* name, const QImage& glyph)
{
    auto* b = new TLumResButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setRozmiar(TRozmiar::rozUndefined);
    b->setShowCaption(false);
    b->setCaption(QString());
    b->setGlyph(glyph);
    // The button takes the glyph's size, so the glyph alone sets its extent.
    b->resize(glyph.size());
    return b;
}

PictureBox* MediaPictureBox(QWidget* parent, const char* name, const QImage& image)
{
    auto* p = new PictureBox(parent, name);
    p->setStretch(true);
    p->setReportsMouse(true);
    p->setPicture(image);
    p->resize(image.size());
    return p;
}

void WindowDrag::press(const QWidget& window, const QMouseEvent& e)
{
    if (e.button() != Qt::LeftButton)
        return;
    m_active = true;
    // Global coordinates are used because the window moves under the pointer, which would shift
    // any local reference point.
    m_pointerStart = e.globalPosition().toPoint();
    m_windowStart = window.pos();
}

void WindowDrag::move(QWidget& window, const QMouseEvent& e) const
{
    // For example, a press at (100, 100) with the window at (50, 50), followed by a move to (130,
    // 110), puts the window at (80, 60).
    if (m_active)
        window.move(m_windowStart + e.globalPosition().toPoint() - m_pointerStart);
}

OwnedMediaDevices::OwnedMediaDevices() = default;
OwnedMediaDevices::~OwnedMediaDevices() = default;

MediaDevices CompleteMediaDevices(MediaDevices devices, VideoArea* video, OwnedMediaDevices& owned)
{
    // Only devices that are missing get made; the pointers the caller supplied are passed through
    // untouched.
    if (!devices.clock) {
        owned.clock = std::make_unique<QtMediaClock>();
        devices.clock = owned.clock.get();
    }
    if (!devices.player) {
        // The QPointer makes the lambda return null if the video area is destroyed before the
        // player asks for its output.
        owned.player = std::make_unique<QtMediaPlayer>([area = QPointer<VideoArea>(video)]() -> QObject* {
            return area ? area->output() : nullptr;
        });
        devices.player = owned.player.get();
    }
    return devices;
}
