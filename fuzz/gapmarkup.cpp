// The gap-text markup alone (tags, gaps, steps), fed as UTF-8 text.
#include "FuzzSupport.h"
#include "GapText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    (void)ParseGapText(text, TagMatch::IgnoreCase);
    (void)ParseGapText(text, TagMatch::Exact);
    (void)ParsePhraseText(text);
    (void)MarkerCode(text);
    return 0;
}
