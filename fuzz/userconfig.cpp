// Users\<id>_config.xml: a learner's settings.
#include "FuzzSupport.h"
#include "TUstawienia.h"
#include "UserConfig.h"

// Writes the bytes as learner 7's config file and reads it into settings whose user id is set to 7
// to match.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Installation& inst = fuzz::installation();
    TUstawienia settings;
    settings.User.Id = 7;
    fuzz::put(QStringLiteral("\\Users\\7_config.xml"), fuzz::bytes(data, size));
    (void)ReadUserConfig(inst, settings);
    return 0;
}
