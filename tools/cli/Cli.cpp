/*
 * Splits a command line into the flags, valued options and positional words that a CliCommand
 * declares, finds the command word when options come first, and reports failures on the error
 * stream with exit status 1. CliCommandWordIndex runs before any command is chosen, so it treats
 * every option that is no command's flag as taking a value. ParseCliArgs then checks each option
 * against the chosen command's own lists.
 */
#include "Cli.h"

#include "XmlFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

QStringList wordsOf(const char* list)
{
    return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
}

bool isOption(const QString& arg)
{
    // A bare "--" is not an option, so it lands among the positional arguments.
    return arg.startsWith(QStringLiteral("--")) && arg.size() > 2;
}

} // namespace

Expected<CliArgs> ParseCliArgs(const QStringList& raw, const CliCommand& command)
{
    const QStringList flags = wordsOf(command.flags);
    const QStringList options = wordsOf(command.options);
    CliArgs a;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QString& arg = raw[i];
        if (!isOption(arg)) {
            a.positional.append(arg);
            continue;
        }
        const QString name = arg.mid(2);
        if (flags.contains(name)) {
            a.flags.insert(name);
        } else if (!options.contains(name)) {
            return Failure::error(
                QStringLiteral("unknown option --%1 for %2").arg(name, QLatin1String(command.name)));
        } else if (i + 1 >= raw.size()) {
            return Failure::error(QStringLiteral("option --%1 needs a value").arg(name));
        } else {
            // The value is always the next argument, even one starting with "--"; ++i keeps the
            // loop from reading it again.
            a.options.insert(name, raw[++i]);
        }
    }
    return a;
}

qsizetype CliCommandWordIndex(const QStringList& args)
{
    QStringList flags;
    for (const CliCommand& c : AllCliCommands())
        flags += wordsOf(c.flags);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (!isOption(args[i]))
            return i;
        // For "--app-dir DIR tree", index 0 is an option, index 1 is skipped as its value, and 2
        // is returned.
        if (!flags.contains(args[i].mid(2)))
            ++i; // its value
    }
    return -1;
}

int CliFail(CliIo& io, const QString& text)
{
    io.err << "orvanta-cli: " << text << Qt::endl;
    return 1;
}

int CliFail(CliIo& io, const Failure& f)
{
    QString text = f.text.trimmed();
    // The file is appended only when the text does not already name it, so it never shows twice.
    if (!f.file.isEmpty() && !text.contains(f.file))
        text += QStringLiteral(" [") + f.file + u']';
    return CliFail(io, text);
}

Installation CliInstallation(const CliArgs& args)
{
    Installation inst;
    inst.appDir = QDir::cleanPath(QFileInfo(args.value(QStringLiteral("app-dir"), QStringLiteral("."))).absoluteFilePath());
    return inst;
}

std::optional<int> CliIntOption(const CliArgs& args, const QString& name, CliIo& io)
{
    const auto v = ParseXmlInt(args.value(name));
    if (!v)
        CliFail(io, QStringLiteral("--%1 needs a whole number, not \"%2\"").arg(name, args.value(name)));
    return v;
}
