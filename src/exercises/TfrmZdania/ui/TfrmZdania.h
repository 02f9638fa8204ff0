#pragma once

#include "TfrmCwiczenie.h"
#include "TileLine.h"
#include "ZdaniaRun.h"

class QLineEdit;
class TAALabel;
class TLumResButton;

// The sentence windows: a sentence file's recorded sentences, one at a time
// in random order, each answered once -- arranged from its words, typed from
// dictation, or judged known after seeing text and translation. After every
// answer the overall so far is pending (leaving records it); the end shows
// and records the result. One base, one small class per mode.
class TfrmZdania : public TfrmCwiczenie {
    Q_OBJECT
public:
    TfrmZdania(ExerciseServices& services, SentenceMode mode, QWidget* parent = nullptr);
    ~TfrmZdania() override;

    const ZdaniaRun& run() const { return m_run; }
    // Arranging: where word i of the line was last drawn (Obszar's coordinates).
    QRect wordRect(int i) const;

    TLumResButton* btnTlumaczenie = nullptr; // dictation and arranging
    TAALabel* lblTlumaczenie = nullptr;      // the translation card
    QLineEdit* Edit = nullptr;               // dictation
    TLumResButton* btn_Umiem = nullptr;      // translation
    TLumResButton* btn_NieUmiem = nullptr;   // translation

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

private:
    void prepareSentence();
    ItemCheck answered();
    void answerKnown(bool knew);
    void playSentence();
    QList<QRect> lineRects() const;
    void paintWords(QPainter& p, const QStringList& words, QPoint start, int gap);

    ZdaniaRun m_run;
    LineDrag m_drag;
    int m_hover = -1;
};

class TfrmZdania_Ukl final : public TfrmZdania {
    Q_OBJECT
public:
    explicit TfrmZdania_Ukl(ExerciseServices& services, QWidget* parent = nullptr)
        : TfrmZdania(services, SentenceMode::Arrange, parent)
    {
    }
};

class TfrmZdania_Dyk final : public TfrmZdania {
    Q_OBJECT
public:
    explicit TfrmZdania_Dyk(ExerciseServices& services, QWidget* parent = nullptr)
        : TfrmZdania(services, SentenceMode::Dictation, parent)
    {
    }
};

class TfrmZdania_Tlu final : public TfrmZdania {
    Q_OBJECT
public:
    explicit TfrmZdania_Tlu(ExerciseServices& services, QWidget* parent = nullptr)
        : TfrmZdania(services, SentenceMode::Translation, parent)
    {
    }
};
