#include "tests/support/EngineTest.h"
#include "tools/content/questions/Spelling.h"

using namespace content;

TEST(SpellingTest, NamesTheAmericanFormOfEachBritishWord)
{
    const QTemporaryDir output;
    content::Step step(TestProcess::SourcePath({}), output.path());
    const Spelling spelling(step);

    EXPECT_THAT(spelling.Check(u"My favorite color is gray, and I practice at the center."_s), testing::IsEmpty());
    const QStringList faults = spelling.Check(u"Colour me grey: I practised at the Centre."_s);
    ASSERT_THAT(faults, testing::SizeIs(4));
    EXPECT_TRUE(faults[0].contains(u"\"color\" for \"Colour\""_s)) << faults[0].toStdString();
    EXPECT_TRUE(faults[2].contains(u"\"practiced\""_s)) << faults[2].toStdString();
    // Words that merely begin like a British form are left alone.
    EXPECT_THAT(spelling.Check(u"The cancellation of the program was a humorous analysis."_s), testing::IsEmpty());
}
