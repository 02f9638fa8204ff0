#pragma once

#include "TypedAnswer.h"

#include <QString>

// Dictation: the typed sentence compared with the recorded one.

// The contraction table, row by row in its order: each row's short forms
// ("I'm", "he's", "He is" ...) become its long form ("I am", "he is"). Every
// row is one left-to-right pass over the text: at each place the row's short
// forms are tried in order, and a replaced piece is never looked at again by
// the same row, so no text can make the expansion loop. Without `letterCase`
// the text is already upper-cased and the table is too; a short form that is
// then equal to its long form is skipped. Matching is by plain substring, as
// the table is meant ("she's" holds "he's").
QString ExpandContractions(const QString& text, bool letterCase);

// The learner's settings for dictation: punctuation (when it does not count)
// turns into blanks, blank runs are collapsed only then, no "/" alternatives,
// and the contraction table expands both sides.
TypedAnswerRules DictationRules(bool letterCase, bool punctuationRules);

// Whether `typed` is the sentence `expected` under the learner's settings.
bool SameDictation(const QString& expected, const QString& typed, bool letterCase, bool punctuationRules);
