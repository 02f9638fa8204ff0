#pragma once

#include "DialogueBody.h"
#include "TfrmCwiczenie.h"

#include <QFont>

// What every dialogue window shares on the exercise frame: the dialogue read
// with the window's instruction set, the background chosen by the file's
// name, the text area (650 x 550, Verdana 11 in white, rows of 25 pixels,
// scrolled a row at a time), F1 on "h_konwers.html" and the one-time notice
// of the dialogue windows (Option8, interface text 91).
class TfrmDialogi : public TfrmCwiczenie {
    Q_OBJECT
public:
    static constexpr int RowHeight = 25;

    const DialogueContent& content() const { return m_content; }

protected:
    TfrmDialogi(ExerciseServices& services, const QString& windowClass, const QString& formName,
                DialogueInstruction typ, bool print, QWidget* parent, bool corrections = false);

    void LoadModel(const ExerciseDocument& doc) override;
    void ReleaseModel() override { m_content = {}; }
    QString PrintBody() const override { return {}; }

    // The area's font and the width of a blank in it.
    QFont textFont() const { return m_font; }
    int blankWidth() const;
    // CdDir + "Media\Dialogi": where the lines' recordings are.
    QString dialogiFolder() const;
    // The check button is not part of these windows until the kind shows it.
    void hideCheckButton();

    DialogueContent m_content;

private:
    DialogueInstruction m_typ;
    QFont m_font;
};

class TfrmNawigacja;

// The openers of the four dialogue windows (a new window per opening).
void RegisterDialogueWindows(TfrmNawigacja& nav, ExerciseServices& services);
