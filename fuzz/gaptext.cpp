// Gap-typing files: envelope, body, the gap text and the phrase list.
#include "FuzzSupport.h"
#include "GapText.h"
#include "WpisywanieBody.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::put(QStringLiteral("\\Dane\\fuzz_wpis.xml"), fuzz::bytes(data, size));
    if (const auto content = LoadGapTextFile(path, QStringLiteral("TfrmWpisywanie"), 1, 2))
        (void)ParsePhraseText(content->phrases);
    return 0;
}
