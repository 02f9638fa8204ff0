#pragma once

#include "ChoiceText.h"
#include "ChoiceTextLayout.h"
#include "TfrmCwiczenie.h"

#include <QImage>

class ChoiceListBox;

// The multiple-choice-in-text window (form "frmMCTekst"): a text whose gaps
// are empty boxes; a click on a box opens the list of its options and the
// chosen one is written into the text. One check marks every gap and shows
// the percentage; nothing is recorded in the results store. One window is
// made and reused for every opening (ReusedOpenerFor); closing it returns to
// the table of contents. The window shows a ChoiceTextRun and its layout.
class TfrmMCTekst final : public TfrmCwiczenie {
    Q_OBJECT
public:
    explicit TfrmMCTekst(ExerciseServices& services, QWidget* parent = nullptr);
    ~TfrmMCTekst() override;

    const ChoiceTextRun& run() const { return m_run; }
    const ChoiceTextLayout& layout() const { return m_layout; }
    int activeGap() const { return m_active; }
    // Gap g's rectangle on Obszar as now scrolled (null: none).
    QRect gapRectOnArea(int g) const;
    // The option list (Combo) and its rows, for tests.
    QWidget* optionList() const;
    QRect optionRow(int option) const;

    TLumResButton* btn_Spr = nullptr;
    TLumResButton* btn_Close = nullptr;

protected:
    void ResetModel() override;
    void LoadModel(const ExerciseDocument& doc) override;
    void ReleaseModel() override;
    void StartRunModel() override;
    int ComputeScore() override { return 0; }
    int PaintArea(QPainter& p) override;
    QString PrintBody() const override { return {}; }
    void AreaMousePress(QMouseEvent* e) override;
    void AreaMouseMove(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void relayout();
    void closeList();
    void choose(const QString& option);
    void pressCheck();
    QSize pictureSize(const QString& path);
    const QImage& picture(const QString& path);

    ChoiceTextRun m_run;
    ChoiceText m_text;
    ChoiceTextLayout m_layout;
    int m_active = -1;
    ChoiceListBox* m_list = nullptr;
    QHash<QString, QImage> m_pictures;
    QImage m_ok, m_wrong;
};
