#pragma once

#include "DialogueBody.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the dialogue presentation does without its window: the queues it
// hands the shared player, the parts of a line the pointer can hit, the
// per-line recording state and the printed page.

// Silences after a line played from its speaker's icon: one, then one more
// per whole 70 characters of its text.
int SilencesAfterLine(const QString& text);

// The play queue of the whole dialogue: every line's recording in dialogue
// order (`dialogiFolder` + "\" + name; lines without a recording are left out).
QStringList WholeDialogueQueue(const QList<TKwestia>& lines, const QString& dialogiFolder);

// The play queue of one speaker: each of their lines in dialogue order,
// followed by SilencesAfterLine copies of `silencePath`.
QStringList SpeakerQueue(const QList<TKwestia>& lines, int speaker, const QString& dialogiFolder,
                         const QString& silencePath);

// The part of a presentation line at `x` (relative to the area) and `dy`
// (pixels below the line's top): the icons answer in their 24-pixel strip
// only, the text on any row of the line.
enum class LinePart { None, Microphone, OwnRecording, ArchivedRecording, Speaker, Text };
LinePart LinePartAt(int x, int dy);

// The recording state of the presentation's lines: at most one line records
// at a time; a line's own (temporary) and archived recordings are marked as
// the files on disk say.
class PresentationRecordings final {
public:
    void Reset(int lineCount);
    int recordingLine() const { return m_recording; }
    bool hasOwn(int line) const { return m_own.value(line); }
    bool hasArchived(int line) const { return m_archived.value(line); }
    void setArchived(int line, bool present);

    void setOwn(int line, bool present);
    // `line` starts recording; returns the line that was recording until now
    // (to be stopped and saved first), or -1.
    int Start(int line);
    // The recording ends; returns the line that was recording, or -1.
    int Stop();

private:
    QList<bool> m_own, m_archived;
    int m_recording = -1;
};

// The kind's part of the printed page: each line's speaker letter, text and
// translation in a table.
QString DialoguePrintBody(const QList<TKwestia>& lines);
