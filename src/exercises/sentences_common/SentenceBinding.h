#pragma once

#include "ExerciseEnvelope.h"

#include <QString>

// What a sentence window shows in place of a sentence when its file has none.
inline QString NoSentencesNotice()
{
    return QStringLiteral("To ćwiczenie nie zawiera żadnych zdań.");
}
