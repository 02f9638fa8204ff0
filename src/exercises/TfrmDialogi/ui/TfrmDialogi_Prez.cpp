/*
 * Runs the dialogue presentation window. LoadModel marks for each line whether a temporary and an
 * archived take exist, and PaintArea draws per line the microphone, the two take icons, the
 * speaker picture and the words, keeping one rectangle per line for lineAt. A left click is
 * dispatched by the part of the line under the pointer: record, play a take, play a speaker, or
 * play the line. A right click toggles the translation bubble. Playing a queue sets m_playing,
 * which drives btnMedia's caption and tag and a 250 ms timer that ends a stalled queue. Closing
 * stops recording and playback and archives the takes.
 */
#include "TfrmDialogi_Prez.h"

#include "DialoguePictures.h"
#include "LearnerRecordings.h"
#include "ShellContext.h"
#include "TLumDymek.h"
#include "TLumResButton.h"
#include "TfrmMediaR.h"
#include "TfrmNawigacja.h"
#include "WinPath.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

bool fileExists(const QString& winPath)
{
    // The Windows-style path is resolved first; isFile makes a directory with that name not count.
    return QFileInfo(ResolveWinPath(winPath)).isFile();
}

// Words that stick to the word before them.
bool sticks(const QString& word)
{
    // Only these four tokens stick; any other word keeps its blank before it.
    return word == u"," || word == u"." || word == u"?" || word == u":";
}

} // namespace

TfrmDialogi_Prez::TfrmDialogi_Prez(ExerciseServices& services, QWidget* parent)
    : TfrmDialogi(services, QStringLiteral("TfrmDialogi_Prez"), QStringLiteral("frmDialogi_Prez"),
                  DialogueInstruction::Presentation, true, parent)
{
    btnMedia->setGeometry(760, 180, 200, 32);
    btnMedia->setShowCaption(true);
    // Idle caption; setPlaying swaps it for text 83 while a queue plays.
    btnMedia->setCaption(ctx().UiText(42));
    btnMedia->show();
    btnDrukuj->setGeometry(760, 230, 200, 32);
    connect(btnMedia, &TLumResButton::clicked, this, [this] { mediaButton(); });
    Obszar->setMouseTracking(true);
    // The timer is started and stopped only by setPlaying, so it runs only while a queue plays.
    m_queueWatch = player().clock().createTimer(250, false, [this] { checkQueue(); });
}

TfrmDialogi_Prez::~TfrmDialogi_Prez()
{
    // The queue-done handler captures this, so it is cleared before the window goes away.
    if (m_playing)
        player().setOnQueueDone({});
}

QString TfrmDialogi_Prez::takePath(int line, bool archived) const
{
    // QList::value gives a default line for an index out of range. Its empty name yields an empty
    // path, just as a line without a recording does.
    const QString name = m_content.lines.value(line).recording;
    if (name.isEmpty())
        return {};
    // The path depends on the installation, the current user's id and the line's file name; the
    // archived flag picks the folder.
    return UserRecordingPath(ctx().inst, ctx().settings.User.Id, name,
                             archived ? RecordingFolder::Archive : RecordingFolder::Temporary);
}

void TfrmDialogi_Prez::ResetModel()
{
    m_rec.Reset(0);
    m_lineRects.clear();
    m_hoverLine = -1;
    // Also stops the queue-watch timer and restores the idle caption.
    setPlaying(false);
}

void TfrmDialogi_Prez::LoadModel(const ExerciseDocument& doc)
{
    TfrmDialogi::LoadModel(doc);
    // One mark pair per line. Each mark is set only when the line has a name and the file is there
    // now.
    m_rec.Reset(int(m_content.lines.size()));
    for (int i = 0; i < m_content.lines.size(); ++i) {
        const QString arch = takePath(i, true);
        m_rec.setArchived(i, !arch.isEmpty() && fileExists(arch));
        // A take left from an earlier window that could not be archived.
        const QString own = takePath(i, false);
        m_rec.setOwn(i, !own.isEmpty() && fileExists(own));
    }
}

void TfrmDialogi_Prez::StartRunModel()
{
    hideCheckButton();
    repaintArea();
}

QString TfrmDialogi_Prez::PrintBody() const
{
    return DialoguePrintBody(m_content.lines);
}

