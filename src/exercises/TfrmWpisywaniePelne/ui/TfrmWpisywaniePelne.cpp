/*
 * Builds the full-text typing window on the gap-typing window. The frame options give its class
 * and form names, background folder, help page, the grammar notice on right press and the
 * correction button. The constructor selects the full-text style and lays out the controls.
 */
#include "TfrmWpisywaniePelne.h"

#include "TALScrollBar.h"
#include "TLumProgress.h"
#include "TLumResButton.h"

namespace {

ExerciseFrameOptions pelneOptions()
{
    ExerciseFrameOptions o;
    o.windowClass = QStringLiteral("TfrmWpisywaniePelne");
    o.formName = QStringLiteral("frmWpisywaniePelne");
    o.backgroundFolder = QStringLiteral("\\Background_selko");
    o.rightClick = ExerciseFrameOptions::RightClick::GrammarNotice;
    o.helpPage = QStringLiteral("h_exer.html#a2");
    o.corrections = true;
    return o;
}

} // namespace

TfrmWpisywaniePelne::TfrmWpisywaniePelne(ExerciseServices& services, QWidget* parent)
    : TfrmWpisywanie(services, pelneOptions(), GapTextWindowStyle{.fullText = true}, parent)
{
    Obszar->setGeometry(100, 190, 660, 520);
    // The scroll bar stands 10 pixels right of the 660-pixel-wide text area, at 770, with the same
    // top and height.
    ScrollBar->setGeometry(770, 190, ScrollBar->width(), 520);
    // The buttons stand in a column right of the text.
    btnMedia->setGeometry(808, 190, 200, 32);
    btnPodrecznik->setGeometry(808, 232, 200, 32);
    btnZwroty->setGeometry(808, 274, 200, 32);
    btnDrukuj->setGeometry(808, 316, 200, 32);
    btnPopraw->setGeometry(808, 620, 200, 32);
    btnSpr->setGeometry(808, 662, 200, 32);
    Panel_Wynik->move(749, 80);
}
