// Config\definitions.xml: languages, hints, groups.
#include "Definitions.h"
#include "FuzzSupport.h"
#include "TDrzewo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Installation& inst = fuzz::installation();
    // The input replaces the previous definitions.xml in the shared installation.
    fuzz::put(QStringLiteral("\\Config\\definitions.xml"), fuzz::bytes(data, size));
    TDrzewo tree;
    (void)LoadDefinitions(inst, tree);
    // The menu item lists are built only when the languages read successfully.
    if (const auto languages = ReadLanguages(inst)) {
        (void)InterfaceLanguageItems(*languages);
        (void)TranslationLanguageItems(*languages);
    }
    return 0;
}
