// Multiple-choice test files: envelope, questions, gap questions, answer keys.
#include "FuzzSupport.h"
#include "Test2Exercise.h"
#include "Test2Questions.h"

#include <random>

// Loads the bytes as a test file and shuffles its groups with a generator seeded 1, so a given
// input shuffles the same way every run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::put(QStringLiteral("\\Dane\\fuzz_test.xml"), fuzz::bytes(data, size));
    auto content = LoadTest2File(path, 1, 2);
    if (content) {
        std::mt19937 random(1);
        ShuffleTest(content->grupy, random);
    }
    return 0;
}
