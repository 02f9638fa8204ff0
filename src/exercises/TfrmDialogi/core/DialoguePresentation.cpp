/*
 * Supports the presentation window without its widgets. It builds playback queues of recording
 * paths: the whole dialogue, or one speaker's lines each followed by silences sized to the line's
 * length. It maps a click within a line row to the part it hit and tracks which lines have their
 * own or archived recordings and which line is being recorded. It also builds the HTML table for
 * printing.
 */
#include "DialoguePresentation.h"

#include "ExerciseText.h"

int SilencesAfterLine(const QString& text)
{
    // One silence plus one more per full 70 characters: 0..69 characters give 1, 70..139 give 2.
    return 1 + int(text.size()) / 70;
}

QStringList WholeDialogueQueue(const QList<TKwestia>& lines, const QString& dialogiFolder)
{
    QStringList q;
    for (const TKwestia& k : lines)
        if (!k.recording.isEmpty())
            q << dialogiFolder + u'\\' + k.recording;
    return q;
}

QStringList SpeakerQueue(const QList<TKwestia>& lines, int speaker, const QString& dialogiFolder,
                         const QString& silencePath)
{
    QStringList q;
    for (const TKwestia& k : lines) {
        if (k.speaker != speaker || k.recording.isEmpty())
            continue;
        q << dialogiFolder + u'\\' + k.recording;
        for (int i = 0, n = SilencesAfterLine(k.text); i < n; ++i)
            q << silencePath;
    }
    return q;
}

LinePart LinePartAt(int x, int dy)
{
    // From x = 126 on, a hit is text whatever `dy` is; an icon needs `dy` within 0..24, and the
    // spaces between icons, such as x = 24..32, hit nothing.
    if (x >= 126)
        return LinePart::Text;
    if (dy < 0 || dy > 24)
        return LinePart::None;
    if (x >= 8 && x <= 23)
        return LinePart::Microphone;
    if (x >= 33 && x <= 52)
        return LinePart::OwnRecording;
    if (x >= 62 && x <= 81)
        return LinePart::ArchivedRecording;
    if (x >= 91 && x <= 116)
        return LinePart::Speaker;
    return LinePart::None;
}

void PresentationRecordings::Reset(int lineCount)
{
    m_own = QList<bool>(lineCount, false);
    m_archived = QList<bool>(lineCount, false);
    m_recording = -1;
}

void PresentationRecordings::setArchived(int line, bool present)
{
    // Out-of-range lines are ignored.
    if (line >= 0 && line < m_archived.size())
        m_archived[line] = present;
}

void PresentationRecordings::setOwn(int line, bool present)
{
    if (line >= 0 && line < m_own.size())
        m_own[line] = present;
}

int PresentationRecordings::Start(int line)
{
    const int before = m_recording;
    // An invalid line stops recording instead of starting it.
    m_recording = line >= 0 && line < m_own.size() ? line : -1;
    // Returns the line that must stop, or -1 when none was recording or the same line is started
    // again. For example, recording 2 and then Start(5) returns 2; a second Start(5) returns -1.
    return before == m_recording ? -1 : before;
}

int PresentationRecordings::Stop()
{
    const int before = m_recording;
    m_recording = -1;
    return before;
}

QString DialoguePrintBody(const QList<TKwestia>& lines)
{
    QString html = QStringLiteral("<table>");
    for (const TKwestia& k : lines) {
        // Each line gives a row with the speaker's letter and the text, then a row with the
        // translation in italics.
        html += QStringLiteral("<tr><tr><td style=\"vertical-align: top;\"><b>") + SpeakerLetter(k.speaker)
            + QStringLiteral(":</b>&nbsp;&nbsp;</td><td class=\"kwestia\">") + ToHtmlText(k.text)
            + QStringLiteral("</td></tr><tr><td style=\"vertical-align: top;\">&nbsp;</td><td><i>")
            + ToHtmlText(k.translation) + QStringLiteral("</i></td></tr></tr>");
    }
    return html + QStringLiteral("</table>");
}
