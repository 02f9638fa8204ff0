// The learner's trainer statistics file as logging in reads it (a damaged
// file is kept as .bak and reported), then written back and read again: what
// was read must survive the round trip.
#include "FuzzSupport.h"
#include "TrainerStatistics.h"

#include <cstdlib>

namespace {

std::vector<TLekcja> lessons()
{
    std::vector<TLekcja> out(3);
    for (size_t l = 0; l < out.size(); ++l) {
        out[l].title = QStringLiteral("Lekcja %1").arg(l + 1);
        out[l].fileName = QStringLiteral("lekcja_%1.txt").arg(l + 1);
        out[l].phrases.resize(l + 2);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString appDir = fuzz::installation().appDir;
    fuzz::put(QStringLiteral("\\Users\\7_t_stat.xml"), fuzz::bytes(data, size));
    std::vector<TLekcja> read = lessons();
    (void)LoadStatistics(read, appDir, 7);
    for (const TLekcja& l : read)
        (void)GridDate(l.date);

    std::vector<TLekcja> again = lessons();
    if (!ApplyStatistics(StatisticsBytes(read), again))
        std::abort();
    for (size_t l = 0; l < read.size(); ++l) {
        if (again[l].score != read[l].score)
            std::abort();
        for (size_t p = 0; p < read[l].phrases.size(); ++p)
            if (again[l].phrases[p].score != read[l].phrases[p].score)
                std::abort();
    }
    return 0;
}
