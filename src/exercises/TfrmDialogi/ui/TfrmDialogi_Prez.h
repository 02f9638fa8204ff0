#pragma once

#include "DialoguePresentation.h"
#include "TfrmDialogi.h"

#include <QList>
#include <QRect>

#include <memory>

class ITimer;

// The dialogue presentation (kind 11): the learner reads the dialogue, hears
// it whole, line by line or one speaker at a time, records each line while
// holding its microphone, and plays back their own and archived takes.
// Closing archives the takes as the learner's settings say.
class TfrmDialogi_Prez final : public TfrmDialogi {
    Q_OBJECT
public:
    explicit TfrmDialogi_Prez(ExerciseServices& services, QWidget* parent = nullptr);
    ~TfrmDialogi_Prez() override;

    // Each line's rectangle in the area as last painted (for tests).
    const QList<QRect>& lineRects() const { return m_lineRects; }
    const PresentationRecordings& recordings() const { return m_rec; }
    bool playingAll() const { return m_playing; }
    // The learner's take of `line`, temporary or archived.
    QString takePath(int line, bool archived) const;

protected:
    void ResetModel() override;
    void LoadModel(const ExerciseDocument& doc) override;
    void StartRunModel() override;
    int ComputeScore() override { return 0; }
    int PaintArea(QPainter& p) override;
    QString PrintBody() const override;
    void AreaMousePress(QMouseEvent* e) override;
    void AreaMouseMove(QMouseEvent* e) override;
    void AreaMouseRelease(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    int lineAt(const QPoint& p) const;
    void microphone(int line);
    void stopRecording();
    void playSpeaker(int speaker);
    void mediaButton();
    void startQueue(const QStringList& files);
    void stopQueue();
    void setPlaying(bool playing);
    void checkQueue();

    PresentationRecordings m_rec;
    QList<QRect> m_lineRects;
    int m_hoverLine = -1;
    bool m_playing = false;
    std::unique_ptr<ITimer> m_queueWatch;
};