// Column example with a 4-pixel blank: microphone at 8, own take at 31, archived take at 58,
// speaker at 85. The text starts at 118, raised to the minimum of 126, which is also the wrap
// indent.
int TfrmDialogi_Prez::PaintArea(QPainter& p)
{
    p.setFont(textFont());
    p.setPen(Qt::white);
    const QFontMetrics fm(textFont());
    const int s = blankWidth();
    const int scroll = scrollOffset();
    const int width = Obszar->width();
    const int ascent = fm.ascent();
    m_lineRects.clear();
    int y = 0;
    for (int i = 0; i < m_content.lines.size(); ++i) {
        const TKwestia& k = m_content.lines[i];
        const int top = y;
        int x = 8;
        p.drawImage(x, y - scroll,
                    DialoguePicture(m_rec.recordingLine() == i ? QStringLiteral("IMG_Mic_Stop") : QStringLiteral("IMG_Mic")));
        x += 15 + 2 * s;
        if (m_rec.hasOwn(i))
            p.drawImage(x, y - scroll + 2, DialoguePicture(QStringLiteral("IMG_Chlopek")));
        x += 19 + 2 * s;
        if (m_rec.hasArchived(i))
            p.drawImage(x, y - scroll + 2, DialoguePicture(QStringLiteral("IMG_Chlopek_A")));
        x += 19 + 2 * s;
        if (const QImage speaker = SpeakerPicture(k.speaker); !speaker.isNull())
            p.drawImage(x, y - scroll + 2, speaker);
        x += 25 + 2 * s;
        x = std::max(x, 126);
        for (const QString& word : k.text.split(u' ', Qt::SkipEmptyParts)) {
            const int w = fm.horizontalAdvance(word);
            if (x + w > width && x > 126) {
                y += RowHeight;
                x = 126;
            }
            if (sticks(word))
                x -= s;
            const int rowTop = y - scroll;
            // Rows outside the area are neither drawn nor registered. Layout goes on, so the
            // returned height still counts them.
            if (rowTop + RowHeight > 0 && rowTop < Obszar->height()) {
                p.drawText(x, rowTop + 2 + ascent, word);
                words().Add(word, QRect(x, rowTop, w, RowHeight));
            }
            x += w + s;
        }
        // The line spans the full width, from 2 px below its first row to the bottom of its last
        // row, after scrolling. These are the rectangles lineAt and LinePartAt work with.
        m_lineRects << QRect(QPoint(0, top - scroll + 2), QPoint(width - 1, y - scroll + RowHeight));
        y += RowHeight;
    }
    return y;
}

int TfrmDialogi_Prez::lineAt(const QPoint& p) const
{
    // Returns the first line whose rectangle holds the point, or -1 between lines and below the
    // text.
    for (int i = 0; i < m_lineRects.size(); ++i)
        if (m_lineRects[i].contains(p))
            return i;
    return -1;
}

