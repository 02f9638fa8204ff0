#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class ITimer;
class QLabel;
class TAALabel;
class TLumCheckBox;
class TLumDialogWindow;
class TLumResButton;
class TWaveImage;
class TfrmMediaR;
struct ShellContext;

// The speech analyzer: a small modal window that draws the model recording
// (top) and the learner's recording (bottom) as amplitude pictures. Each can
// be played through the shared player while a marker runs across its picture;
// the record button records the learner into "analiz_tmp.wav" of the user's
// temporary recordings folder and draws it once the recorder has closed the
// file; the check box adds the averaged curves. Closing stops playing and
// recording and deletes the learner's file. Timers run on the player's clock.
class TfrmAnalizator final : public QDialog {
    Q_OBJECT
public:
    static constexpr int StartScanMs = 300;
    static constexpr int PositionMs = 100;

    TfrmAnalizator(ShellContext& ctx, TfrmMediaR& player, QWidget* parent = nullptr);
    ~TfrmAnalizator() override;

    // Remembers the model and switches StartScan on: the model is drawn
    // 300 ms later, once the window shows.
    void SetModel(const QString& modelPath);

    const QString& modelPath() const { return m_modelPath; }
    const QString& learnerPath() const { return m_learnerPath; }
    // The file the learner records into.
    QString LearnerFile() const;
    bool recording() const;
    bool positionTimerRunning() const;

    // Components, by their form names.
    TLumDialogWindow* DialogWindow;
    TLumResButton* btnClose;
    TAALabel* lblNag1;
    TWaveImage* Analizator1;
    TLumResButton* btnMedia1;
    TAALabel* lblNag2;
    TLumCheckBox* chSrednia;
    TWaveImage* Analizator2;
    TLumResButton* btnMedia2;
    TLumResButton* btnRecord;
    QWidget* Wsk;

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void startScan();
    void play(int tag);
    void positionTick();
    void record();

    ShellContext& m_ctx;
    TfrmMediaR& m_player;
    std::unique_ptr<ITimer> m_startScan;
    std::unique_ptr<ITimer> m_positionTimer;
    QString m_modelPath;
    QString m_learnerPath;
    bool m_closed = false;
};

// Opens the analyzer on a model recording (a full path) and runs it modally;
// the window is gone when this returns. `run` shows it (exec() when empty;
// tests drive the window and close it).
void ShowAnalyzer(ShellContext& ctx, TfrmMediaR& player, const QString& modelPath, QWidget* parent = nullptr,
                  const std::function<void(QDialog&)>& run = {});
