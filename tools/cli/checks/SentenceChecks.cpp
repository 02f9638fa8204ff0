// Files of the sentence exercises: the sentence puzzle, sentence
// drag-and-drop and the three windows of a sentence file.
#include "BodyCheckers.h"
#include "BodyFiles.h"

#include "ExerciseMessages.h"
#include "SentenceBinding.h"
#include "TileLine.h"
#include "UkladankaBody.h"
#include "XmlFile.h"
#include "ZdaniaBody.h"
#include "ZdaniaDDRun.h"

namespace {

// A body the binding cannot read, one without sentences, a sentence without words.
template <class Sentences>
void reportSentences(BodyFiles& f, const Status& load, const Sentences& sentences)
{
    if (!load.ok())
        f.problem(load.failure().text);
    else if (sentences.isEmpty())
        f.problem(QStringLiteral("no sentences (zdanie)"));
    for (int i = 0; i < sentences.size(); ++i)
        if (SplitSentenceWords(sentences.at(i).tresc).isEmpty())
            f.problem(QStringLiteral("sentence %1 has no words").arg(i + 1));
}

} // namespace

// Sentence puzzle: each sentence's recording in Media\Zdania, as named.
// The body is read with the window's binding: a file it cannot read, one
// without sentences and a sentence without words are reported.
void CheckSentencePuzzleFiles(const BodyCheckContext& ctx, QStringList& problems)
{
    BodyFiles f(ctx, problems);
    UkladankaContent c;
    const Status load = GuardedExerciseLoad(ctx.fileName, [&] { c = ReadUkladanka(ctx.document, 1, 0); });
    reportSentences(f, load, c.sentences);
    f.handbookPage(ChildText(f.body(), "html"));
    f.sentenceRecordings();
}

// Sentence drag-and-drop: the text recording in Media\Teksty under the name
// the envelope gives; an ".xml" name shows the buttons but plays nothing.
// A sentence without a gap gets no tile: reported, as is a file without gaps.
void CheckSentenceDragFiles(const BodyCheckContext& ctx, QStringList& problems)
{
    BodyFiles f(ctx, problems);
    ZdaniaDDContent c;
    const Status load = GuardedExerciseLoad(ctx.fileName, [&] { c = ReadZdaniaDD(ctx.document, 1, 0); });
    if (!load.ok())
        f.problem(load.failure().text);
    ZdaniaDDRun run;
    run.Load(c);
    if (load.ok() && run.gapCount() == 0)
        f.problem(QStringLiteral("no sentence has a gap in angle brackets: the exercise cannot be scored"));
    else
        for (int i : run.sentencesWithoutGap())
            f.problem(QStringLiteral("sentence %1 has no gap in angle brackets and gets no tile").arg(i + 1));
    f.handbookPage(ChildText(f.body(), "html"));
    const QString media = ChildText(f.config(), "multimedia");
    if (!media.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        f.textMedia(media);
}

// Sentence file (arranging, dictation, translation): every sentence is played
// from Media\Zdania with its name's extension replaced by ".mp3".
void CheckSentenceFileFiles(const BodyCheckContext& ctx, QStringList& problems)
{
    BodyFiles f(ctx, problems);
    ZdaniaContent c;
    const Status load = GuardedExerciseLoad(ctx.fileName, [&] {
        c = ReadZdania(ctx.document, SentenceMode::Arrange, 1, 0);
    });
    reportSentences(f, load, c.sentences);
    int n = 0;
    for (pugi::xml_node z : f.body().children("zdanie")) {
        ++n;
        const QString sampel = XmlAttr(z, "sampel");
        f.requiredMedia(QStringLiteral("Zdania"), sampel, ChangeFileExt(sampel, QStringLiteral(".mp3")),
                        QStringLiteral("recording"), QStringLiteral("sentence %1").arg(n));
    }
}
