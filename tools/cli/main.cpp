/*
 * Entry point of the command-line tool. No arguments print usage to stderr and exit 1; --help or
 * -h first prints it to stdout and exits 0. Otherwise the command word is found wherever it stands
 * and matched by name. The remaining options are parsed for that command, which runs with UTF-8
 * streams, and any failure goes through CliFail.
 */
#include "Cli.h"

#include <QCoreApplication>

#include <cstdio>

static void printUsage(QTextStream& s)
{
    s << "usage: orvanta-cli COMMAND [--app-dir DIR] [options]   (options may also come before COMMAND)\n\ncommands:\n";
    for (const CliCommand& c : AllCliCommands())
        s << "  " << c.usage << "\n";
    s.flush();
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    CliIo io{out, err};

    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == u"--help" || args.first() == u"-h") {
        printUsage(args.isEmpty() ? err : out);
        return args.isEmpty() ? 1 : 0;
    }
    // Options may come before the command word as well as after it.
    const qsizetype at = CliCommandWordIndex(args);
    if (at < 0) {
        CliFail(io, QStringLiteral("no command"));
        printUsage(err);
        return 1;
    }
    // takeAt removes the command word, so ParseCliArgs sees only the options around it.
    const QString name = args.takeAt(at);
    for (const CliCommand& c : AllCliCommands()) {
        if (name != QLatin1String(c.name))
            continue;
        auto parsed = ParseCliArgs(args, c);
        if (!parsed.ok())
            return CliFail(io, parsed.failure());
        const int rc = c.run(*parsed, io);
        out.flush();
        err.flush();
        return rc;
    }
    CliFail(io, QStringLiteral("unknown command \"%1\"").arg(name));
    printUsage(err);
    return 1;
}
