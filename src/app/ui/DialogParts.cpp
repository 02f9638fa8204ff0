/*
 * Builds the edit boxes, check boxes and labels that the dialogs share. Each builder creates the
 * control as a child of the given parent, sets its object name and place, and gives it Tahoma at
 * size 13, so the dialogs look the same.
 */
#include "DialogParts.h"

#include "FormPictures.h"
#include "SkinWindow.h"
#include "SmoothText.h"
#include "TAALabel.h"
#include "TLumCheckBox.h"

#include <QLineEdit>

QLineEdit* DialogEdit(QWidget* parent, const char* name, const QRect& geometry, int maxLength, bool password)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(geometry);
    e->setMaxLength(maxLength);
    e->setFont(PixelFont(QStringLiteral("Tahoma"), 13));
    e->setFrame(false);
    // Password mode only hides the typed characters; the length limit applies either way.
    if (password)
        e->setEchoMode(QLineEdit::Password);
    // The style sheet draws the border that setFrame(false) removed, with its own colours for the
    // focused and disabled states.
    e->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; color: black; border: 1px solid rgb(111,182,240); border-radius: 3px;"
        " padding: 1px 4px; selection-background-color: rgb(47,127,214); }"
        "QLineEdit:focus { border: 1px solid rgb(2,173,228); }"
        "QLineEdit:disabled { background: rgb(214,224,236); }"));
    return e;
}

TLumCheckBox* DialogCheckBox(QWidget* parent, const char* name, const QPoint& at, bool radio)
{
    auto* c = new TLumCheckBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setFont(PixelFont(QStringLiteral("Tahoma"), 13));
    // The radio flag picks which set of pictures the box gets, and every box starts unchecked
    // whatever the caller later does.
    SetCheckPictures(c, radio);
    c->setFontColor(Qt::white);
    c->setChecked(false);
    c->move(at);
    return c;
}

TAALabel* DialogLabel(QWidget* parent, const char* name, const QPoint& at, int pixels)
{
    // Labels get only a position; the size handed to WhiteLabel is empty.
    return WhiteLabel(parent, name, QRect(at, QSize()), QStringLiteral("Tahoma"), pixels, false);
}

