// Users\usr.txt: the scrambled profile lines.
#include "FuzzSupport.h"
#include "UserLine.h"
#include "UserList.h"

// Writes the bytes as the user list and checks each profile line it yields, then parses the same
// bytes as one unscrambled line and encodes it again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Installation& inst = fuzz::installation();
    fuzz::put(QStringLiteral("\\Users\\usr.txt"), fuzz::bytes(data, size));
    if (const auto list = LoadUserList(inst)) {
        for (qsizetype i = 0; i < list->count(); ++i) {
            const TUser u = list->user(i);
            (void)list->lineText(i);
            (void)UserLineProblem(u);
        }
        (void)NewUserId(*list);
    }
    // One line taken as already unscrambled text, too.
    const TUser plain = ParseUserLine(fuzz::bytes(data, size));
    (void)EncodeUserLine(plain);
    return 0;
}
