#pragma once

#include "TrueFalseRun.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

// Where everything of the sheet goes, from text widths alone, so the window
// only draws it. Coordinates are the sheet's (the exercise area's).
struct TrueFalseLayoutInput {
    int sheetWidth = 660;
    QSize mark{23, 23};   // Stan_0 / Stan_1
    QSize okIcon{24, 24}; // IMG_OK (IMG_Zle the same)
    QSize topPicture;     // invalid: none
    int lineHeight = 14;  // text height of "W" in the bold sheet font
    // Text width in the sheet font, bold or normal.
    std::function<int(const QString& text, bool bold)> textWidth;
};

struct TrueFalseLayout {
    struct Heading {
        QString text;
        QPoint at;
    };
    struct Mark {
        QPoint at;
        bool selected = false;
    };
    struct Word {
        QString text;
        QRect rect; // drawn at (left, top); the rectangle is the word-position list's
    };
    struct Icon {
        QPoint at;
        bool right = false; // IMG_OK, else IMG_Zle
    };
    int column = 0;           // c: the wider heading + 18
    Heading headings[2];
    QList<Mark> marks;        // two per item: first column, second column
    QList<QRect> answerRects; // per item: from the first mark to the end of the second
    QList<Icon> icons;        // after the check (not with the solution)
    QList<Word> words;
    QRect verticalRule;       // Pion, stretched
    QRect horizontalRule;     // Poziom, stretched (its height is the picture's)
    int topPictureY = -1;     // -1: none
    int bottomPictureY = 0;   // where the bottom picture (if any) goes
};

TrueFalseLayout LayoutTrueFalse(const TrueFalseRun& run, const QString& trueHeading, const QString& falseHeading,
                                const TrueFalseLayoutInput& in);

// The item whose first-column (true) or second-column (false) mark holds
// `point`; the first item found wins. -1 when none.
struct TrueFalseHit {
    int item = -1;
    bool value = false;
};
TrueFalseHit TrueFalseMarkAt(const TrueFalseLayout& layout, const QPoint& point, const QSize& mark);
