/*
 * Checks that English text gets one fault for each British form, in the order of the sentence, and
 * none for American text.
 */
#include "tests/support/EngineTest.h"
#include "tools/content/questions/Spelling.h"

using namespace content;

TEST(SpellingTest, NamesTheAmericanFormOfEachBritishWord)
{
    const QTemporaryDir output;
    content::Step step(TestProcess::SourcePath({}), output.path());
    const Spelling spelling(step);

    for (const auto& [english, expected] :
         {std::pair(u"My favorite color is gray, and I practice at the center."_s, QStringList{}),
          {u"Colour me grey: I practised at the Centre."_s,
           {u"\"color\" for \"Colour\""_s, u"\"gray\" for \"grey\""_s, u"\"practiced\" for \"practised\""_s,
            u"\"center\" for \"Centre\""_s}},
          {u"I left the car parks by the railway."_s,
           {u"\"parking lots\" for \"car parks\""_s, u"\"railroad\" for \"railway\""_s}},
          // Words that merely begin like a British form are left alone.
          {u"The cancellation of the program was a humorous analysis."_s, {}}}) {
        // Case and inflection do not hide a word: "Centre" and "practised" are both found. The
        // fault quotes the word as written, and its replacement follows the inflection, as in
        // "parking lots" for "car parks".
        const QStringList faults = spelling.Check(english);
        // The sizes must agree first, because the loop indexes both lists together.
        ASSERT_EQ(faults.size(), expected.size()) << english.toStdString();
        for (qsizetype i = 0; i < faults.size(); ++i)
            EXPECT_TRUE(faults[i].contains(expected[i])) << faults[i].toStdString();
    }
}
