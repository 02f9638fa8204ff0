#pragma once

#include "TfrmCwiczenie.h"
#include "TileLine.h"
#include "UkladankaRun.h"

class RecordPlayButtons;
class TAALabel;
class TLumResButton;

// The sentence puzzle: one sentence at a time as shuffled word tiles in a
// line on the notebook page; the learner drags them into order (distractors
// into the bin, when the file has one), checks, hears the sentence and sees
// its translation; each sentence once, then the result. The learner records
// his own voice with the hold-to-record button.
class TfrmUkladanka final : public TfrmCwiczenie {
    Q_OBJECT
public:
    explicit TfrmUkladanka(ExerciseServices& services, QWidget* parent = nullptr);
    ~TfrmUkladanka() override;

    const UkladankaRun& run() const { return m_run; }
    // Where tile i of the line and word i of the bin were last drawn (their
    // own area's coordinates).
    QRect tileRect(int i) const;
    QRect binWordRect(int i) const;

    ExercisePaintBox* ObszarPomocnicze = nullptr;
    ExercisePaintBox* ObszarKosz = nullptr;
    TAALabel* lblTlumaczenie = nullptr;
    TAALabel* lblKosz = nullptr;
    TLumResButton* btnJeszczeRaz = nullptr;
    RecordPlayButtons* recording = nullptr;

protected:
    void ResetModel() override;
    void LoadModel(const ExerciseDocument& doc) override;
    void ReleaseModel() override;
    void StartRunModel() override;
    int ComputeScore() override;
    ItemCheck CheckItem() override;
    int PaintArea(QPainter& p) override;
    QString PrintBody() const override;
    bool KindKey(int key, const QString& text) override;
    void AreaMousePress(QMouseEvent* e) override;
    void AreaMouseMove(QMouseEvent* e) override;
    void AreaMouseRelease(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QList<QRect> lineRects() const;
    QList<QRect> binRects() const;
    static QFont binFont();
    void showSentence();
    void showPanel();
    void paintBin(QPainter& p);
    void paintAuxiliary(QPainter& p);
    void binPress(QMouseEvent* e);
    void binRelease(QMouseEvent* e);
    void repaintAll();

    UkladankaRun m_run;
    LineDrag m_drag;
    int m_binDrag = -1;
    int m_hover = -1;
};
