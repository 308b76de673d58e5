/*
 * Builds a computer player in one pass: name and record first, then corrections to the rate, then
 * hand, skill, manners, tools and looks. Skill is read off RateCurves, so the rate must be final
 * before drawSkill runs. Two sources of chance are used: the name's own draws, which repeat for
 * the same name, and the shared Random, which does not. As the name's draws are consumed in
 * sequence, moving a step changes the traits drawn after it.
 */
#include "play/opponent/identity/BdIdentity.h"

#include "core/kanji/KanjiGradeManager.h"
#include "core/settings/SettingManager.h"
#include "core/tools/ToolManager.h"
#include "play/opponent/Percent.h"
#include "play/opponent/identity/RateCurves.h"
#include "play/quiz/CourseRules.h"

namespace {

constexpr int MIN_ACCURACY = 15;
constexpr int MAX_ACCURACY = 45;
constexpr int MIN_ACCURACY_STRANGER = 30;
constexpr int MAX_ACCURACY_STRANGER = 50;
constexpr int MAX_RATE_ADJUST_COUNT = 5;
constexpr int RATE_WEAKEN_RATIO = 50;
constexpr int MY_BD_RATE_BONUS = 100;
constexpr int JLPT_RATE_HANDICAP = 100;
constexpr int NO_TOOL_MODIFY_RATIO = 40;
constexpr int DEFAULT_AVATAR_RATIO = 30;
constexpr float FROZEN_WAIT_TIME = 999999.9f;
constexpr float QUIZ_WAIT_FACTOR = 3;

/// All of a stranger follows from its name; an opponent of the same name has good days and bad ones.
int drawTrait(BdIdentity& bd, int min, int max)
{
    return bd.IsStranger ? bd.Draws.Next(min, max) : Random::Instance().Range(min, max);
}

// The hand follows from the name for opponents as well as strangers. Upper bounds are exclusive:
// the scale is 0.95 to 1.10, hooks are 1.00 to 2.00 times as long, and accuracy is 0.15 to 0.44,
// or 0.30 to 0.49 for a stranger.
void drawHand(BdIdentity& bd)
{
    PersonalityParams& p = bd.Personality;
    p.BaseScale = FromPercent(bd.Draws.Next(95, 111));
    p.HaneExpansionRatio = FromPercent(bd.Draws.Next(100, 201));
    p.Accuracy = FromPercent(bd.IsStranger ? bd.Draws.Next(MIN_ACCURACY_STRANGER, MAX_ACCURACY_STRANGER)
                                           : bd.Draws.Next(MIN_ACCURACY, MAX_ACCURACY));
}

void drawSkill(BdIdentity& bd, Grade grade)
{
    Random& random = Random::Instance();
    PersonalityParams& p = bd.Personality;
    const RateCurves curves(bd.Record.Rate, grade);
    // Each call draws again, from 0.85 to 1.15, so someone good at recalling letters may still be
    // poor at stroke order.
    const auto spread = [&bd] { return FromPercent(drawTrait(bd, 85, 116)); };

    // The temper comes from the shared source even for a stranger, so its speed varies a little
    // between meetings.
    p.Speed = curves.Speed(DrawPercent(-100, 101));
    p.CorrectLetterRatio = curves.CorrectLetterRatio(spread());
    p.CorrectKakuOrderRatio = curves.CorrectKakuOrderRatio(spread());
    p.UnknownLetterRatio = curves.UnknownLetterRatio(spread(), bd.IsQuizMode);
    p.InitialWaitTimeBase =
        curves.InitialWaitTime(FromPercent(bd.IsStranger ? bd.Draws.Next(80, 121) : random.Range(90, 111)));
    // The complement of a second draw from the letter curve: 90 percent correct there means 10
    // percent of hooks skipped.
    p.HaneSkippingRatio = 100 - curves.CorrectLetterRatio(spread());
    p.ProbingRatio = bd.IsStranger ? 0 : random.Range(bd.IsQuizMode ? 50 : 0, 100);
}

// Overwrites what drawSkill has set, so it must run after it. Recording mode alone leaves the
// stroke order and probing ratios as drawn.
void applyDeveloperSwitches(PersonalityParams& p)
{
    const ParamTable& params = ParamTable::Instance();
    if (params.IsPerfectBdMode || params.IsBdRecordingMode) {
        p.CorrectLetterRatio = 100;
        p.UnknownLetterRatio = p.HaneSkippingRatio = 0;
    }
    if (params.IsPerfectBdMode) {
        p.CorrectKakuOrderRatio = 100;
        p.ProbingRatio = 0;
    }
    if (params.FreezeBdInput)
        p.InitialWaitTimeBase = FROZEN_WAIT_TIME;
}

void drawManners(BdIdentity& bd)
{
    Random& random = Random::Instance();
    PersonalityParams& p = bd.Personality;
    // From 0 to 99, which makes 45 percent silent, 35 percent reactive and 20 percent proactive. A
    // stranger's 0 always means silent.
    const int talkativeness = bd.IsStranger ? 0 : random.Range(0, 100);
    p.EmoteReaction = talkativeness < 45   ? EmoteReaction::NEVER
                      : talkativeness < 80 ? EmoteReaction::REACTIVE
                                           : EmoteReaction::PROACTIVE;
    p.MinEmoteEmissionInterval = random.Range(8.0f, 30.0f);
    p.MaxRemainTimeAfterBattle = static_cast<float>(random.Range(15, 80)) / 10;
}

/// One that its wins could have paid for.
QString drawTool(BdIdentity& bd, ToolCategory category)
{
    // Multiplied before dividing, since 4 / 5 alone would be 0 in whole numbers.
    const int earnedCoins = bd.Record.WinCount * ParamTable::NUM_MAX_COIN_FOR_WON_BATTLE * 4 / 5;
    QList<ToolTypeEntry> tools = ToolManager::Instance().GetToolTypeList(category);
    tools.removeIf([earnedCoins](const ToolTypeEntry& tool) { return tool.Price > earnedCoins; });
    // The test for an empty list keeps the index draw below from getting an empty range.
    if (ParamTable::Instance().IsScreenShotMode || drawTrait(bd, 0, 100) < NO_TOOL_MODIFY_RATIO || tools.isEmpty())
        return ToolManager::GetDefaultToolType(category);
    return tools[drawTrait(bd, 0, static_cast<int>(tools.size()))].Type;
}

} // namespace

