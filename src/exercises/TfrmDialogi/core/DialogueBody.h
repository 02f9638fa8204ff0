#pragma once

#include "ExerciseEnvelope.h"
#include "ExerciseText.h"
#include "Failure.h"

#include <QList>
#include <QString>

// The body of a dialogue file, which the presentation, comprehension, reading
// and gap-filling windows all open: <tryb_znikania> (repeated: the hiding
// mode of comprehension, then the gap mode of gap filling), <polecenia> with
// one <typ id="mode bit"> per window holding <polecenie id="language">, and
// the lines <kwestia id osoba sampel visible> with <tresc> and repeated
// <tlumaczenie id="language">.

class TXMLKwestiaType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    int osoba() const { return attrInt("osoba"); }      // speaker 1..5
    QString sampel() const { return attrText("sampel"); } // the line's recording
    int visible() const { return attrInt("visible"); }  // 0: hidden in comprehension
    QString tresc() const { return childText("tresc"); }
    TXMLTlumaczenieTypeList tlumaczenie() const { return {node(), "tlumaczenie"}; }
};
using TXMLKwestiaTypeList = TXMLList<TXMLKwestiaType>;

class TXMLTypType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    int id() const { return attrInt("id"); } // 1, 2, 4, 8, 16
    TXMLPolecenieTypeList polecenie() const { return {node(), "polecenie"}; }
};
using TXMLTypTypeList = TXMLList<TXMLTypType>;

class TXMLPoleceniaType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    TXMLTypTypeList typ() const { return {node(), "typ"}; }
};

class TXMLTrybZnikaniaType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
};
using TXMLTrybZnikaniaTypeList = TXMLList<TXMLTrybZnikaniaType>;

class TXMLDialogBodyType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    TXMLTrybZnikaniaTypeList tryb_znikania() const { return {node(), "tryb_znikania"}; }
    TXMLPoleceniaType polecenia() const { return TXMLPoleceniaType(child("polecenia")); }
    TXMLKwestiaTypeList kwestia() const { return {node(), "kwestia"}; }
};

// The instruction sets of the dialogue windows (the `typ` ids).
enum class DialogueInstruction { Presentation = 1, Comprehension = 4, GapFilling = 8 };

// One line as a dialogue window holds it.
struct TKwestia {
    int index = 0;       // position in the file, from 0
    int speaker = 0;     // 1..5 draw a picture; others none
    QString text;        // "<" and ">" removed
    QString markedText;  // as written, the gap filling's markers kept
    QString translation; // in the translation language; empty for 255 or none
    QString recording;   // `sampel` with ".mp3"; empty when the name is not a plain file name
    bool visible = true; // from the file (visible="0": hidden)
};

struct DialogueContent {
    QList<int> modes;    // the tryb_znikania values in file order
    QString instruction; // in the instruction language
    QString translation; // the instruction in the translation language
    QList<TKwestia> lines;

    int hidingMode() const { return modes.value(0, 0); } // comprehension
    int gapMode() const { return modes.value(1, 0); }    // gap filling
};

// The line's recording: `sampel` with its extension replaced by ".mp3"
// (appended when it has none); empty when `sampel` is not a plain file name.
QString DialogueRecordingName(const QString& sampel);

// The line's text as the windows other than gap filling show it.
QString UnmarkedText(const QString& marked);

// The letter of a speaker on the printed page: A..E for 1..5, empty otherwise.
QString SpeakerLetter(int speaker);

// Reads the body for the window that shows instruction set `typ`. Throws
// XmlBindingError (a number that cannot be read, a speaker above 255); call it
// inside the guarded load block.
DialogueContent ReadDialogue(const ExerciseDocument& doc, DialogueInstruction typ, int instructionLanguage,
                             int translationLanguage);

// Opens and reads a dialogue file the way the window `windowClass` does
// (the missing-file message with its code, the load message).
Expected<DialogueContent> LoadDialogueFile(const QString& path, const QString& windowClass, DialogueInstruction typ,
                                           int instructionLanguage, int translationLanguage);
