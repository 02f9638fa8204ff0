#pragma once

#include "ChoiceText.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

// Where the text of a multiple-choice-in-text run goes, from text widths
// alone; the window draws the pieces. Coordinates are the text's (the window
// subtracts its scroll offset).
struct ChoiceTextLayoutInput {
    int areaWidth = 398;
    int lineHeight = 22;  // L: text height of "XXX" + 8
    int boxHeight = 20;   // text height of "XXX" + 6
    int spaceWidth = 4;
    QSize mark{18, 18};   // ok / zle
    std::function<int(const QString& text, bool bold, bool italic)> textWidth;
    // A picture's size by its path; invalid when it cannot be loaded (skipped).
    std::function<QSize(const QString& path)> pictureSize;
};

struct ChoicePiece {
    enum Kind { Text, Box, Mark, Picture };
    Kind kind = Text;
    QRect rect;
    QString text;        // Text: the word; Picture: its path
    bool bold = false;
    bool italic = false;
    bool chosen = false; // Text: a choice or a right option (blue)
    bool right = false;  // Mark: ok, else zle
    int gap = -1;

    friend bool operator==(const ChoicePiece&, const ChoicePiece&) = default;
};

struct ChoiceTextLayout {
    QList<ChoicePiece> pieces;
    QList<QRect> gapRects; // per gap: where a click or the hint finds it; null: nowhere
    QList<std::pair<QString, QRect>> words;
    int lastLineTop = 0;   // T: the top of the last line
    int contentHeight = 0; // T + the line height
};

// - "<BR>" breaks the line; "<IMG>" breaks it and takes the next plain word
//   as a picture path, drawn at the pen, the pen then on the first line
//   below it; "<I>" / "<B>" and their ends switch the style (italics widen the
//   spacing by 4); "<AK>" indents 30 pixels;
// - a gap without a choice is an 80-pixel box; with one, the choice in blue;
//   after the check a right gap shows the ok mark and the choice, a wrong one
//   the wrong mark (its rectangle, for the hint) and the right option.
ChoiceTextLayout LayoutChoiceText(const ChoiceTextRun& run, const ChoiceTextLayoutInput& in);

// The gap whose rectangle holds `point` (text coordinates), -1 when none.
int ChoiceGapAt(const ChoiceTextLayout& layout, const QPoint& point);

// The hint over a gap after the check: `youChose` (interface text 1) and the
// choice in bold, or `nothingChosen` (interface text 2) in bold; empty before
// the check and over right gaps.
QString ChoiceHint(const ChoiceTextRun& run, int gap, const QString& youChose, const QString& nothingChosen);

// The option list: rows of 20 pixels, as wide as the widest option + 20
// (at least 80); the row under `y` (from the list's top), -1 outside.
struct ChoiceListGeometry {
    int width = 80;
    int height = 0;
};
ChoiceListGeometry ChoiceListSize(const QStringList& options, const std::function<int(const QString&)>& textWidth);
int ChoiceListRowAt(const QStringList& options, int y);
