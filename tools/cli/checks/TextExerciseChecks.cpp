// Files of the text exercises: the multiple-choice test, gap typing (both of
// its windows), true/false, grammar gap typing and multiple choice in text.
#include "BodyCheckers.h"
#include "BodyFiles.h"

#include "ChoiceText.h"
#include "ExerciseMessages.h"
#include "GapText.h"
#include "GrammarGapBody.h"
#include "TrueFalseBody.h"
#include "Test2Exercise.h"
#include "WpisywanieBody.h"
#include "XmlFile.h"

#include <QFileInfo>

#include <exception>

QStringList GapTextPictureNames(const QString& tresc, bool centredBlocks)
{
    QStringList names;
    bool inBlock = false;
    const GapTextMarkup markup = centredBlocks ? GapTextMarkup::FullText : GapTextMarkup::Listening;
    for (const TWyrazTekstu& item : ParseGapText(tresc, TagMatch::IgnoreCase, markup).items) {
        if (item.Marker == mkImgLeft || item.Marker == mkImgRight || item.Marker == mkImgCentre)
            inBlock = true;
        else if (item.Marker == mkImgEnd)
            inBlock = false;
        else if (inBlock && !item.IsGap && item.Marker == mkNone)
            names.append(item.Text);
    }
    return names;
}

QStringList ChoiceTextPicturePaths(const QString& tresc)
{
    // The window's own tokens: the first plain word after "<IMG>".
    QStringList paths;
    bool pictureNext = false;
    for (const ChoiceToken& t : ParseChoiceText(tresc).tokens) {
        if (t.kind == ChoiceToken::Tag && t.tag == ctImg) {
            pictureNext = true;
        } else if (t.kind == ChoiceToken::Word && pictureNext) {
            paths.append(t.text);
            pictureNext = false;
        }
    }
    return paths;
}

namespace {

// Each of `warnings` as a warning line of the check.
void addWarnings(QStringList& problems, const QStringList& warnings)
{
    for (const QString& w : warnings)
        problems.append(QLatin1String(BodyWarningPrefix) + w);
}

} // namespace

// Multiple-choice test: the body as the window loads it (a body it cannot
// load is one problem), each question's sentence recording, played after the
// answer from Media\Zdania under the name the file gives, and the questions
// the learner could never get past: a test without questions, and a question
// none of whose rows is correct (the window asks it once and counts it wrong).
void CheckTestFiles(const BodyCheckContext& ctx, QStringList& problems)
{
    BodyFiles f(ctx, problems);
    Test2Content test;
    try {
        test = ReadTest2(ctx.document, 1, 0);
    } catch (const std::exception& e) {
        f.problem(QStringLiteral("the multiple-choice test window cannot load it (%1)").arg(QString::fromUtf8(e.what())));
        return;
    }
    f.handbookPage(test.html);
    for (const TGrupa& g : test.grupy)
        f.media(QStringLiteral("Zdania"), g.media, QStringLiteral("recording"));
    if (test.grupy.isEmpty())
        f.problem(QStringLiteral("the test has no questions"));
    for (const TGrupa& g : test.grupy) {
        if (g.rows.isEmpty())
            f.problem(QStringLiteral("question %1 has no answers").arg(g.number));
        else if (g.firstCorrectRow() < 0)
            f.problem(QStringLiteral("question %1 has no correct answer among its rows (poprawne \"%2\")")
                          .arg(g.number)
                          .arg(g.poprawne));
    }
}

// Gap typing: the body as the window reads it (a body it cannot read is the
// load message naming the file), the text recording (".wav" played as
// ".mp3") and the pictures of the picture blocks in Gfx\Wpis_gfx. The
// full-text window of the grammar course also opens centred picture blocks
// and has the handbook button.
void CheckGapTextFiles(const BodyCheckContext& ctx, QStringList& problems)
{
    BodyFiles f(ctx, problems);
    const Status load = GuardedExerciseLoad(ctx.fileName, [&] { ReadGapTextContent(ctx.document, 1, 0); });
    if (!load.ok())
        f.problem(load.failure().text);
    const bool fullText = ctx.inst.programMode == 2;
    if (fullText)
        f.handbookPage(ChildText(f.body(), "html"));
    f.textMedia(WavAsMp3(ChildText(f.config(), "multimedia")));
    for (const QString& name : GapTextPictureNames(ChildText(f.body(), "tresc"), fullText))
        f.appFile(QStringLiteral("Gfx\\Wpis_gfx\\") + name, QStringLiteral("picture"));
}

// True/false: the body as the window reads it, its author slips (an empty
// sentence is still a row to answer), and the recording, which the listen
// button takes from Media\Teksty, else from Media\Zdania.
void CheckTrueFalseFiles(const BodyCheckContext& ctx, QStringList& problems)
{
    BodyFiles f(ctx, problems);
    TrueFalseContent content;
    const Status load = GuardedExerciseLoad(ctx.fileName, [&] { content = ReadTrueFalseContent(ctx.document, 1, 0); });
    if (!load.ok()) {
        f.problem(load.failure().text);
        return;
    }
    addWarnings(problems, TrueFalseWarnings(content));
    f.handbookPage(content.html);
    if (!content.media.isEmpty() && !f.inst().cdDir.isEmpty()) {
        const Installation& inst = f.inst();
        if (TrueFalseMediaFolder(content.media, [&inst](const QString& tail) {
                return QFileInfo::exists(inst.mediaPath(tail));
            }).isEmpty())
            f.problem(QStringLiteral("recording Media\\Teksty\\%1 is missing (nor is it in Media\\Zdania)").arg(content.media));
    }
}

// Grammar gap typing: the body as the window reads it, its author slips
// (unclosed "<", blanks in keys) and each sentence's recording in Media\Zdania.
void CheckGrammarGapFiles(const BodyCheckContext& ctx, QStringList& problems)
{
    BodyFiles f(ctx, problems);
    GrammarGapContent content;
    const Status load = GuardedExerciseLoad(ctx.fileName, [&] { content = ReadGrammarGapContent(ctx.document, 1, 0); });
    if (!load.ok()) {
        f.problem(load.failure().text);
        return;
    }
    addWarnings(problems, GrammarGapWarnings(content));
    f.handbookPage(content.html);
    f.sentenceRecordings();
}

// Multiple choice in text: its author slips (unclosed "<", an empty first
// option, blanks in options) and the pictures of its text; the recording the
// envelope names is never played.
void CheckChoiceInTextFiles(const BodyCheckContext& ctx, QStringList& problems)
{
    BodyFiles f(ctx, problems);
    const QString tresc = ChildText(f.body(), "tresc");
    addWarnings(problems, ChoiceTextWarnings(tresc));
    for (const QString& path : ChoiceTextPicturePaths(tresc))
        f.appFile(path, QStringLiteral("picture"));
}
