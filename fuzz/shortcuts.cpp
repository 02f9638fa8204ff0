// Config\Skroty_1.txt: the shortcut table (ANSI lines).
#include "FuzzSupport.h"
#include "ShortcutTable.h"

// Writes the bytes as the shortcut table, loads it and normalizes a sentence full of apostrophe
// contractions through it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::put(QStringLiteral("\\Config\\Skroty_1.txt"), fuzz::bytes(data, size));
    ShortcutTable table;
    table.load(fuzz::installation());
    (void)table.NormalizeShortcuts(QStringLiteral("I'm sure it's what you'd do, isn't it?"));
    return 0;
}
