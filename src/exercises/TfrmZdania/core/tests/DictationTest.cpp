#include "Dictation.h"

#include <gtest/gtest.h>

TEST(Dictation, SettingsAndContractions)
{
    struct Case {
        const char* expected;
        const char* typed;
        bool letterCase, punctuation, same;
    } cases[] = {
        {"Hello, world!", "hello world", false, false, true},
        {"Hello, world!", "hello world", true, false, false},
        {"Hello, world!", "Hello world", true, false, true},
        {"Hello, world!", "Hello world", true, true, false},
        {"Hello, world!", "Hello, world!", true, true, true},
        {"Hello, world!", "Hello,  world!", true, true, false}, // doubled blanks count with punctuation
        {"Hello, world!", "Hello,  world!", true, false, true},
        {"I am at home.", "I'm at home.", true, false, true},     // row 8
        {"she has got a cat", "She's got a cat", false, false, true}, // row 3, capitalised
        {"she has got a cat", "She's got a cat", true, false, true}, // the table lowers its capitals too
        {"she has got a cat", "She has a cat", false, false, false},
        {"She's nice.", "She is nice.", true, false, true},       // "he's" inside "she's"
        {"You can't go.", "You cannot go.", true, false, true},
        {"It's_fine", "It is fine", true, false, true},           // "_" is punctuation
        {"Żółw śpi.", "żółw śpi", false, false, true},            // Unicode, never 8-bit
        {"Żółw śpi.", "Zolw spi", false, false, false},
        {"", "", false, false, false},                             // nothing typed is never right
        {"a/b", "a", true, false, false},                          // no "/" alternatives
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.expected << " | " << c.typed << " case " << c.letterCase
                                        << " punct " << c.punctuation);
        EXPECT_EQ(SameDictation(QString::fromUtf8(c.expected), QString::fromUtf8(c.typed), c.letterCase,
                                c.punctuation),
                  c.same);
    }
}

TEST(Dictation, ExpansionFinishesWhereTheLongFormHoldsTheShortOne)
{
    // Upper-cased, "He is" and "HE IS" are the same: such forms are skipped,
    // and no row can keep replacing its own result.
    EXPECT_EQ(ExpandContractions(QStringLiteral("HE IS HERE AND YOU ARE THERE"), false),
              QStringLiteral("HE IS HERE AND YOU ARE THERE"));
    EXPECT_EQ(ExpandContractions(QStringLiteral("HE'S HERE, YOU'RE THERE"), false),
              QStringLiteral("HE IS HERE, YOU ARE THERE"));
    EXPECT_TRUE(SameDictation(QStringLiteral("He is here and you are there."),
                              QStringLiteral("HE IS HERE AND YOU ARE THERE"), false, false));
    // With case counting, the capitalised long form is lowered like its short forms.
    EXPECT_EQ(ExpandContractions(QStringLiteral("He is here. He's there."), true),
              QStringLiteral("he is here. he is there."));
    EXPECT_EQ(ExpandContractions(QStringLiteral("I'd better go, sb said sth"), true),
              QStringLiteral("I would better go, somebody said something"));
}
