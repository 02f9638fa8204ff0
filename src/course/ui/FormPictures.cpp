/*
 * Serves the pictures compiled into the program's Qt resources under ":/forms/". Each picture is
 * loaded on first request and cached by name for the rest of the run. The helpers install these
 * pictures as button glyphs, scroll bar parts and check box states. FormPicture is the single path
 * every helper goes through, so resource registration and caching happen there.
 */
#include "FormPictures.h"

#include "TLumCheckBox.h"
#include "TLumResButton.h"

#include <QApplication>
#include <QHash>
#include <QTransform>
#include <QWidget>

// The compiled-in collection lives in a static library: register it once.
static void registerFormPictures()
{
    Q_INIT_RESOURCE(form_pictures);
}

QImage FormPicture(const QString& name)
{
    // A function-local static runs the registration exactly once, before the first lookup.
    static const bool registered = (registerFormPictures(), true);
    (void)registered;
    static QHash<QString, QImage> cache;
    const auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return *it;
    QImage picture;
    // An empty name or one containing a slash is never loaded, so the result is a null image.
    if (!name.isEmpty() && !name.contains(u'/'))
        picture.load(QStringLiteral(":/forms/") + name + QStringLiteral(".png"));
    // Every loaded picture ends up premultiplied ARGB32, whatever format the file had.
    if (!picture.isNull())
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Misses are cached as null images too, so an unknown name is not looked up again.
    cache.insert(name, picture);
    return picture;
}

void SetButtonGlyph(TLumResButton* button, const QString& imageName, int state)
{
    if (!button)
        return;
    const QImage picture = FormPicture(imageName);
    if (picture.isNull())
        return;
    switch (state) {
    case 1: button->setGlyph(picture); break;
    case 2: button->setGlyphHot(picture); break;
    case 3: button->setGlyphDown(picture); break;
    default: break;
    }
}

void SetWindowButtonGlyphs(TLumResButton* button, const QString& prefix)
{
    SetButtonGlyph(button, prefix + QStringLiteral("_N"), 1);
    SetButtonGlyph(button, prefix + QStringLiteral("_H"), 2);
    SetButtonGlyph(button, prefix + QStringLiteral("_D"), 3);
}

void MinimizeApplication()
{
    // Visible tooltip windows are left alone; every other visible top-level window is minimised.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !(w->windowFlags() & Qt::ToolTip))
            w->showMinimized();
}

ScrollBarPictures FormScrollBarPictures(bool horizontal)
{
    auto picture = [horizontal](const char* name) {
        const QImage img = FormPicture(QLatin1String(name));
        // A rotation of -90 degrees turns the vertical pictures for a horizontal bar.
        return horizontal ? img.transformed(QTransform().rotate(-90)) : img;
    };
    ScrollBarPictures p;
    p.IMG_UP = picture("SB_UP");
    p.IMG_DOWN = picture("SB_DOWN");
    p.IMG_SUWAK = picture("SB_SUWAK");
    p.IMG_RYNNA1 = picture("SB_RYNNA1");
    p.IMG_RYNNA2 = picture("SB_RYNNA2");
    p.IMG_RYNNA3 = picture("SB_RYNNA3");
    // The end pieces of the track are measured along the bar: width for a rotated horizontal bar,
    // height for a vertical one.
    p.rynna1 = horizontal ? p.IMG_RYNNA1.width() : p.IMG_RYNNA1.height();
    p.rynna3 = horizontal ? p.IMG_RYNNA3.width() : p.IMG_RYNNA3.height();
    return p;
}

void SetCheckPictures(TLumCheckBox* box, bool radio)
{
    const QString kind = radio ? QStringLiteral("RAD_") : QStringLiteral("CHK_");
    box->setGfxChecked(FormPicture(kind + QStringLiteral("ON")));
    box->setGfxUnChecked(FormPicture(kind + QStringLiteral("OFF")));
    box->setGfxHotChecked(FormPicture(kind + QStringLiteral("ON_H")));
    box->setGfxHotUnChecked(FormPicture(kind + QStringLiteral("OFF_H")));
    box->setRadioStyle(radio);
}