int BdIdentity::GetTargetRate(const BattleRecord& player)
{
    const ParamTable& params = ParamTable::Instance();
    if (params.IsOverwriteMyRate)
        return params.OverwrittenMyRate;
    // Each loss in a row takes off 50, up to five of them: three losses lower 1600 to 1450, and
    // seven lower it to 1350.
    return player.Rate - RATE_WEAKEN_RATIO * std::min(MAX_RATE_ADJUST_COUNT, player.ContinuousLossCount);
}

BdIdentity BdIdentity::Create(const CourseParam& course, BdRole role)
{
    const BdnEntry name = BdnManager::Instance().GetBdn(role == BdRole::Stranger);
    const int targetRate = GetTargetRate(SettingManager::Instance().GetBattleRecord(course));
    return Create(course, role, name, BattleRecord::GenerateBdRecord(targetRate));
}

BdIdentity BdIdentity::Create(const CourseParam& course, BdRole role, const BdnEntry& name, const BattleRecord& record)
{
    Random& random = Random::Instance();
    const bool isNameless = name.Name == ParamTable::NO_NAME;
    // A random number stands in for the missing name, so that nameless players do not all share
    // one hand and face.
    const QString nameSeed = isNameless ? QString::number(random.Range(1, 10000)) : name.Name;
    BdIdentity bd{{}, record, role == BdRole::Stranger, CourseRules::IsFourWordPuzzle(course), NameDraws(nameSeed)};

    if (role == BdRole::Me)
        bd.Record.Rate += MY_BD_RATE_BONUS;
    // Replaces the generated rate with 1500 to 1599. The JLPT handicap comes after it and so
    // applies to strangers too.
    if (bd.IsStranger)
        bd.Record.Rate = bd.Draws.Next(1500, 1600);
    if (KanjiGradeManager::Instance().GetKanjiAssigment() == KanjiAssignment::Jlpt)
        bd.Record.Rate -= JLPT_RATE_HANDICAP;

    PersonalityParams& p = bd.Personality;
    p.Name = name.Name;
    p.Gender = name.Gender;
    drawHand(bd);
    drawSkill(bd, course.Grade);
    applyDeveloperSwitches(p);
    // Finding the word takes time as well, so the wait is tripled after the switches have had
    // their say.
    if (bd.IsQuizMode)
        p.InitialWaitTimeBase *= QUIZ_WAIT_FACTOR;
    drawManners(bd);
    p.PenType = drawTool(bd, ToolCategory::Pen);
    p.PaperType = drawTool(bd, ToolCategory::Paper);
    p.Avatar = isNameless && random.Chance(DEFAULT_AVATAR_RATIO) ? BdAvatar::Default()
                                                                 : BdAvatar::FromName(nameSeed, name.Gender);
    return bd;
}
