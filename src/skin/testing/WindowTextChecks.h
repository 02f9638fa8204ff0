#pragma once

#include "TextContrast.h" // ContrastRatio

#include <QColor>
#include <QString>
#include <QVector>

#include <ostream>

class QWidget;

// Checks of what a window's skinned controls write, made from one render of
// the window with the paint log on: captions that do not fit their control,
// and texts too faint on the picture behind them.

struct TextProblem {
    QString window;    // the window's object name
    QString component; // the control's object name (its class when unnamed)
    QString text;
    QString detail;    // what is wrong, with the figures
};

// Every text a skinned control draws must lie within its place and within the
// window, across: a caption wider than a fixed-size label or title-bar button,
// or than the face of a button between the face's side pieces (they carry its
// border), or one that runs past the window's edge, is reported. A
// word-wrapped label must hold all its lines. Hidden controls are not drawn
// and not checked.
QVector<TextProblem> ClippedCaptions(QWidget* window);

// Texts drawn straight onto the window's pictures (labels: instructions,
// headings, column headings; the statistics notebook; check-box captions):
// each is compared with the window rendered without any text. A text is
// reported when fewer than 95 % of the pixels behind it reach `minimum`
// against its colour.
QVector<TextProblem> FaintTexts(QWidget* window, double minimum = 4.5);

// One line per problem: "window / component / "text": detail".
QString Describe(const QVector<TextProblem>& problems);
void PrintTo(const TextProblem& p, std::ostream* os);
