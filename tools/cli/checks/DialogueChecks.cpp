// Files of the dialogue windows. Every line's recording lies in Media\Dialogi
// with its name's extension replaced by ".mp3". The gap-filling window and
// the reading view play nothing.
#include "BodyCheckers.h"
#include "BodyFiles.h"

#include "DialogueComprehension.h"
#include "DialogueGaps.h"
#include "XmlFile.h"

#include <optional>
#include <random>

namespace {

// The dialogue as the window with instruction set `typ` reads it; a body the
// window cannot read is a problem.
std::optional<DialogueContent> readDialogue(const BodyCheckContext& ctx, DialogueInstruction typ, QStringList& problems)
{
    try {
        return ReadDialogue(ctx.document, typ, 1, 255);
    } catch (const std::exception& e) {
        problems << QStringLiteral("%1: the dialogue cannot be read (%2)").arg(ctx.fileName, QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

// Recording names are file names the learner's takes are saved, moved and
// deleted under: one that reaches into another folder is refused.
void plainRecordingNames(const BodyCheckContext& ctx, pugi::xml_node body, QStringList& problems)
{
    int n = 0;
    for (pugi::xml_node k : body.children("kwestia")) {
        ++n;
        const QString sampel = XmlAttr(k, "sampel");
        if (!sampel.trimmed().isEmpty() && PlainFileName(sampel).isEmpty())
            problems << QStringLiteral("%1: line %2: the recording name \"%3\" is not a plain file name")
                            .arg(ctx.fileName)
                            .arg(n)
                            .arg(sampel);
    }
}

void lineRecording(BodyFiles& f, pugi::xml_node line, int n)
{
    const QString sampel = XmlAttr(line, "sampel");
    f.requiredMedia(QStringLiteral("Dialogi"), sampel, ChangeFileExt(sampel, QStringLiteral(".mp3")),
                    QStringLiteral("recording"), QStringLiteral("line %1").arg(n));
}

} // namespace

// Presentation: plays every line, and a speaker's lines with the silence
// Media\Teksty\cisza.wav between them.
void CheckDialoguePresentationFiles(const BodyCheckContext& ctx, QStringList& problems)
{
    BodyFiles f(ctx, problems);
    readDialogue(ctx, DialogueInstruction::Presentation, problems);
    plainRecordingNames(ctx, f.body(), problems);
    int n = 0;
    for (pugi::xml_node k : f.body().children("kwestia"))
        lineRecording(f, k, ++n);
    f.media(QStringLiteral("Teksty"), QStringLiteral("cisza.wav"), QStringLiteral("silence recording"));
}

// Comprehension: plays the hidden lines. Hiding modes 2 and 3 may hide any
// line at random; the others hide the lines marked invisible. A value that
// cannot be read counts as "any line".
void CheckDialogueComprehensionFiles(const BodyCheckContext& ctx, QStringList& problems)
{
    BodyFiles f(ctx, problems);
    const std::optional<DialogueContent> dialogue = readDialogue(ctx, DialogueInstruction::Comprehension, problems);
    std::mt19937 random(0);
    ComprehensionRun run;
    if (dialogue)
        run.Start(dialogue->lines, dialogue->hidingMode(), random);
    if (dialogue && run.total() == 0)
        problems << QStringLiteral("%1: comprehension hides no line (hiding mode %2, no line with visible=\"0\" "
                                   "and a recording), so it can never be finished")
                        .arg(ctx.fileName)
                        .arg(dialogue->hidingMode());
    const std::optional<int> mode = ParseXmlInt(ChildText(f.body(), "tryb_znikania"));
    const bool anyLine = !mode || *mode == 2 || *mode == 3;
    int n = 0;
    for (pugi::xml_node k : f.body().children("kwestia")) {
        ++n;
        const std::optional<int> visible = ParseXmlInt(XmlAttr(k, "visible"));
        if (anyLine || !visible || *visible == 0)
            lineRecording(f, k, n);
    }
}

// Gap filling plays nothing; a dialogue in which no gap can be made cannot
// be scored.
void CheckDialogueGapFiles(const BodyCheckContext& ctx, QStringList& problems)
{
    const std::optional<DialogueContent> dialogue = readDialogue(ctx, DialogueInstruction::GapFilling, problems);
    if (!dialogue)
        return;
    std::mt19937 random(0);
    GapFillingRun run;
    run.Start(dialogue->lines, dialogue->gapMode(), random, [](const QString& w) { return int(w.size()); });
    if (run.gapCount() == 0)
        problems << QStringLiteral("%1: gap filling has no gap (gap mode %2): mark words with \"<\" and \">\" "
                                   "or use gap mode 2 or 3 with lines of four words or more")
                        .arg(ctx.fileName)
                        .arg(dialogue->gapMode());
}

// The reading view plays nothing; it only has to be readable.
void CheckDialogueReadingFiles(const BodyCheckContext& ctx, QStringList& problems)
{
    readDialogue(ctx, DialogueInstruction::Presentation, problems);
}
