/*
 * The window of a three-pictures exercise, built on the common exercise frame. It fills the
 * frame's model hooks with the read content and a ThreePicturesRun. Clicks on the frames, keys 1
 * to 3 and the next button become calls on that run. The outcome shows in frame states, sentence
 * labels, statistics and the result panel. The handlers test whether the next button or the result
 * panel is visible to tell an answered round or an ended run from an open round.
 */
#include "Tfrm3Obrazki.h"

#include "ApplySkin.h"
#include "PictureBox.h"
#include "ShellContext.h"
#include "SmoothText.h"
#include "TAALabel.h"
#include "TLum3ObrazkiFrame.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TLumZeszytStatystyki.h"
#include "TfrmMediaR.h"
#include "WinPath.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

ExerciseFrameOptions threePicturesOptions()
{
    ExerciseFrameOptions o;
    o.windowClass = QStringLiteral("Tfrm3Obrazki");
    o.formName = QStringLiteral("frm3Obrazki");
    o.hasStatistics = true;
    o.hasPrint = false;
    // Read as AddNavigationBar's flags, 30 is 2+4+8+16: help, back, window and dictionary buttons,
    // with no sibling buttons.
    o.navigationFlags = 30;
    o.helpPage = QStringLiteral("h_foto.html");
    return o;
}

} // namespace

Tfrm3Obrazki::Tfrm3Obrazki(ExerciseServices& services, QWidget* parent)
    : TfrmCwiczenie(services, threePicturesOptions(), parent)
{
    SetFixedBackground(QStringLiteral("\\Gfx\\bg_3obrazki.bmp"));
    Obszar->hide();
    Polecenie->setGeometry(76, 87, 443, 27);
    Polecenie->setFont(SkinFont(QStringLiteral("Georgia"), 15));
    Polecenie->setWordWrap(true);
    Polecenie->setExtraWidth(12);
    Polecenie->setFontColor(Qt::white);
    CardUnderInstruction();
    const int pictureX[] = {120, 430, 740}, frameX[] = {76, 387, 695};
    const T3ObFrameType styles[] = {T3ObFrameType::ft3obA, T3ObFrameType::ft3obB, T3ObFrameType::ft3obC};
    for (int i = 0; i < 3; ++i) {
        B[i] = new PictureBox(this);
        B[i]->setObjectName(QStringLiteral("B%1").arg(i + 1));
        B[i]->setGeometry(pictureX[i], 227, 160, 200);
        R[i] = new TLum3ObrazkiFrame(this);
        R[i]->setObjectName(QStringLiteral("R%1").arg(i + 1));
        R[i]->move(frameX[i], 178);
        R[i]->setStylRamki(styles[i]);
        R[i]->setCursor(Qt::PointingHandCursor);
        // Left presses on a frame are caught in eventFilter and judged there.
        R[i]->installEventFilter(this);
        connect(R[i], &TLum3ObrazkiFrame::mouseEntered, this, [this, i] {
            // Hover changes a frame only while a round is open, so the right and wrong states of
            // an answered round stay until the next one.
            if (!btnSpr->isVisible() && !Panel_Wynik->isVisible())
                R[i]->setStanRamki(T3ObFrameState::fsHover);
        });
        connect(R[i], &TLum3ObrazkiFrame::mouseLeft, this, [this, i] {
            if (!btnSpr->isVisible() && !Panel_Wynik->isVisible())
                R[i]->setStanRamki(T3ObFrameState::fsNone);
        });
    }
    auto sentenceLabel = [this](const char* name, int y) {
        auto* l = new TAALabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(195, y, 534, 65);
        l->setFont(SkinFont(QStringLiteral("Trebuchet MS"), 13));
        l->setFontColor(Qt::black);
        l->setAlignment(TAlignment::taCenter);
        l->setWordWrap(true);
        l->hide();
        return l;
    };
    ZD1 = sentenceLabel("ZD1", 536);
    ZD2 = sentenceLabel("ZD2", 617);
    btnMedia->setGeometry(790, 520, 200, 50);
    btnMedia->setShowCaption(true);
    btnMedia->setCaption(ctx().UiText(42));
    btnMedia->show();
    connect(btnMedia, &TLumResButton::clicked, this, [this] { playRecording(); });
    // btnSpr is the next button here, not the frame's check.
    disconnect(btnSpr, &TLumResButton::clicked, this, &TfrmCwiczenie::PressCheckButton);
    connect(btnSpr, &TLumResButton::clicked, this, [this] { NextButton(); });
    btnSpr->setGeometry(790, 665, 200, 50);
    Panel_Wynik->move(723, 64);
    Statystyki->move(0, 515);
    CardUnderStatistics();
    ApplySkin(this, ctx().skin);
}

void Tfrm3Obrazki::showEvent(QShowEvent* e)
{
    TfrmCwiczenie::showEvent(e);
    CheckMsgInfo->stop(); // this window has no first-use notice
}

void Tfrm3Obrazki::ResetModel()
{
    ZD1->hide();
    ZD2->hide();
    for (TLum3ObrazkiFrame* f : R)
        f->setStanRamki(T3ObFrameState::fsNone);
    btnSpr->hide();
    // Both the content and the run go back to empty, so current() is -1 and neither playRecording
    // nor JudgeFrame acts until a round is drawn.
    m_content = {};
    m_run = {};
}

