/*
 * Base window shared by the dialogue exercise kinds. The constructor sets the frame options and
 * lays out the instruction, the lesson area and its scrollbar in fixed positions, and hides the
 * check button. LoadModel reads the dialogue for this window's type with the instruction and
 * translation languages from settings. It then picks a background for this exercise, or the shared
 * one, and shows the instruction. RegisterDialogueWindows maps each dialogue window class name to
 * an opener for its window type.
 */
#include "TfrmDialogi.h"

#include "ShellContext.h"
#include "SmoothText.h"
#include "TALScrollBar.h"
#include "TAALabel.h"
#include "TLumResButton.h"
#include "WinPath.h"

#include <QFileInfo>
#include <QFontMetrics>

namespace {

ExerciseFrameOptions dialogueOptions(const QString& windowClass, const QString& formName, bool print, bool corrections)
{
    ExerciseFrameOptions o;
    // Whether the correction button is offered is passed in per window.
    o.corrections = corrections; // btnPopraw after a check below 100
    o.windowClass = windowClass;
    o.formName = formName;
    o.rightClick = ExerciseFrameOptions::RightClick::None; // the kinds answer right presses themselves
    o.hasPrint = print;
    // The scroll step is one dialogue row, so scrolling moves whole lines.
    o.scrollStep = TfrmDialogi::RowHeight;
    o.noticeOption = 8;
    o.noticeText = 91;
    o.helpPage = QStringLiteral("h_konwers.html");
    return o;
}

} // namespace

TfrmDialogi::TfrmDialogi(ExerciseServices& services, const QString& windowClass, const QString& formName,
                         DialogueInstruction typ, bool print, QWidget* parent, bool corrections)
    : TfrmCwiczenie(services, dialogueOptions(windowClass, formName, print, corrections), parent), m_typ(typ),
      m_font(SkinFont(QStringLiteral("Verdana"), 11))
{
    // Fixed positions in the scene: the instruction above, the lesson area below it, and the
    // scrollbar just right of the area.
    Polecenie->setGeometry(40, 130, 900, 40);
    Polecenie->setFontColor(Qt::white);
    CardUnderInstruction(); // the lighter parts of the scenes
    Obszar->setGeometry(40, 170, 650, 550);
    ScrollBar->setGeometry(700, 170, 21, 550);
    Obszar->setFont(m_font);
    hideCheckButton();
}

void TfrmDialogi::hideCheckButton()
{
    btnSpr->hide();
}

int TfrmDialogi::blankWidth() const
{
    // The pixel width of one blank in the dialogue font, usable as the gap between laid-out words.
    return QFontMetrics(m_font).horizontalAdvance(u' ');
}

QString TfrmDialogi::dialogiFolder() const
{
    // Windows-style media folder under the course data folder; play queues join names to it with a
    // backslash.
    return ctx().inst.cdDir + QStringLiteral("Media\\Dialogi");
}

void TfrmDialogi::LoadModel(const ExerciseDocument& doc)
{
    const TUstawienia& s = ctx().settings;
    m_content = ReadDialogue(doc, m_typ, s.InstructionLanguage, s.TranslationLanguage);
    // The exercise file's base name without its last suffix, so "lesson.xml" becomes "lesson",
    // which looks for "\Gfx\Background_dial\lesson.bmp".
    const QString base = QFileInfo(WinFileName(exercisePath())).completeBaseName();
    const QString own = QStringLiteral("\\Gfx\\Background_dial\\") + base + QStringLiteral(".bmp");
    // The path is resolved before testing whether the file exists. If this exercise has no
    // background of its own, the shared bg_dialog.bmp is used.
    SetFixedBackground(QFileInfo(ResolveWinPath(ctx().inst.path(own))).isFile()
                           ? own
                           : QStringLiteral("\\Gfx\\Background_dial\\bg_dialog.bmp"));
    // Shown only after m_content is filled, so the instruction comes from the file just read.
    SetInstruction(m_content.instruction, m_content.translation);
}

#include "TfrmDialogi_Dop.h"
#include "TfrmDialogi_Prez.h"
#include "TfrmDialogi_Rozum.h"
#include "TfrmNawigacja.h"

void RegisterDialogueWindows(TfrmNawigacja& nav, ExerciseServices& services)
{
    // Each class name opens the window type of the same name.
    nav.RegisterOpener(QStringLiteral("TfrmDialogi_Prez"), OpenerFor<TfrmDialogi_Prez>(services));
    nav.RegisterOpener(QStringLiteral("TfrmDialogi_Rozum"), OpenerFor<TfrmDialogi_Rozum>(services));
    nav.RegisterOpener(QStringLiteral("TfrmDialogi_Ukl"), OpenerFor<TfrmDialogi_Ukl>(services));
    nav.RegisterOpener(QStringLiteral("TfrmDialogi_Dop"), OpenerFor<TfrmDialogi_Dop>(services));
}
