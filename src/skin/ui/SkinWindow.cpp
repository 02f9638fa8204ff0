#include "SkinWindow.h"

#include "SmoothText.h"
#include "TAALabel.h"
#include "TLumResButton.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Shared setup for skinned windows: a frameless window with an optional fixed size, centring on
// the primary screen, and factories for white labels, dialog buttons and a frame close button.
// Each factory creates the control as a child of `parent` and returns it to the caller.
void SetupSkinWindow(QWidget* window, QSize fixedSize)
{
    window->setWindowFlag(Qt::FramelessWindowHint, true);
    window->setWindowTitle(QStringLiteral("Orvanta 6.0"));
    // A default-constructed (invalid) size skips setFixedSize and leaves the window resizable.
    if (fixedSize.isValid())
        window->setFixedSize(fixedSize);
    // A window of the whole 1024 x 768 layout sits in the middle of a larger
    // (or enlarged) screen, the black background around it.
    if (fixedSize == QSize(1024, 768))
        CentreOnScreen(window);
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window keeps its position.
    if (!screen)
        return;
    const QRect s = screen->geometry();
    // Example: a 1024 x 768 window on a 1920 x 1080 screen at (0, 0) moves to (960 - 512, 540 -
    // 384) = (448, 156).
    window->move(s.left() + s.width() / 2 - window->width() / 2, s.top() + s.height() / 2 - window->height() / 2);
}

TAALabel* WhiteLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& family, int pixels,
                     bool wrap, bool bold)
{
    auto* l = new TAALabel(parent);
    l->setObjectName(QLatin1String(name));
    // A wrapped label keeps the whole geometry and wraps inside its width. An unwrapped one uses
    // only the top-left corner and sizes itself to its caption, so a 0 x 0 size is fine there.
    if (wrap) {
        l->setGeometry(geometry);
        l->setWordWrap(true);
    } else {
        l->move(geometry.topLeft());
        l->setAutoSize(true);
    }
    // setLabelFont resizes an auto-sized label again, now measured in this font.
    l->setLabelFont(PixelFont(family, pixels, bold));
    l->setFontColor(Qt::white);
    return l;
}

TLumResButton* DialogButton(QWidget* parent, const char* name, const QRect& geometry, const QString& caption)
{
    auto* b = new TLumResButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setRozmiar(TRozmiar::roz32);
    b->setGeometry(geometry);
    b->setGrafikaIndex(2);
    b->setFontColor(Qt::white);
    b->setCaption(caption);
    return b;
}

TLumResButton* FrameCloseButton(QWidget* parent, const char* name, int dialogWidth)
{
    auto* b = new TLumResButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setSkladowe(TElementy::el9);
    b->setFlat(true);
    // Example: a dialog 400 wide gets its 22 x 22 button at x = 354, y = 10.
    b->setGeometry(dialogWidth - 46, 10, 22, 22);
    b->setCaption(QStringLiteral("X"));
    b->setFontColor(Qt::white);
    return b;
}
