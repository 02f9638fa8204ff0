#pragma once

#include "ExerciseEnvelope.h"
#include "Failure.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// The body of a grammar gap typing file: <html>, <polecenie id="language">,
// and <zdanie sampel=".."> with <wskazowka>, <tresc>, <pomocnicze>,
// <tlumaczenie id="language"> and <inne>. config/param1 chooses the variant.

class TXMLGrTlumaczenieType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    int id() const { return attrInt("id"); }
};
using TXMLGrTlumaczenieTypeList = TXMLList<TXMLGrTlumaczenieType>;

class TXMLGrZdanieType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    int id() const { return attrInt("id"); } // not read by the window
    QString sampel() const { return attrText("sampel"); }
    QString wskazowka() const { return childText("wskazowka"); }
    QString tresc() const { return childText("tresc"); }
    QString pomocnicze() const { return childText("pomocnicze"); }
    TXMLGrTlumaczenieTypeList tlumaczenie() const { return {node(), "tlumaczenie"}; }
    QString inne() const { return childText("inne"); }
};
using TXMLGrZdanieTypeList = TXMLList<TXMLGrZdanieType>;

class TXMLWpisywanieGrBodyType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    QString html() const { return childText("html"); }
    TXMLPolecenieTypeList polecenie() const { return {node(), "polecenie"}; }
    TXMLGrZdanieTypeList zdanie() const { return {node(), "zdanie"}; }
};

// One sentence of the file.
struct TZdanie {
    QString hint;         // wskazowka, appended to the instruction
    QString sentence;     // tresc
    QString given;        // pomocnicze (sentence variant)
    QString translation;  // in the translation language; empty: none
    QString alternatives; // inne
    QString recording;    // sampel, under Media\Zdania
};

struct GrammarGapContent {
    bool sentenceVariant = false; // param1 not 0
    QString html;
    QString instruction;
    QString translation;
    QList<TZdanie> sentences;
};

GrammarGapContent ReadGrammarGapContent(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage);
Expected<GrammarGapContent> LoadGrammarGapFile(const QString& path, int instructionLanguage, int translationLanguage);

// One word or gap of the sentence being asked (gap variant).
struct TSlowo {
    QString text;         // as displayed: the word, "<BR>"
    bool isGap = false;
    QString answer;       // gaps: the text inside the brackets
    QString alternatives; // gaps: their "|"-field of inne, "/"-separated
    QString input;        // what the learner typed, trimmed
    bool right = false;   // set by the check
    QRect rect;           // where it was laid out; the window keeps it
};

// The words of a sentence: blank-separated words; a word beginning with "<"
// (not "<BR>") is a gap up to the next ">", blanks included; gap g takes
// field g of `inne` split at "|". A "<" with no ">" after it is plain text.
QList<TSlowo> BuildWords(const QString& sentence, const QString& inne);

// Author mistakes in a sentence of the gap variant: an unclosed "<"; blanks
// at an answer's ends or doubled inside it (the learner's text has them
// collapsed, so such a key can never be typed).
QStringList GrammarGapWarnings(const GrammarGapContent& content);
