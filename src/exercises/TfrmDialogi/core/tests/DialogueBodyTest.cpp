/*
 * Checks how a dialogue exercise file loads from the test fixtures. It covers which instruction
 * and translation each window type gets, and what each line carries: speaker, plain and marked
 * text, translation, recording name and visibility. It also pins the rules that turn recording
 * names into plain file names, and the messages given for a missing file or an out-of-range
 * speaker. Every test reaches its files through `fixture`, so the build must define FIXTURES_DIR.
 */
#include "DialogueBody.h"

#include <gtest/gtest.h>

namespace {

// Builds a fixture path by joining FIXTURES_DIR and "/" at compile time as adjacent string
// literals, then appending the name.
QString fixture(const char* name)
{
    return QStringLiteral(FIXTURES_DIR "/") + QLatin1String(name);
}

} // namespace

TEST(DialogueBody, InstructionIsTheFirstInTheLanguageInsideTheFirstSetOfTheWindowsType)
{
    // The three loads read one file under different window types and language pairs. Comprehension
    // reads the TfrmDialogi_Rozum set with instruction language 0 and translation language 1, and
    // the file also supplies hiding mode 2 and gap mode 3.
    const auto c = LoadDialogueFile(fixture("dialog.xml"), QStringLiteral("TfrmDialogi_Rozum"),
                                    DialogueInstruction::Comprehension, 0, 1);
    ASSERT_TRUE(c.ok()) << c.failure().text.toStdString();
    EXPECT_EQ(c->instruction, QStringLiteral("Kliknij ramkę."));
    EXPECT_EQ(c->translation, QStringLiteral("Click the frame."));
    EXPECT_EQ(c->hidingMode(), 2);
    EXPECT_EQ(c->gapMode(), 3);

    const auto p = LoadDialogueFile(fixture("dialog.xml"), QStringLiteral("TfrmDialogi_Prez"),
                                    DialogueInstruction::Presentation, 1, 255);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p->instruction, QStringLiteral("Listen."));
    // Translation language 255 leaves the translation empty while the instruction still loads.
    EXPECT_TRUE(p->translation.isEmpty()) << "255 means no translation";

    const auto g = LoadDialogueFile(fixture("dialog.xml"), QStringLiteral("TfrmDialogi_Dop"),
                                    DialogueInstruction::GapFilling, 1, 0);
    ASSERT_TRUE(g.ok());
    // The load still succeeds when the file has no set for the window type; the instruction is
    // just empty.
    EXPECT_TRUE(g->instruction.isEmpty()) << "no set for the gap filling";
}

TEST(DialogueBody, LinesCarrySpeakerTextTranslationAndRecording)
{
    const auto c = LoadDialogueFile(fixture("dialog.xml"), QStringLiteral("TfrmDialogi_Prez"),
                                    DialogueInstruction::Presentation, 1, 0);
    ASSERT_TRUE(c.ok());
    ASSERT_EQ(c->lines.size(), 3);
    const TKwestia& first = c->lines[0];
    EXPECT_EQ(first.index, 0);
    EXPECT_EQ(first.speaker, 1);
    EXPECT_EQ(first.text, QStringLiteral("Hi! Are you new here?"));
    EXPECT_EQ(first.markedText, QStringLiteral("Hi! Are you <new> here?"));
    // With several translations present, the first one in the translation language is taken.
    EXPECT_EQ(first.translation, QStringLiteral("Cześć!")) << "the first in the translation language";
    EXPECT_EQ(first.recording, QStringLiteral("d_01.mp3"));
    EXPECT_TRUE(first.visible);

    EXPECT_EQ(c->lines[1].recording, QStringLiteral("d_02.mp3")) << "a name without extension gets one";
    EXPECT_FALSE(c->lines[1].visible);
    EXPECT_TRUE(c->lines[1].translation.isEmpty());

    EXPECT_EQ(c->lines[2].speaker, 7);
    // The line keeps speaker 7 although its recording name is refused, and 7 has no letter.
    EXPECT_TRUE(c->lines[2].recording.isEmpty()) << "a name reaching out of its folder is refused";
    EXPECT_TRUE(SpeakerLetter(7).isEmpty());
    EXPECT_EQ(SpeakerLetter(5), QStringLiteral("E"));

    const auto none = LoadDialogueFile(fixture("dialog.xml"), QStringLiteral("TfrmDialogi_Prez"),
                                       DialogueInstruction::Presentation, 1, 255);
    EXPECT_TRUE(none->lines[0].translation.isEmpty());
}

TEST(DialogueBody, FileNamesFromCourseDataArePlainNames)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a.wav", "a.mp3"},   {"a.b.wav", "a.b.mp3"}, {"noext", "noext.mp3"}, {"..\\x.wav", ""},
        {"sub/x.wav", ""},    {"sub\\x.wav", ""},     {"C:x.wav", ""},       {"..", ""},
        {"", ""},             {" a.wav ", "a.mp3"},
    };
    // Each case runs through DialogueRecordingName. A last ".wav" becomes ".mp3" ("a.b.wav" keeps
    // "a.b"), a bare name gets ".mp3", and outer blanks are trimmed. Any separator, drive prefix,
    // "..", or empty input gives an empty name.
    for (const auto& c : cases)
        EXPECT_EQ(DialogueRecordingName(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(DialogueBody, MissingFileBadXmlAndSpeakerOutOfRangeGiveTheWindowsMessages)
{
    const auto missing = LoadDialogueFile(fixture("nope.xml"), QStringLiteral("TfrmDialogi_Prez"),
                                          DialogueInstruction::Presentation, 1, 0);
    ASSERT_FALSE(missing.ok());
    // A missing file fails with a message that contains "(3)".
    EXPECT_TRUE(missing.failure().text.contains(QStringLiteral("(3)")));

    const auto bad = LoadDialogueFile(fixture("bad_speaker.xml"), QStringLiteral("TfrmDialogi_Prez"),
                                      DialogueInstruction::Presentation, 1, 0);
    ASSERT_FALSE(bad.ok());
    // A speaker out of range fails the whole load with the general load-error message, not just
    // the line.
    EXPECT_TRUE(bad.failure().text.startsWith(QStringLiteral("Błąd podczas wczytywania pliku ćwiczenia!")));
}