void TfrmDialogi_Prez::AreaMousePress(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    const int line = lineAt(at);
    if (e->button() == Qt::RightButton) {
        // Right clicks count only on the text part; LinePartAt gets x and y relative to the line's
        // top.
        if (line < 0 || LinePartAt(at.x(), at.y() - m_lineRects[line].top()) != LinePart::Text)
            return;
        if (IMG_Dymek->isVisible()) {
            IMG_Dymek->hide();
        } else if (ctx().settings.TranslationLanguage != 255 && !m_content.lines[line].translation.isEmpty()) {
            // The bubble is placed in window coordinates.
            const QPoint w = Obszar->mapTo(this, at);
            IMG_Dymek->ShowBubble(w.x(), w.y(), m_content.lines[line].translation);
            IMG_Dymek->raise();
        }
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    // A left click always closes an open bubble first.
    IMG_Dymek->hide();
    if (line < 0)
        return;
    const TKwestia& k = m_content.lines[line];
    switch (LinePartAt(at.x(), at.y() - m_lineRects[line].top())) {
    case LinePart::Microphone:
        microphone(line);
        break;
    case LinePart::OwnRecording:
        // The take is played only when its mark says the file was there.
        if (m_rec.hasOwn(line))
            PlayRecording(ctx().audio, takePath(line, false));
        break;
    case LinePart::ArchivedRecording:
        if (m_rec.hasArchived(line))
            PlayRecording(ctx().audio, takePath(line, true));
        break;
    case LinePart::Speaker:
        playSpeaker(k.speaker);
        break;
    case LinePart::Text:
        if (!k.recording.isEmpty())
            player().PlayFile(dialogiFolder() + u'\\' + k.recording, false);
        break;
    case LinePart::None:
        break;
    }
}

void TfrmDialogi_Prez::AreaMouseRelease(QMouseEvent*)
{
    // A take lasts as long as the button is held.
    stopRecording();
}

void TfrmDialogi_Prez::AreaMouseMove(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    const int line = lineAt(at);
    // Moving to another line, or off every line (-1), closes the bubble.
    if (line != m_hoverLine) {
        IMG_Dymek->hide();
        m_hoverLine = line;
    }
    QString hint;
    bool hand = false;
    if (line >= 0) {
        switch (LinePartAt(at.x(), at.y() - m_lineRects[line].top())) {
        case LinePart::Microphone:
            // While any line is recording, the microphone hint is text 102 instead of 101.
            hint = ctx().UiText(m_rec.recordingLine() >= 0 ? 102 : 101);
            hand = true;
            break;
        case LinePart::OwnRecording:
            if (m_rec.hasOwn(line)) {
                hint = ctx().UiText(99);
                hand = true;
            }
            break;
        case LinePart::ArchivedRecording:
            if (m_rec.hasArchived(line)) {
                hint = ctx().UiText(100);
                hand = true;
            }
            break;
        case LinePart::Speaker:
            hint = ctx().UiText(103) + QStringLiteral(" <B>") + SpeakerLetter(m_content.lines[line].speaker)
                + QStringLiteral("</B>");
            hand = true;
            break;
        case LinePart::Text:
            hand = true;
            break;
        case LinePart::None:
            break;
        }
    }
    SetMarkupHint(Obszar, hint);
    Obszar->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TfrmDialogi_Prez::microphone(int line)
{
    // Lines without a recording of their own cannot be recorded.
    if (m_content.lines[line].recording.isEmpty())
        return;
    // A second press on the recording line's microphone ends the take.
    if (m_rec.recordingLine() == line) {
        stopRecording();
        return;
    }
    // Any other take in progress is stopped and saved first, so only one line records at a time.
    stopRecording();
    m_rec.Start(line);
    if (!player().StartRecording(takePath(line, false)))
        m_rec.Stop(); // the recorder said why
    repaintArea();
}

void TfrmDialogi_Prez::stopRecording()
{
    // Stop returns the recorded line, or a negative value when nothing was recording. That makes
    // the release and close calls harmless without a take.
    const int line = m_rec.Stop();
    if (line < 0)
        return;
    player().StopRecording(true);
    // The mark follows the file that is really there after saving.
    m_rec.setOwn(line, fileExists(takePath(line, false)));
    repaintArea();
}

void TfrmDialogi_Prez::playSpeaker(int speaker)
{
    // The queue comes from SpeakerQueue for that speaker, which also gets the dialogue folder and
    // the cisza.wav path of the install.
    startQueue(SpeakerQueue(m_content.lines, speaker, dialogiFolder(),
                            ctx().inst.cdDir + QStringLiteral("Media\\Teksty\\cisza.wav")));
}

void TfrmDialogi_Prez::mediaButton()
{
    // The same button starts the whole dialogue and stops it.
    if (m_playing)
        stopQueue();
    else
        startQueue(WholeDialogueQueue(m_content.lines, dialogiFolder()));
}

void TfrmDialogi_Prez::startQueue(const QStringList& files)
{
    // The old queue is emptied so that earlier files do not play before the new ones.
    player().ClearQueue();
    for (const QString& f : files)
        player().EnqueueFile(f);
    setPlaying(true);
    // The handler removes itself before it resets the button, so it runs once per queue.
    player().setOnQueueDone([this] {
        player().setOnQueueDone({});
        setPlaying(false);
    });
    player().PlayQueue(false);
    checkQueue(); // a first recording that is missing ends it at once
}

void TfrmDialogi_Prez::stopQueue()
{
    player().ClosePlayer(); // forgets the handler and empties the queue
    setPlaying(false);
}

void TfrmDialogi_Prez::checkQueue()
{
    // A recording that could not be played ends the chain without the
    // completion handler: the button returns to idle all the same.
    if (m_playing && !player().player().playing()) {
        // The handler is forgotten before the queue is emptied, so it cannot fire for this chain
        // later.
        player().setOnQueueDone({});
        player().ClearQueue();
        setPlaying(false);
    }
}

void TfrmDialogi_Prez::setPlaying(bool playing)
{
    m_playing = playing;
    // Tag 1 marks the playing state on the button; 0 marks it idle.
    btnMedia->setTag(playing ? 1 : 0);
    btnMedia->setCaption(ctx().UiText(playing ? 83 : 42));
    if (playing)
        m_queueWatch->start();
    else
        m_queueWatch->stop();
}

void TfrmDialogi_Prez::closeEvent(QCloseEvent* e)
{
    // Stopping first saves a take in progress before the names are archived.
    stopRecording();
    setPlaying(false);
    QStringList names;
    for (const TKwestia& k : m_content.lines)
        if (!k.recording.isEmpty())
            names << k.recording;
    // Every line with a recording name is passed on. A failure is shown, but the window closes
    // anyway.
    if (const Status s = ArchiveDialogueRecordings(ctx().inst, ctx().settings.User.Id,
                                                   ctx().settings.ArchiveRecordings, names);
        !s.ok())
        ctx().messages.showFailure(s.failure());
    TfrmDialogi::closeEvent(e);
}
