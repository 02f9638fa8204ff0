#include "ShortcutTable.h"
#include "TestSupport.h"
#include "TypedAnswer.h"

#include <gtest/gtest.h>

namespace {

TypedAnswerRules rules(bool letterCase, bool punctuationCounts)
{
    TypedAnswerRules r;
    r.letterCase = letterCase;
    r.punctuationCounts = punctuationCounts;
    return r;
}

} // namespace

TEST(TypedAnswer, TypedAnswersUnderTheFourSettings)
{
    // Columns: case off + punctuation off, case off + punctuation on,
    // case on + punctuation off (a new profile), case on + punctuation on.
    struct Case {
        const char* input;
        const char* answer;
        bool offOff, offOn, onOff, onOn;
    } cases[] = {
        {" Don't! ", "don't", true, false, false, false},
        {"Don't!", "Don't", true, false, true, false},
        {"don't", "don't", true, true, true, true},
        {"dont", "don't", false, false, false, false}, // the apostrophe stays
        {"well-known", "well known", false, false, false, false}, // so does the hyphen
        {"Colour", "colour/color", true, true, false, false},
        {"color", "colour/color", true, true, true, true},
        {"color", "colour/", false, false, false, false},
        {"colour", "colour/", true, true, true, true},
        {"color", "colour//color", false, false, false, false}, // alternatives end at the first empty one
        {"", "colour", false, false, false, false},
        {"", "", false, false, false, false},
        {"?!", "(?)", false, false, false, false}, // nothing left after stripping is never right
        {"Big Ben.", "Big Ben", true, false, true, false},
        {"Big , Ben", "Big Ben", true, false, true, false}, // blanks collapse after stripping
        {"happy", "tired / happy", true, true, true, true},
        {"(London)", "[London]", true, false, true, false},
        {"ŁÓDŹ", "łódź", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " vs " + c.answer);
        const QString in = QString::fromUtf8(c.input);
        const QString ans = QString::fromUtf8(c.answer);
        EXPECT_EQ(TypedAnswerMatches(in, ans, rules(false, false)), c.offOff);
        EXPECT_EQ(TypedAnswerMatches(in, ans, rules(false, true)), c.offOn);
        EXPECT_EQ(TypedAnswerMatches(in, ans, rules(true, false)), c.onOff);
        EXPECT_EQ(TypedAnswerMatches(in, ans, rules(true, true)), c.onOn);
    }
}

TEST(TypedAnswer, NewProfileDefaultsDistinguishCaseAndIgnorePunctuation)
{
    const TypedAnswerRules r;
    EXPECT_TRUE(r.letterCase);
    EXPECT_FALSE(r.punctuationCounts);
    EXPECT_EQ(StripPunctuation(QStringLiteral(" !()+{}:\"<>?[];,.it's x-ray. ")), QStringLiteral("it's x-ray"));
    EXPECT_EQ(NormalizeTypedAnswer(QStringLiteral("  Big    Ben  ")), QStringLiteral("Big Ben"));
}

TEST(TypedAnswer, ShortcutTableAppliesToBothSidesOfEveryAlternative)
{
    ShortcutTable table;
    table.loadLines({QStringLiteral("do not:dont,don't"), QStringLiteral("I am:I'm")});
    TypedAnswerRules r = rules(true, true);
    r.shortcuts = &table;
    EXPECT_TRUE(TypedAnswerMatches(QStringLiteral("I don't know"), QStringLiteral("I do not know"), r));
    EXPECT_TRUE(TypedAnswerMatches(QStringLiteral("I do not know"), QStringLiteral("I dont know"), r));
    EXPECT_TRUE(TypedAnswerMatches(QStringLiteral("I'm"), QStringLiteral("You are/I am"), r));
    // A double blank typed by the learner never cuts the sentence short.
    EXPECT_FALSE(TypedAnswerMatches(QStringLiteral("I  dont like it"), QStringLiteral("I do not"), r));
    EXPECT_TRUE(TypedAnswerMatches(QStringLiteral("I  dont like it"), QStringLiteral("I do not like it"), r));
    // Without the table the short form is just another word.
    r.shortcuts = nullptr;
    EXPECT_FALSE(TypedAnswerMatches(QStringLiteral("I don't know"), QStringLiteral("I do not know"), r));
}

TEST(TypedAnswer, KindOptions)
{
    // Dictation: punctuation turns into blanks (the underscore too), then the
    // kind's own expansion runs on the folded text.
    TypedAnswerRules dictation = rules(false, false);
    dictation.punctuationToBlank = true;
    dictation.alternatives = false;
    dictation.expand = [](const QString& s, bool letterCase) {
        QString out = s;
        out.replace(letterCase ? QStringLiteral("I'm") : QStringLiteral("I'M"),
                    letterCase ? QStringLiteral("I am") : QStringLiteral("I AM"));
        return out;
    };
    EXPECT_TRUE(TypedAnswerMatches(QStringLiteral("hello world"), QStringLiteral("Hello,world!"), dictation));
    EXPECT_TRUE(TypedAnswerMatches(QStringLiteral("i'm here"), QStringLiteral("I am here."), dictation));
    EXPECT_TRUE(TypedAnswerMatches(QStringLiteral("a/b"), QStringLiteral("A/B"), dictation)); // no alternatives

    // With punctuation counting and collapsing off, doubled blanks inside differ.
    TypedAnswerRules strict = rules(true, true);
    strict.collapseBlanks = false;
    EXPECT_FALSE(TypedAnswerMatches(QStringLiteral("Hello  world"), QStringLiteral("Hello world"), strict));
    EXPECT_TRUE(TypedAnswerMatches(QStringLiteral(" Hello world "), QStringLiteral("Hello world"), strict));

    // Which alternative matched (grammar gap typing remembers it).
    EXPECT_EQ(MatchingAlternative(QStringLiteral("b"), QStringLiteral("a/b/c"), rules(true, true)), 1);
    EXPECT_EQ(MatchingAlternative(QStringLiteral("d"), QStringLiteral("a/b/c"), rules(true, true)), -1);
    EXPECT_EQ(MatchingAlternative(QStringLiteral(""), QStringLiteral("a"), rules(true, true)), -1);
}
