#pragma once

#include "ExerciseEnvelope.h"
#include "Failure.h"
#include "SentenceBinding.h"

#include <QList>
#include <QString>

// The body of a sentence file: <polecenia> with one <typ id="mode bit"> per
// mode holding <polecenie id="language">, and the sentences <zdanie id
// sampel> with <tresc> and repeated <tlumaczenie id>.

// The modes of a sentence file, as bits of its container and in its <typ id>.
enum class SentenceMode { Arrange = 1, Dictation = 2, Translation = 4 };

class TXMLZdaniaTypType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    int id() const { return attrInt("id"); } // the mode bit
    TXMLPolecenieTypeList polecenie() const { return {node(), "polecenie"}; }
};
using TXMLZdaniaTypTypeList = TXMLList<TXMLZdaniaTypType>;

class TXMLZdaniaPoleceniaType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    TXMLZdaniaTypTypeList typ() const { return {node(), "typ"}; }
};

class TXMLZdaniaZdanieType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    int id() const { return attrInt("id"); }
    QString sampel() const { return attrText("sampel"); }
    QString tresc() const { return childText("tresc"); }
    TXMLTlumaczenieTypeList tlumaczenie() const { return {node(), "tlumaczenie"}; }
};
using TXMLZdaniaZdanieTypeList = TXMLList<TXMLZdaniaZdanieType>;

class TXMLZdaniaBodyType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    TXMLZdaniaPoleceniaType polecenia() const { return TXMLZdaniaPoleceniaType(child("polecenia")); }
    TXMLZdaniaZdanieTypeList zdanie() const { return {node(), "zdanie"}; }
};

struct ZdaniaSentence {
    QString tresc;
    QString tlumaczenie; // in the learner's translation language; empty: none
    QString sampel;      // under Media\Zdania, always with ".mp3"
};

struct ZdaniaContent {
    QString instruction; // of the window's mode, in the instruction language
    QString translation; // its hint
    QList<ZdaniaSentence> sentences;
};

// A recording name with its extension replaced by ".mp3" (added when it has none).
QString SentenceRecordingName(const QString& sampel);

// The window class of a mode ("TfrmZdania_Ukl", "TfrmZdania_Dyk", "TfrmZdania_Tlu").
QString SentenceWindowClass(SentenceMode mode);

// Reads the body for one mode; throws XmlBindingError (call it inside the guarded block).
ZdaniaContent ReadZdania(const ExerciseDocument& doc, SentenceMode mode, int instructionLanguage,
                         int translationLanguage);

// Opens and reads a sentence file the way the mode's window does (missing file: code 3).
Expected<ZdaniaContent> LoadZdaniaFile(const QString& path, SentenceMode mode, int instructionLanguage,
                                       int translationLanguage);
