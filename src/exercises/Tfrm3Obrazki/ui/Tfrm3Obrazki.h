#pragma once

#include "TfrmCwiczenie.h"
#include "ThreePictures.h"

#include <array>

class PictureBox;
class TAALabel;
class TLum3ObrazkiFrame;

// Three pictures (kind 8): rounds of a recording and three pictures in
// frames; a click (or 1, 2, 3) answers at once, the sentence and its
// translation appear, btnSpr goes on to the next round. The running score
// is in the statistics notebook; the result panel shows at the end. Nothing
// is recorded in the results.
class Tfrm3Obrazki final : public TfrmCwiczenie {
    Q_OBJECT
public:
    explicit Tfrm3Obrazki(ExerciseServices& services, QWidget* parent = nullptr);

    const ThreePicturesRun& run() const { return m_run; }
    const ThreePicturesContent& content() const { return m_content; }
    void JudgeFrame(int frame);
    void NextButton();

    std::array<PictureBox*, 3> B{};
    std::array<TLum3ObrazkiFrame*, 3> R{};
    TAALabel* ZD1 = nullptr;
    TAALabel* ZD2 = nullptr;

protected:
    void ResetModel() override;
    void LoadModel(const ExerciseDocument& doc) override;
    void ReleaseModel() override { m_content = {}; }
    void StartRunModel() override;
    int ComputeScore() override { return m_run.score(); }
    int PaintArea(QPainter&) override { return 0; }
    QString PrintBody() const override { return {}; }
    bool KindKey(int key, const QString& text) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    void showRound();
    void playRecording();

    ThreePicturesContent m_content;
    ThreePicturesRun m_run;
};
