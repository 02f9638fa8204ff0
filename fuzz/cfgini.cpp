// Config\cfg.ini: the media root and the rest of the installation's settings.
#include "FuzzSupport.h"
#include "IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Installation inst = fuzz::installation();
    const QString path = fuzz::put(QStringLiteral("\\Config\\cfg.ini"), fuzz::bytes(data, size));
    if (ReadMediaRoot(inst).ok())
        (void)CheckMediaRoot(inst);
    (void)ReadIniString(path, QStringLiteral("DEFAULT"), QStringLiteral("CD"));
    return 0;
}
