#pragma once

#include "TfrmCwiczenie.h"
#include "TrueFalseLayout.h"
#include "TrueFalseRun.h"

#include <QImage>

// The true/false window (form "frmTFGr"): a sheet of sentences, each with a
// mark under the "true" and one under the "false" heading. The learner clicks
// one mark per sentence, checks, and may show the right answers. The window
// shows a TrueFalseRun and its layout.
class TfrmTFGr final : public TfrmCwiczenie {
    Q_OBJECT
public:
    explicit TfrmTFGr(ExerciseServices& services, QWidget* parent = nullptr);

    const TrueFalseRun& run() const { return m_run; }
    const TrueFalseContent& content() const { return m_content; }
    const TrueFalseLayout& layout() const { return m_layout; }
    // The folder the listen button plays from ("\\Teksty", "\\Zdania"; empty: hidden).
    const QString& mediaFolder() const { return m_mediaFolder; }
    // Where item i's true or false mark is on the sheet.
    QRect markRect(int item, bool value) const;

protected:
    void ResetModel() override;
    void LoadModel(const ExerciseDocument& doc) override;
    void ReleaseModel() override;
    void StartRunModel() override;
    int ComputeScore() override;
    QString NoScoreNotice() const override;
    void ShowCorrections() override;
    int PaintArea(QPainter& p) override;
    QString PrintBody() const override { return {}; }
    void AreaMousePress(QMouseEvent* e) override;
    void AreaMouseMove(QMouseEvent* e) override;

private:
    void relayout();
    QImage sheetPicture(const QString& suffix) const;

    TrueFalseContent m_content;
    TrueFalseRun m_run;
    TrueFalseLayout m_layout;
    QString m_mediaFolder;
    QImage m_top, m_bottom, m_ok, m_wrong;
};
