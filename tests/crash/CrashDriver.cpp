// Writes the learner files over and over through the program's own code, from
// generation `first` on, and reports each finished write on standard output
// ("<file> <generation>"), for the crash-safety test to kill at any moment.
//
//   orvanta_crash_driver <installation folder> <first generation>

#include "CrashState.h"

#include <QCoreApplication>

#include <unistd.h>

#include <cstdio>

using namespace crashsafety;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvanta_crash_driver <installation folder> <first generation>\n");
        return 1;
    }
    const Installation inst = installationAt(QString::fromLocal8Bit(argv[1]));
    const int first = std::atoi(argv[2]);
    const auto say = [](const QByteArray& line) { return ::write(1, line.constData(), size_t(line.size())) > 0; };
    say("ready\n");
    for (int g = first;; ++g)
        for (Op op : kOps) {
            if (!write(inst, op, g)) {
                std::fprintf(stderr, "writing %s %d failed\n", opName(op), g);
                return 1;
            }
            say(QByteArray(opName(op)) + ' ' + QByteArray::number(g) + '\n');
        }
}
