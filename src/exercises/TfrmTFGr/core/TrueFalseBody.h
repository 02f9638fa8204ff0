#pragma once

#include "ExerciseEnvelope.h"
#include "Failure.h"

#include <QList>
#include <QString>

#include <functional>

// The body of a true/false file: <html>, <kolumna id="n"> headings (the first
// heads the "true" column, the second the "false" one), <polecenie id="language">,
// and <zdanie odp="0|1" sampel=".."> with <tresc> and <tlumaczenie id="..">.

namespace tfgr {
// <kolumna id>: a column of the sheet (the grammar table has a <kolumna> of
// its own shape, hence the namespace).
class TXMLKolumnaType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    int id() const { return attrInt("id"); }
};
using TXMLKolumnaTypeList = TXMLList<TXMLKolumnaType>;
} // namespace tfgr

class TXMLTFZdanieType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    int id() const { return attrInt("id"); }   // not read by the window
    int odp() const { return attrInt("odp"); } // not 0: true
    QString sampel() const { return attrText("sampel"); }
    QString tresc() const { return childText("tresc"); }
    TXMLTlumaczenieTypeList tlumaczenie() const { return {node(), "tlumaczenie"}; }
};
using TXMLTFZdanieTypeList = TXMLList<TXMLTFZdanieType>;

class TXMLTFGrBodyType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    QString html() const { return childText("html"); }
    tfgr::TXMLKolumnaTypeList kolumna() const { return {node(), "kolumna"}; }
    TXMLPolecenieTypeList polecenie() const { return {node(), "polecenie"}; }
    TXMLTFZdanieTypeList zdanie() const { return {node(), "zdanie"}; }
};

// One sentence as the file gives it.
struct TrueFalseSentence {
    QString text;
    bool answer = false; // true: the first column
};

struct TrueFalseContent {
    QString media;       // config/multimedia, ".wav" played as ".mp3"
    QString html;        // handbook page
    QString instruction; // in the instruction language
    QString translation; // in the translation language
    QString trueHeading, falseHeading;
    QList<TrueFalseSentence> sentences; // file order; an empty text is still a sentence
};

// Copies the body out of a loaded document; throws XmlBindingError (call it in
// the guarded load block).
TrueFalseContent ReadTrueFalseContent(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage);

// Opens and reads a true/false file with the window's messages (missing-file
// code 6, the load message).
Expected<TrueFalseContent> LoadTrueFalseFile(const QString& path, int instructionLanguage, int translationLanguage);

// The folder the listen button takes the recording from, tested and played
// alike: "\\Teksty" when it holds the file, else "\\Zdania" when that holds
// it, else empty (no button). `exists` gets "\\Teksty\\name" or "\\Zdania\\name".
QString TrueFalseMediaFolder(const QString& media, const std::function<bool(const QString&)>& exists);

// What an author would want to hear about: sentences with an empty text
// (each still an item the learner must answer) and missing headings.
QStringList TrueFalseWarnings(const TrueFalseContent& content);
