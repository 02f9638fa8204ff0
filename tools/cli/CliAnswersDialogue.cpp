// The dialogue parts of orvanta-cli: the gap filling's answers in gap mode 1
// and the seeded choices of comprehension and gap filling.
#include "Cli.h"

#include "DialogueComprehension.h"
#include "DialogueGaps.h"
#include "WinPath.h"

#include <random>

namespace {

Expected<DialogueContent> loadDialogue(const QString& path, const QString& windowClass, DialogueInstruction typ)
{
    return LoadDialogueFile(path, windowClass, typ, 1, 255);
}

int tileWidth(const QString& word)
{
    return int(word.size()); // the tray's layout plays no part here
}

} // namespace

// answers for a dialogue (kind 100 with param1 2): the word placed in each
// gap of the gap filling in text order, as the check of the gap-filling
// window sees it. Only gap mode 1 (the author's gaps) has a fixed set of gaps.
int CliAnswersDialogue(const CliArgs& args, CliIo& io, const QString& path)
{
    const Expected<DialogueContent> c = loadDialogue(path, QStringLiteral("TfrmDialogi_Dop"),
                                                     DialogueInstruction::GapFilling);
    if (!c.ok())
        return CliFail(io, c.failure());
    if (c->gapMode() == 2 || c->gapMode() == 3)
        return CliFail(io, QStringLiteral("%1 chooses its gaps at random (gap mode %2); answers checks gap mode 1 "
                                          "(see: dialogue --mode-kind 18 --seed N)")
                               .arg(args.value(QStringLiteral("file")))
                               .arg(c->gapMode()));
    std::mt19937 random(0);
    GapFillingRun run;
    run.Start(c->lines, 1, random, tileWidth);
    const QString inputs = args.value(QStringLiteral("inputs"));
    QStringList typed = inputs.isEmpty() ? QStringList() : inputs.split(u'|');
    for (QString& t : typed)
        t = t.trimmed();
    if (typed.size() > run.gapCount())
        io.err << "orvanta-cli: " << typed.size() << " inputs for " << run.gapCount()
               << " gaps; the extra ones are ignored\n";
    for (int g = 0; g < run.gapCount() && g < typed.size(); ++g)
        if (!typed[g].isEmpty() && !run.PlaceWord(g, typed[g]))
            io.err << "orvanta-cli: no tile left with \"" << typed[g] << "\" for gap " << g + 1
                   << "; it stays empty\n";
    const GapFillingRun::Score s = run.Check();
    for (int g = 0; g < run.gapCount(); ++g)
        io.out << run.gapWord(g) << '\t' << typed.value(g) << '\t' << (run.gapRight(g) ? "right" : "wrong") << '\n';
    if (run.gapCount() == 0)
        io.out << "score\tnone\t" << DialogueNoGapsNotice() << '\n';
    else
        io.out << "score\t" << s.percent << "\t" << s.right << " right, " << s.wrong << " wrong\n";
    return 0;
}

// orvanta-cli dialogue [--app-dir DIR] --file NAME --mode-kind 14|18 --seed N
//
// The choice a window makes with the random source seeded N: for
// comprehension (14) each hidden line (its index from 0, a tab, its text),
// for gap filling (18) each gap in text order (its item's index among its
// line's items from 0, a tab, its word). The same seed gives the same choice.
int CliDialogue(const CliArgs& args, CliIo& io)
{
    if (!args.positional.isEmpty())
        return CliFail(io, QStringLiteral("unexpected argument \"%1\"").arg(args.positional.first()));
    const QString file = args.value(QStringLiteral("file"));
    if (file.isEmpty())
        return CliFail(io, QStringLiteral("--file NAME is needed (a dialogue file relative to Dane)"));
    const QString kind = args.value(QStringLiteral("mode-kind"));
    if (kind != u"14" && kind != u"18")
        return CliFail(io, QStringLiteral("--mode-kind must be 14 (comprehension) or 18 (gap filling), not \"%1\"")
                               .arg(kind));
    bool ok = false;
    const uint seed = args.value(QStringLiteral("seed")).toUInt(&ok);
    if (!ok)
        return CliFail(io, QStringLiteral("--seed must be a whole number from 0 to 4294967295, not \"%1\"")
                               .arg(args.value(QStringLiteral("seed"))));

    const Installation inst = CliInstallation(args);
    const QString path = ResolveWinPath(inst.appDir + QStringLiteral("\\Dane\\") + file);
    std::mt19937 random(seed);
    if (kind == u"14") {
        const Expected<DialogueContent> c =
            loadDialogue(path, QStringLiteral("TfrmDialogi_Rozum"), DialogueInstruction::Comprehension);
        if (!c.ok())
            return CliFail(io, c.failure());
        ComprehensionRun run;
        run.Start(c->lines, c->hidingMode(), random);
        for (int line : run.hiddenLines())
            io.out << line << '\t' << c->lines[line].text << '\n';
        return 0;
    }
    const Expected<DialogueContent> c =
        loadDialogue(path, QStringLiteral("TfrmDialogi_Dop"), DialogueInstruction::GapFilling);
    if (!c.ok())
        return CliFail(io, c.failure());
    GapFillingRun run;
    run.Start(c->lines, c->gapMode(), random, tileWidth);
    for (int g = 0; g < run.gapCount(); ++g)
        io.out << run.tokens()[run.gapToken(g)].item << '\t' << run.gapWord(g) << '\n';
    return 0;
}
