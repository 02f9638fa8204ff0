#include "MediaControls.h"

#include "PictureBox.h"
#include "TLumResButton.h"

TLumResButton* MediaGlyphButton(QWidget* parent, const char* name, const QImage& glyph)
{
    auto* b = new TLumResButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setRozmiar(TRozmiar::rozUndefined);
    b->setShowCaption(false);
    b->setCaption(QString());
    b->setGlyph(glyph);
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
