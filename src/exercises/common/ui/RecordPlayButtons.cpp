/*
 * Creates a record button and a play-back button on the window and ties them to a HoldToRecord
 * that records into the learner's temporary recording for `name`. The hold's started and stopped
 * hooks swap the microphone glyph and caption. After a stop, refresh shows the play-back button
 * once the file exists. `m_closing` keeps these hooks, and the one the destructor's Finish may
 * trigger, from touching the buttons while the object is being destroyed.
 */
#include "RecordPlayButtons.h"

#include "HoldToRecord.h"
#include "LearnerRecordings.h"
#include "RecordingControls.h"
#include "ShellContext.h"
#include "SmoothText.h"
#include "TLumResButton.h"
#include "TfrmMediaR.h"
#include "TfrmNawigacja.h"

#include <QFileInfo>
#include <QFile>

RecordPlayButtons::RecordPlayButtons(QWidget* window, ShellContext& ctx, TfrmMediaR& player, TfrmNawigacja& nav,
                                     QString name)
    : RecordPlayButtons(window, ctx, player, nav, std::move(name), Captions{})
{
}

RecordPlayButtons::RecordPlayButtons(QWidget* window, ShellContext& ctx, TfrmMediaR& player, TfrmNawigacja& nav,
                                     QString name, Captions captions)
    : QObject(window), m_ctx(ctx), m_nav(nav), m_player(player), m_name(std::move(name)), m_captions(captions)
{
    auto makeButton = [window](const char* objectName) {
        auto* b = new TLumResButton(window);
        b->setObjectName(QLatin1String(objectName));
        b->setRozmiar(TRozmiar::roz32);
        b->setFont(SkinFont(QStringLiteral("Trebuchet MS"), 10, true));
        b->setFontColor(Qt::white);
        return b;
    };
    btnRec = makeButton("btnRec");
    btnPlayRecorded = makeButton("btnPlayRecorded");
    // A caption number of 0 gives an empty, hidden caption.
    btnRec->setCaption(captions.idle ? ctx.UiText(captions.idle) : QString());
    btnRec->setShowCaption(captions.idle != 0);
    btnPlayRecorded->setCaption(captions.play ? ctx.UiText(captions.play) : QString());
    btnPlayRecorded->setShowCaption(captions.play != 0);
    m_nav.SetButtonGlyph(btnRec, QStringLiteral("IMG_Mikrofon1"), 1);
    m_nav.SetButtonGlyph(btnPlayRecorded, QStringLiteral("IMG_Glosnik"), 1);
    // The play-back button stays hidden until refresh finds a recording.
    btnPlayRecorded->hide();

    HoldToRecord::Hooks hooks;
    hooks.started = [this] { showRecording(true); };
    hooks.stopped = [this] {
        showRecording(false);
        if (!m_closing)
            refresh();
    };
    // The path is asked for through a callback, so it is worked out from the current user's id
    // each time it is needed.
    m_hold = std::make_unique<HoldToRecord>(player.clock(), player.recorder(), ctx.messages, ctx.inst,
                                            [this] { return path(); }, hooks);
    AttachHoldToRecord(btnRec, *m_hold);
    connect(btnPlayRecorded, &TLumResButton::clicked, this, &RecordPlayButtons::playBack);
}

RecordPlayButtons::~RecordPlayButtons()
{
    // Set before Finish, so a stopped hook fired from it neither restyles nor refreshes buttons
    // that may already be gone with the window.
    m_closing = true;
    m_hold->Finish();
}

void RecordPlayButtons::setGeometry(const QRect& record, const QRect& play)
{
    btnRec->setGeometry(record);
    btnPlayRecorded->setGeometry(play);
}

QString RecordPlayButtons::path() const
{
    return UserRecordingPath(m_ctx.inst, m_ctx.settings.User.Id, m_name, RecordingFolder::Temporary);
}

bool RecordPlayButtons::recording() const
{
    return m_hold->recording();
}

bool RecordPlayButtons::hasRecording() const
{
    // Any file at the path counts, including one left from an earlier window with the same name
    // and user.
    return QFileInfo(path()).isFile();
}

void RecordPlayButtons::refresh()
{
    // Hidden while recording, even when an older file exists.
    btnPlayRecorded->setVisible(hasRecording() && !recording());
}

void RecordPlayButtons::playBack()
{
    if (hasRecording())
        PlayRecording(m_ctx.audio, path());
}

void RecordPlayButtons::stop()
{
    // A release the button never got (the window closing under the
    // learner's finger) ends the recording and keeps it.
    m_hold->Finish();
}

void RecordPlayButtons::discard()
{
    stop();
    // Stopping first ends the open recording before its file is removed. If no file exists, the
    // removal simply does nothing.
    QFile::remove(path());
    refresh();
}

void RecordPlayButtons::showRecording(bool on)
{
    if (m_closing)
        return;
    m_nav.SetButtonGlyph(btnRec, on ? QStringLiteral("IMG_Mikrofon2") : QStringLiteral("IMG_Mikrofon1"), 1);
    // The caption changes only when both texts are set; with `recording` at 0 the idle caption
    // stays.
    if (m_captions.idle && m_captions.recording)
        btnRec->setCaption(m_ctx.UiText(on ? m_captions.recording : m_captions.idle));
    btnRec->update();
}