void Tfrm3Obrazki::LoadModel(const ExerciseDocument& doc)
{
    m_content = ReadThreePictures(doc, ctx().settings.InstructionLanguage, ctx().settings.TranslationLanguage);
    SetInstruction(m_content.instruction, m_content.translation);
}

void Tfrm3Obrazki::StartRunModel()
{
    btnSpr->hide();
    btnSpr->setCaption(ctx().UiText(43));
    SetStatistics(0, 0, 0);
    // The run is started even for an empty file; its count is then 0, it draws no round, and a
    // later key press is ignored by the run.
    m_run.Start(int(m_content.groups.size()));
    if (m_content.groups.isEmpty()) {
        // Nothing to play: say so where the sentence would show.
        for (int i = 0; i < 3; ++i) {
            B[i]->hide();
            R[i]->hide();
        }
        btnMedia->hide();
        ZD1->setCaption(NoPictureGroupsNotice());
        ZD1->show();
        return;
    }
    if (m_run.NextRound(random()))
        showRound();
}

void Tfrm3Obrazki::showRound()
{
    const TGrupaObrazkow& g = m_content.groups[m_run.current()];
    const QString* names[] = {&g.right, &g.wrong1, &g.wrong2};
    for (int i = 0; i < 3; ++i) {
        // pictureIn gives 0, 1 or 2 for this frame, picking right, wrong1 or wrong2 through names.
        const QString& name = *names[m_run.pictureIn(i)];
        // A picture that cannot be loaded shows empty; the round stays playable.
        QImage img;
        if (!name.isEmpty())
            img.load(ResolveWinPath(ctx().inst.cdDir + QStringLiteral("Media\\3Obrazki\\") + name));
        B[i]->setPicture(img);
        B[i]->show();
        R[i]->setStanRamki(T3ObFrameState::fsNone);
        R[i]->show();
        R[i]->raise();
    }
    // Each new round plays its recording at once; btnMedia replays it.
    playRecording();
}

void Tfrm3Obrazki::playRecording()
{
    if (m_run.current() < 0)
        return;
    const QString& rec = m_content.groups[m_run.current()].recording;
    // A recording emptied for naming another folder is skipped, not played.
    if (!rec.isEmpty())
        player().PlayFile(ctx().inst.cdDir + QStringLiteral("Media\\3Obrazki\\") + rec, false);
}

void Tfrm3Obrazki::JudgeFrame(int frame)
{
    // An answered round (next button shown) or a finished run (result panel shown) takes no more
    // clicks or keys.
    if (btnSpr->isVisible() || Panel_Wynik->isVisible())
        return;
    const ThreePicturesRun::Judge j = m_run.JudgeFrame(frame);
    if (j == ThreePicturesRun::Judge::Ignored)
        return;
    if (j == ThreePicturesRun::Judge::Right) {
        R[frame - 1]->setStanRamki(T3ObFrameState::fsDobrze);
        if (services().playSound)
            services().playSound(QStringLiteral("WAV_OK"));
    } else {
        R[frame - 1]->setStanRamki(T3ObFrameState::fsZle);
        // On a wrong click the right frame is marked too, so the learner sees which picture was
        // meant.
        R[m_run.rightFrame() - 1]->setStanRamki(T3ObFrameState::fsDobrze);
        if (services().playSound)
            services().playSound(QStringLiteral("WAV_ZLE"));
    }
    const TGrupaObrazkow& g = m_content.groups[m_run.current()];
    ZD1->setCaption(g.sentence + QStringLiteral("   "));
    ZD2->setCaption(g.translation + QStringLiteral("   "));
    ZD1->show();
    ZD2->show();
    // The panel's value follows every answer, though the panel itself appears only at the end,
    // once nextOffered is false.
    Panel_Wynik->setWynik(m_run.score());
    SetStatistics(m_run.right(), m_run.wrong(), m_run.score());
    if (m_run.nextOffered()) {
        btnSpr->show();
        btnSpr->raise();
    } else {
        btnSpr->hide();
        Panel_Wynik->show();
        Panel_Wynik->raise();
        if (services().playSound)
            services().playSound(QStringLiteral("WAV_WYNIK"));
    }
}

void Tfrm3Obrazki::NextButton()
{
    // NextButton is public, and NextRound marks the current group played, so this guard keeps a
    // call outside an answered round from skipping a group.
    if (!btnSpr->isVisible())
        return;
    btnSpr->hide();
    ZD1->hide();
    ZD2->hide();
    if (m_run.NextRound(random()))
        showRound();
}

bool Tfrm3Obrazki::KindKey(int key, const QString&)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && btnSpr->isVisible()) {
        NextButton();
        return true;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_3 && !btnSpr->isVisible()) {
        // Key_1 - Key_0 is 1, so keys 1, 2 and 3 name frames 1 to 3; the key is taken even when
        // the run ignores it.
        JudgeFrame(key - Qt::Key_0);
        return true;
    }
    // Ctrl+W replays the round's recording; any other key returns false.
    if (key == Qt::Key_W && (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)) {
        playRecording();
        return true;
    }
    return false;
}

bool Tfrm3Obrazki::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 3; ++i)
            if (watched == R[i] && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                JudgeFrame(i + 1);
                return true;
            }
    }
    return TfrmCwiczenie::eventFilter(watched, event);
}
