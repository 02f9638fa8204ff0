#pragma once

#include "ExerciseEnvelope.h"

#include <QString>

// A translation of a sentence: <tlumaczenie id="language">text</tlumaczenie>,
// the same shape as an instruction, so the same list type and look-up serve.
using TXMLTlumaczenieType = TXMLPolecenieType;
using TXMLTlumaczenieTypeList = TXMLPolecenieTypeList;

// The first translation in `language`, empty when there is none (255 too).
inline QString TranslationInLanguage(const TXMLTlumaczenieTypeList& list, int language)
{
    return InstructionInLanguage(list, language);
}

// What a sentence window shows in place of a sentence when its file has none.
inline QString NoSentencesNotice()
{
    return QStringLiteral("To ćwiczenie nie zawiera żadnych zdań.");
}
