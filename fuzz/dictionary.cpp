// Config\Slownik.txt: the dictionary file (encoding, lines, fields).
#include "DictionaryFile.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::put(QStringLiteral("\\Config\\Slownik.txt"), fuzz::bytes(data, size));
    (void)WczytajDane(path);
    return 0;
}
