// Pronunciation dictionaries in HTK form (what the trainer hands the recognizer).
#include "FuzzSupport.h"
#include "HtkDictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)ParseHtkDictionary(QString::fromUtf8(fuzz::bytes(data, size)));
    return 0;
}
