#pragma once

#include <QString>

// Texts every exercise kind builds the same way.

// Polish letters (ą ć ę ł ń ś ź ż and capitals, ó stays) as decimal character
// references, for the printed page; nothing else is changed.
QString ToHtmlText(const QString& text);

// The printed page: head with the style sheet, the title as a heading, the
// kind's body, a footer naming the publisher and the product.
QString PrintPage(const QString& title, const QString& body);

// round(part / whole x 100) with halves to even; `whole` must be positive.
int PercentHalfEven(int part, int whole);

// The result line: "%s %d / %d" with the label (interface text 155).
QString ResultLine(const QString& label, int done, int total);

// A file name taken from course data (a recording, a picture) as the name of
// a file in the kind's own folder: kept when plain; one holding a path
// separator, a drive colon or "..", or an empty one, gives the empty text,
// since learner files are saved, moved and deleted under such names.
QString PlainFileName(const QString& name);

// The same with its extension (from the last ".") replaced by `ext`
// (".mp3"), or `ext` appended when it has none.
QString PlainFileNameWithExt(const QString& name, const QString& ext);
