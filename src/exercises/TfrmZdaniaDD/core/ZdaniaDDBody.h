#pragma once

#include "ExerciseEnvelope.h"
#include "Failure.h"

#include <QList>
#include <QString>
#include <QStringList>

// The body of a sentence drag-and-drop file: repeated <polecenie id>, <html>
// and <zdania> with one <zdanie id> per sentence, each holding one gap
// written as its answer in angle brackets ("He <is> here.").

class TXMLZdaniaDDZdanieType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    int id() const { return attrInt("id"); }
};
using TXMLZdaniaDDZdanieTypeList = TXMLList<TXMLZdaniaDDZdanieType>;

class TXMLZdaniaDDZdaniaType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    TXMLZdaniaDDZdanieTypeList zdanie() const { return {node(), "zdanie"}; }
};

class TXMLZdaniaDDBodyType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    TXMLPolecenieTypeList polecenie() const { return {node(), "polecenie"}; }
    QString html() const { return childText("html"); }
    TXMLZdaniaDDZdaniaType zdania() const { return TXMLZdaniaDDZdaniaType(child("zdania")); }
};

struct ZdaniaDDContent {
    QString instruction; // "~" already turned into a line break
    QString translation;
    QString html;
    QString media; // config/multimedia, under Media\Teksty
    QStringList sentences;
};

// An instruction with "~": the text before the first "~", a line break, and
// the text up to the next "~"; anything after a second "~" is dropped.
QString InstructionLines(const QString& text);

// One piece of a sentence: a word, or the gap (its answer without the brackets).
struct DDToken {
    QString text;
    bool gap = false;
};
// Words up to the next space; a word starting with "<" runs to the first ">"
// (a gap with spaces stays one piece). Only the first gap is a gap; empty
// words are dropped.
QList<DDToken> SentenceTokens(const QString& sentence);
// The answer between the first "<" and the first ">" after it; nullopt-like
// empty with `hasGap` false when the sentence has no gap.
QString GapAnswer(const QString& sentence, bool* hasGap = nullptr);

ZdaniaDDContent ReadZdaniaDD(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage);
// Opens and reads a file the way the window does (missing file: code 5).
Expected<ZdaniaDDContent> LoadZdaniaDDFile(const QString& path, int instructionLanguage, int translationLanguage);
