// resource.dll: the PE skin library (headers, sections, resource tree, version).
#include "FuzzSupport.h"
#include "PeModule.h"
#include "SkinLibrary.h"
#include "WavPcm.h"

// Parses the bytes as a PE module, looks up each listed resource by its type and name, then reads
// the version and parses the KLIK sound through the skin library.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto module = PeModule::parse(fuzz::bytes(data, size));
    if (!module)
        return 0;
    (void)module->fileVersion();
    for (const PeResource& r : module->resources())
        (void)module->find(r.type, r.name);
    SkinLibrary library(*module);
    (void)library.fileVersion();
    (void)WavPcm::parse(library.sound(QStringLiteral("KLIK")));
    return 0;
}
