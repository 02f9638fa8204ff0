#pragma once

#include "ExerciseEnvelope.h"
#include "Failure.h"
#include "SentenceBinding.h"

#include <QList>
#include <QString>

// The body of a sentence-puzzle file: repeated <polecenie id>, <html> and the
// sentences <zdanie id sampel> with <tresc>, <pomocnicze>, <kosz> and
// repeated <tlumaczenie id>. config/param1: bit 0 the bin, bit 1 the
// auxiliary words.

class TXMLUkladankaZdanieType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    int id() const { return attrInt("id"); }
    QString sampel() const { return attrText("sampel"); }
    QString tresc() const { return childText("tresc"); }
    QString pomocnicze() const { return childText("pomocnicze"); }
    QString kosz() const { return childText("kosz"); }
    TXMLTlumaczenieTypeList tlumaczenie() const { return {node(), "tlumaczenie"}; }
};
using TXMLUkladankaZdanieTypeList = TXMLList<TXMLUkladankaZdanieType>;

class TXMLUkladankaBodyType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    TXMLPolecenieTypeList polecenie() const { return {node(), "polecenie"}; }
    QString html() const { return childText("html"); }
    TXMLUkladankaZdanieTypeList zdanie() const { return {node(), "zdanie"}; }
};

// One sentence, its translation already chosen for the learner's language.
namespace ukladanka {
// The puzzle's own sentence record (other kinds keep a TZdanie of their own).
struct TZdanie {
    QString tresc;
    QString pomocnicze;
    QString tlumaczenie;
    QString kosz;
    QString sampel; // under Media\Zdania
};
} // namespace ukladanka

struct UkladankaContent {
    QString instruction;
    QString translation; // the instruction's hint
    QString html;
    bool usesBin = false;        // param1 bit 0
    bool showsAuxiliary = false; // param1 bit 1
    QList<ukladanka::TZdanie> sentences;
};

// Reads the body; throws XmlBindingError (call it inside the guarded block).
UkladankaContent ReadUkladanka(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage);

// Opens and reads a file the way the window does (missing file: code 3).
Expected<UkladankaContent> LoadUkladankaFile(const QString& path, int instructionLanguage, int translationLanguage);
