#pragma once

#include "GrammarTable.h"
#include "TfrmCwiczenie.h"

#include <QImage>

#include <memory>

class HoldToRecord;
class QLineEdit;

// The grammar table window (kind 32): a table on the notebook page with
// fixed cells and cells the learner types into through an edit box laid
// over them; after the check each row offers its recording, the microphone
// (press and hold) and the learner's own recording. Everything but the
// pixels and the devices is GrammarTableRun's.
class TfrmTabelkaGr final : public TfrmCwiczenie {
    Q_OBJECT
public:
    explicit TfrmTabelkaGr(ExerciseServices& services, QWidget* parent = nullptr);
    ~TfrmTabelkaGr() override;

    QLineEdit* edit = nullptr;

    const GrammarTableRun& run() const { return m_run; }
    CellPos currentCell() const { return m_current; }
    // A cell's and a row icon's rectangle in Obszar's coordinates.
    QRect cellRect(const CellPos& p) const { return m_run.cellRect(p); }
    QRect iconRect(int row, GrammarTableRun::Icon icon) const { return m_run.iconRect(row, icon, m_iconSizes); }
    // The temporary learner recording of a row (shuffled index).
    QString recordingPath(int row) const;
    const HoldToRecord& hold() const { return *m_hold; }

protected:
    void ResetModel() override;
    void LoadModel(const ExerciseDocument& doc) override;
    void ReleaseModel() override;
    void StartRunModel() override;
    QString NoScoreNotice() const override;
    void BeforeCheckButton() override;
    int ComputeScore() override;
    void ShowCorrections() override;
    int PaintArea(QPainter& p) override;
    void FitScrollBar(int) override {}
    QString PrintBody() const override { return {}; }
    bool KindKey(int key, const QString& text) override;
    void AreaMousePress(QMouseEvent* e) override;
    void AreaMouseMove(QMouseEvent* e) override;
    void AreaMouseRelease(QMouseEvent* e) override;

private:
    void openCell(const CellPos& p);
    void commit();
    void hideEdit();
    void paintTable(QPainter& p);

    GrammarTableContent m_content;
    GrammarTableRun m_run;
    CellPos m_current;
    int m_recordRow = -1;
    std::unique_ptr<HoldToRecord> m_hold;
    GrammarTableRun::IconSizes m_iconSizes;
    QImage m_ok, m_wrong, m_info, m_mic, m_micStop, m_figure, m_note;
};
