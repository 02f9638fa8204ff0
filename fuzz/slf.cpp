// The recognizer's word lattice (HTK SLF text).
#include "FuzzSupport.h"
#include "SlfLattice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)ParseSlfLattice(QString::fromUtf8(fuzz::bytes(data, size)));
    return 0;
}
