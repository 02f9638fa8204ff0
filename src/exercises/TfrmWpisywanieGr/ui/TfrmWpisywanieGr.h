#pragma once

#include "GrammarGapRun.h"
#include "TfrmCwiczenie.h"

#include <QImage>

class QLabel;
class QLineEdit;
class RecordPlayButtons;

// The grammar gap typing window (form "frmWpisywanieGr"): one sentence at a
// time, in random order; the learner fills its gaps (gap variant) or types it
// whole from the given words (sentence variant), checks it, hears its
// recording and may read its translation, then goes on. Wrong sentences come
// back until each was right once; then the result is shown and stored. The
// window shows a GrammarGapRun; the rounds and the checking live in the core.
class TfrmWpisywanieGr final : public TfrmCwiczenie {
    Q_OBJECT
public:
    explicit TfrmWpisywanieGr(ExerciseServices& services, QWidget* parent = nullptr);
    ~TfrmWpisywanieGr() override;

    const GrammarGapRun& run() const { return m_run; }
    int activeGap() const { return m_active; }
    // Gap g's layout rectangle on Obszar (null: none).
    QRect gapRect(int g) const;

    ExercisePaintBox* ObszarPomocnicze = nullptr;
    QLineEdit* Edit = nullptr;
    TLumResButton* btnTlumaczenie = nullptr;
    QLabel* lblTlumaczenie = nullptr;
    TLumResButton* btnRec = nullptr;
    TLumResButton* btnPlayRecorded = nullptr;

protected:
    void ResetModel() override;
    void LoadModel(const ExerciseDocument& doc) override;
    void ReleaseModel() override;
    void StartRunModel() override;
    int ComputeScore() override { return m_run.overall(); }
    QString NoScoreNotice() const override;
    ItemCheck CheckItem() override;
    int PaintArea(QPainter& p) override;
    QString PrintBody() const override { return {}; }
    bool KindKey(int key, const QString& text) override;
    void AreaMousePress(QMouseEvent* e) override;
    void AreaMouseMove(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void showSentence();
    void editGap(int g);
    void commitEdit();
    void showCounts();
    void paintGiven(QPainter& p);
    int layoutGapSentence(QPainter* p);
    int paintWords(QPainter& p, const QString& text, QPoint at, int width, TPozycjeSlowek* into);

    GrammarGapContent m_content;
    GrammarGapRun m_run;
    int m_active = -1;
    int m_hovered = -1;
    QList<QRect> m_wordRects;   // per word of the sentence: its layout rectangle
    QList<QRect> m_resultRects; // per word: its rectangle after the check (gaps)
    std::unique_ptr<RecordPlayButtons> m_record;
    QImage m_ok, m_wrong;
};
