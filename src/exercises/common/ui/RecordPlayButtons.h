#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class HoldToRecord;
class TfrmMediaR;
class TfrmNawigacja;
class TLumResButton;
class QWidget;
struct ShellContext;

// A record button and its play-back button, for a kind that lets the learner
// record a sentence or a phrase (the sentence puzzle, grammar gap typing):
// the record button records while it is held (after the 750 ms arming; a
// shorter press shows the "hold the button" notice and keeps an existing
// recording), showing the microphone glyph IMG_Mikrofon2 meanwhile; the
// play-back button appears once a recording exists and plays it without
// waiting. The recording is the temporary learner recording of `name`.
//
// A kind whose record controls are not buttons (a grammar table's row icons)
// uses HoldToRecord directly, with its own path.
class RecordPlayButtons final : public QObject {
    Q_OBJECT
public:
    struct Captions {
        int idle = 101;      // interface text of the record button; 0: none
        int recording = 102; // while recording; 0: keep the idle caption
        int play = 4;        // the play-back button; 0: none
    };

    RecordPlayButtons(QWidget* window, ShellContext& ctx, TfrmMediaR& player, TfrmNawigacja& nav, QString name,
                      Captions captions);
    RecordPlayButtons(QWidget* window, ShellContext& ctx, TfrmMediaR& player, TfrmNawigacja& nav, QString name);
    ~RecordPlayButtons() override;

    TLumResButton* btnRec = nullptr;
    TLumResButton* btnPlayRecorded = nullptr;

    void setGeometry(const QRect& record, const QRect& play);
    // The recording's full path (the learner's temporary folder).
    QString path() const;
    bool recording() const;
    bool hasRecording() const;
    // Shows the play-back button exactly when a recording exists.
    void refresh();
    // Plays the recording without waiting (the play-back button).
    void playBack();
    // Closing or restarting: an open recording is stopped and saved, the
    // arming cancelled.
    void stop();
    // Removes the recording (a new sentence) and hides the play-back button.
    void discard();

    HoldToRecord& hold() { return *m_hold; }

private:
    void showRecording(bool on);

    ShellContext& m_ctx;
    TfrmNawigacja& m_nav;
    TfrmMediaR& m_player;
    QString m_name;
    Captions m_captions;
    std::unique_ptr<HoldToRecord> m_hold;
    bool m_closing = false;
};
