/*
 * Tests the window-free parts of the dialogue presentation. These are the play queues for the
 * whole dialogue and for one speaker, with silences padded after lines, and the hit test over a
 * line's icon columns and text. They also cover the one-at-a-time recording state and the HTML
 * body used for printing.
 */
#include "DialoguePresentation.h"

#include <gtest/gtest.h>

namespace {

// Builds a line with index, speaker, text and recording name.
TKwestia line(int index, int speaker, const QString& text, const QString& recording)
{
    TKwestia k;
    k.index = index;
    k.speaker = speaker;
    k.text = text;
    k.recording = recording;
    return k;
}

} // namespace

TEST(DialoguePresentation, SpeakerQueueFollowsEachLineWithItsSilences)
{
    const QList<TKwestia> lines = {
        line(0, 1, QString(150, u'x'), QStringLiteral("a.mp3")),
        line(1, 2, QStringLiteral("Other speaker."), QStringLiteral("b.mp3")),
        line(2, 1, QString(69, u'y'), QStringLiteral("c.mp3")),
        line(3, 1, QStringLiteral("no recording"), QString()),
    };
    const QString s = QStringLiteral("S");
    EXPECT_EQ(SpeakerQueue(lines, 1, QStringLiteral("D"), s),
              (QStringList{"D\\a.mp3", s, s, s, "D\\c.mp3", s}));
    EXPECT_EQ(SpeakerQueue(lines, 2, QStringLiteral("D"), s), (QStringList{"D\\b.mp3", s}));
    // A speaker with no lines gets an empty queue.
    EXPECT_TRUE(SpeakerQueue(lines, 3, QStringLiteral("D"), s).isEmpty());
    EXPECT_EQ(WholeDialogueQueue(lines, QStringLiteral("D")), (QStringList{"D\\a.mp3", "D\\b.mp3", "D\\c.mp3"}));
    // 140 characters give 1 + 2 = 3 silences, and empty text still gets 1.
    EXPECT_EQ(SilencesAfterLine(QString(140, u'x')), 3);
    EXPECT_EQ(SilencesAfterLine(QString()), 1);
}

TEST(DialoguePresentation, HitAreasOfALine)
{
    const struct {
        int x, dy;
        LinePart part;
    } cases[] = {
        {8, 0, LinePart::Microphone},        {23, 24, LinePart::Microphone},   {24, 5, LinePart::None},
        {33, 5, LinePart::OwnRecording},     {52, 5, LinePart::OwnRecording},  {62, 5, LinePart::ArchivedRecording},
        {81, 5, LinePart::ArchivedRecording}, {91, 5, LinePart::Speaker},      {116, 5, LinePart::Speaker},
        {120, 5, LinePart::None},            {126, 5, LinePart::Text},         {400, 40, LinePart::Text},
        {10, 30, LinePart::None},            {7, 5, LinePart::None},
    };
    // The cases pin both edges of each column. The microphone spans x 8 to 23 and dy 0 to 24. Own
    // recording spans 33 to 52, archived 62 to 81, speaker 91 to 116, and text starts at 126. The
    // gaps at 24 and 120, and points below the icon strip, hit nothing.
    for (const auto& c : cases)
        EXPECT_EQ(LinePartAt(c.x, c.dy), c.part) << c.x << "," << c.dy;
}

TEST(DialoguePresentation, OneLineRecordsAtATime)
{
    PresentationRecordings r;
    r.Reset(3);
    EXPECT_EQ(r.Start(0), -1);
    EXPECT_EQ(r.recordingLine(), 0);
    EXPECT_EQ(r.Start(2), 0) << "the line still recording is stopped first";
    EXPECT_EQ(r.recordingLine(), 2);
    EXPECT_EQ(r.Stop(), 2);
    // A second Stop has nothing to end and returns -1.
    EXPECT_EQ(r.Stop(), -1);
    r.setOwn(2, true);
    r.setArchived(1, true);
    // An index past Reset's count is ignored, and reading it gives false.
    r.setOwn(9, true); // out of range: nothing
    EXPECT_TRUE(r.hasOwn(2));
    EXPECT_FALSE(r.hasOwn(0));
    EXPECT_TRUE(r.hasArchived(1));
    EXPECT_FALSE(r.hasOwn(9));
}

TEST(DialoguePresentation, PrintedBodyListsSpeakerTextAndTranslation)
{
    TKwestia a = line(0, 1, QStringLiteral("Hello."), {});
    a.translation = QStringLiteral("Cześć.");
    TKwestia b = line(1, 9, QStringLiteral("Hi."), {});
    const QString body = DialoguePrintBody({a, b});
    // Speaker 1 prints as "A:", while speaker 9 has no letter and prints a bare ":". Each line is
    // an outer row holding a text row and an italic translation row, which is empty when there is
    // no translation. Characters outside ASCII are written as numeric character references.
    EXPECT_EQ(body,
              QStringLiteral("<table>"
                             "<tr><tr><td style=\"vertical-align: top;\"><b>A:</b>&nbsp;&nbsp;</td>"
                             "<td class=\"kwestia\">Hello.</td></tr>"
                             "<tr><td style=\"vertical-align: top;\">&nbsp;</td><td><i>Cze&#347;&#263;.</i></td></tr></tr>"
                             "<tr><tr><td style=\"vertical-align: top;\"><b>:</b>&nbsp;&nbsp;</td>"
                             "<td class=\"kwestia\">Hi.</td></tr>"
                             "<tr><td style=\"vertical-align: top;\">&nbsp;</td><td><i></i></td></tr></tr>"
                             "</table>"));
}
