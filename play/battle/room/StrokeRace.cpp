/*
 * Stamps kakus, compares the two writers' stamps and keeps their scores by question. A new stamp
 * goes through noteKaku, which keeps the first one per side and number, then compare, which
 * decides at once or waits out the tie margin, then award, which scores it here or sends the
 * verdict to the other device. Messages from the channel enter the same path, so repeated
 * decisions are expected and are stopped by IsScored. For a question, SetupForNextQuestion comes
 * before StartMeasuringTime, and this device takes new stamps only while the clock runs.
 */
#include "play/battle/room/StrokeRace.h"

#include "core/kanji/KanjiKakuManager.h"
#include "engine/Log.h"
#include "play/battle/room/BattleChannel.h"
#include "play/battle/room/Introductions.h"
#include "play/battle/room/RaceRules.h"

using namespace BattleCalls;

namespace {

/// Added to a wait, so that the margin has surely passed when it is over.
constexpr float COMPARE_SLACK = 0.02f;
// Limits for what the other device claims.
constexpr int MAX_KAKU_NO = 1000;
/// Far beyond the longest question.
constexpr int MAX_KAKU_TIME = 3'600'000;
constexpr int MAX_QUESTION_SCORE = 9999;

void dropClaim(const QString& what)
{
    Log::Warning(u"Dropped an out-of-range "_s + what + u" from the other device"_s);
}

} // namespace

StrokeRace::StrokeRace(BattleChannel& channel, const Introductions& introductions)
    : channel(channel), introductions(introductions)
{
    // Gives heats its slots before a handler can run, since current() indexes heats without a
    // check.
    Reset();
    // Own stamps were stored before they were sent, so they need no noteKaku here. Inside the
    // lambda `channel` would name the constructor's parameter, which is not captured, hence
    // `this->channel`.
    channel.Receive(MY_KAKU_ANS_TIME, [this](bool isOwn, int questionNo, int kakuNo, int time, bool isNoMiss) {
        if (!isOwn)
            onOpponentsTime(questionNo, kakuNo, time, isNoMiss);
        else if (this->channel.IsBdMode)
            compare(questionNo, kakuNo);
    });
    channel.Receive(BD_KAKU_ANS_TIME, std::bind_front(&StrokeRace::onOpponentsTime, this));
    channel.Receive(INCREMENT_OPPONENTS_SCORE, [this](int questionNo, int kakuNo, int portion) {
        if (portion >= 0 && portion <= RaceRules::WIN_SCORE_PORTION)
            award(MY_SIDE, questionNo, kakuNo, portion);
        else
            dropClaim(u"portion"_s);
    });
    channel.Receive(MY_KAKU_SCORE, std::bind_front(&StrokeRace::onScoreAnnounced, this));
    channel.Receive(OPPONENT_KAKU_WON, [this](int kakuNo) {
        if (kakuNo >= 1 && kakuNo <= std::ssize(current().Shares))
            emit kakuWon(OPPONENTS_SIDE, kakuNo - 1);
    });
}

void StrokeRace::Reset()
{
    CancelAllInvokes();
    // One slot more than there are questions: slot 0 holds no question and serves current() until
    // the first one is set up.
    heats.assign(ParamTable::NumOnlineBattleQuestions + 1, {});
    currentQuestionNo = 0;
}

StrokeRace::Heat* StrokeRace::find(int questionNo)
{
    return questionNo >= 1 && questionNo < std::ssize(heats) ? &heats[questionNo] : nullptr;
}

void StrokeRace::SetupForNextQuestion(int questionNo, const QString& kanjiLetters)
{
    Heat* heat = find(questionNo);
    if (!heat)
        return;
    currentQuestionNo = questionNo;
    heat->Letters = kanjiLetters;
    int numKakus = 0;
    for (const QChar letter : kanjiLetters) {
        numKakus += KanjiKakuManager::Instance().GetKakuCount(letter);
        // Running totals: letters of 5 and 8 kakus give 5 and 13. They are appended, so a question
        // is to be set up once between resets.
        heat->LastKakuNos.push_back(numKakus);
    }
    heat->Shares = RaceRules::Shares(static_cast<int>(kanjiLetters.size()), numKakus);
}

void StrokeRace::StartMeasuringTime()
{
    heats[currentQuestionNo].Elapsed = 0;
    heats[currentQuestionNo].IsRunning = true;
    hasTimedUp = false;
}

void StrokeRace::StopMeasuringTime()
{
    CancelAllInvokes();
    for (Heat& heat : heats)
        heat.IsRunning = false;
}

void StrokeRace::Update(float seconds)
{
    // The clocks of earlier questions run on, for a comparison that is still waiting.
    for (Heat& heat : heats)
        heat.Elapsed += heat.IsRunning ? seconds : 0;
    const bool isOver = current().Elapsed > RaceRules::TimeLimit(static_cast<int>(current().Letters.size()));
    // The flag is touched only after the limit is passed, so timedUp comes once per
    // StartMeasuringTime.
    if (isOver && !std::exchange(hasTimedUp, true))
        emit timedUp();
}

void StrokeRace::noteFirstTouch(Side side, int questionNo)
{
    Heat* heat = find(questionNo);
    if (heat && heat->IsRunning && !heat->Runners[side].FirstTouch)
        heat->Runners[side].FirstTouch = heat->Elapsed;
}

bool StrokeRace::noteKaku(Side side, int questionNo, int kakuNo, const Kaku& kaku)
{
    Heat* heat = find(questionNo);
    if (!heat || kakuNo < 1 || kakuNo > MAX_KAKU_NO || kaku.Time < 0 || kaku.Time > MAX_KAKU_TIME) {
        dropClaim(u"kaku time"_s);
        return false;
    }
    // try_emplace keeps an existing stamp and then yields false, so a kaku that arrives twice
    // neither changes its time nor loses its IsScored mark.
    return heat->Runners[side].Kakus.try_emplace(kakuNo, kaku).second;
}

void StrokeRace::SetMyKakuAnsTime(int questionNo, int kakuNo, bool isNoMissInKaku, bool isNoMissInLetter)
{
    const int now = RaceRules::ToMilliseconds(GetElapsedTime());
    if (!current().IsRunning || !noteKaku(MY_SIDE, questionNo, kakuNo, {now, isNoMissInKaku}))
        return;
    channel.Send(MY_KAKU_ANS_TIME, questionNo, kakuNo, now, isNoMissInKaku);
    compare(questionNo, kakuNo);
    if (isNoMissInLetter)
        reportFirstLetter(MY_SIDE, questionNo, kakuNo);
}

void StrokeRace::SetBdOpponentKakuAnsTime(int questionNo, int kakuNo, bool isNoMissInKaku, bool isNoMissInLetter)
{
    if (!current().IsRunning)
        return;
    // The computer's stamp is sent rather than stored here; it is taken in by onOpponentsTime, the
    // path of a human's. The letter's flag is not part of the message and waits in a member.
    channel.Send(BD_KAKU_ANS_TIME, questionNo, kakuNo, RaceRules::ToMilliseconds(GetElapsedTime()), isNoMissInKaku);
    isBdNoMissInLetter = isNoMissInLetter;
}

void StrokeRace::onOpponentsTime(int questionNo, int kakuNo, int time, bool isNoMiss)
{
    if (!noteKaku(OPPONENTS_SIDE, questionNo, kakuNo, {time, isNoMiss}))
        return;
    compare(questionNo, kakuNo);
    if (channel.IsBdMode && isBdNoMissInLetter)
        reportFirstLetter(OPPONENTS_SIDE, questionNo, kakuNo);
}

// Can run several times for one kaku: on either stamp, and again after a wait. A later run works
// out the portions anew, and award drops what is already scored.
void StrokeRace::compare(int questionNo, int kakuNo)
{
    const Heat* heat = find(questionNo);
    if (!heat)
        return;
    const auto timeOf = [&](Side side) {
        const std::map<int, Kaku>& kakus = heat->Runners[side].Kakus;
        return kakus.contains(kakuNo) ? std::optional(kakus.at(kakuNo).Time) : std::nullopt;
    };
    const std::optional<int> mine = timeOf(MY_SIDE);
    const std::optional<int> theirs = timeOf(OPPONENTS_SIDE);
    if (mine && theirs) {
        // With 1000 against 1200 ms, mine earns 1000 thousandths and theirs, 150 beyond the
        // margin, 850.
        award(MY_SIDE, questionNo, kakuNo, RaceRules::Portion(*mine, *theirs));
        award(OPPONENTS_SIDE, questionNo, kakuNo, RaceRules::Portion(*theirs, *mine));
        return;
    }
    // That a person has not written a kaku yet is known only to their own device: their time may be on its way.
    const std::optional<int> lead = theirs ? theirs : channel.IsBdMode ? mine : std::nullopt;
    if (!lead)
        return;
    // The clock is read as a stamp would be, so that the other side's time, when it comes, cannot undo the decision:
    // it will be stamped no earlier than now.
    const int now = RaceRules::ToMilliseconds(heat->Elapsed);
    // Negative if the other device's clock is ahead: a stamp of 1200 read at 1000 gives -200 and a
    // wait of 0.25 + 0.02 seconds.
    const int sinceLead = now - *lead;
    // Past the margin the lead earns the whole share; the slower kaku is scored when its own stamp
    // arrives.
    if (sinceLead > RaceRules::TIE_TIMING_MARGIN_MS)
        award(theirs ? OPPONENTS_SIDE : MY_SIDE, questionNo, kakuNo, RaceRules::Portion(*lead, now));
    else
        Invoke(u"compare"_s, static_cast<float>(RaceRules::TIE_TIMING_MARGIN_MS - sinceLead) / 1000 + COMPARE_SLACK,
               [=, this] { compare(questionNo, kakuNo); });
}

void StrokeRace::award(Side side, int questionNo, int kakuNo, int portion)
{
    // A human opponent's score is kept on their device, which runs award for its own side on this
    // message.
    if (side == OPPONENTS_SIDE && !channel.IsBdMode) {
        channel.Send(INCREMENT_OPPONENTS_SCORE, questionNo, kakuNo, portion);
        return;
    }
    Heat* heat = find(questionNo);
    // noteKaku admits numbers from 1, so finding the kaku among those written also makes kakuNo -
    // 1 a valid index below.
    if (!heat || kakuNo > std::ssize(heat->Shares) || !heat->Runners[side].Kakus.contains(kakuNo))
        return;
    Kaku& kaku = heat->Runners[side].Kakus.at(kakuNo);
    // Both devices may decide the same kaku, so the mark is set before the points are added, and a
    // second verdict ends here.
    if (std::exchange(kaku.IsScored, true))
        return;
    addScore(side, questionNo, RaceRules::KakuScore(heat->Shares[kakuNo - 1], portion, kaku.IsNoMiss));
    if (!RaceRules::IsWinningPortion(portion))
        return;
    emit kakuWon(side, kakuNo - 1);
    if (!channel.IsBdMode)
        channel.Send(OPPONENT_KAKU_WON, kakuNo);
}

void StrokeRace::addScore(Side side, int questionNo, int score)
{
    // The running total is sent, not the step, so that the receiver can overwrite what it has. For
    // this player scoresUpdated is left to onScoreAnnounced. The caller must have checked
    // questionNo.
    const int total = heats[questionNo].Runners[side].Score += score;
    if (side == MY_SIDE)
        channel.Send(MY_KAKU_SCORE, questionNo, total);
    else
        emit scoresUpdated();
}

void StrokeRace::IncrementAdditionalKakuScore(Side side, int score)
{
    if (current().IsRunning && (side == MY_SIDE || channel.IsBdMode))
        addScore(side, currentQuestionNo, score);
}

void StrokeRace::onScoreAnnounced(bool isOwn, int questionNo, int score)
{
    if (!isOwn) {
        Heat* heat = find(questionNo);
        if (!heat || score < 0 || score > MAX_QUESTION_SCORE) {
            dropClaim(u"question score"_s);
            return;
        }
        heat->Runners[OPPONENTS_SIDE].Score = score;
    }
    emit scoresUpdated();
}

void StrokeRace::reportFirstLetter(Side side, int questionNo, int kakuNo)
{
    const Heat& heat = heats[questionNo];
    if (heat.LastKakuNos.empty() || kakuNo != heat.LastKakuNos.front())
        return;
    QList<float> times;
    for (const auto& [number, kaku] : heat.Runners[side].Kakus) {
        if (number <= kakuNo)
            times.append(static_cast<float>(kaku.Time) / 1000);
    }
    emit firstLetterWritten(side, heat.Letters.left(1), heat.Runners[side].FirstTouch.value_or(0), times);
}

int StrokeRace::GetKakuGroupScore(const KakuGroup& group) const
{
    return RaceRules::KakuGroupScore(current().Shares, group);
}

float StrokeRace::GetSenderFrameWidthPhys() const
{
    return introductions.GetOpponentsFrameWidthPhys();
}

std::optional<Side> StrokeRace::GetWinnerOfLastKaku(int letterNo) const
{
    if (letterNo < 1 || letterNo > std::ssize(current().LastKakuNos))
        return std::nullopt;
    std::optional<Side> winner;
    int best = std::numeric_limits<int>::max();
    // The raw stamps decide, without the tie margin. At equal stamps the strict comparison leaves
    // the opponent, who is looked at first, as the winner.
    for (const Side side : {OPPONENTS_SIDE, MY_SIDE}) {
        const std::map<int, Kaku>& kakus = current().Runners[side].Kakus;
        const auto kaku = kakus.find(current().LastKakuNos[letterNo - 1]);
        if (kaku != kakus.end() && kaku->second.Time < best) {
            best = kaku->second.Time;
            winner = side;
        }
    }
    return winner;
}

int StrokeRace::GetKakuScore(Side side, int questionNo) const
{
    return questionNo >= 1 && questionNo < std::ssize(heats) ? heats[questionNo].Runners[side].Score : 0;
}

int StrokeRace::GetTotalScore(Side side) const
{
    int total = 0;
    for (int questionNo = 1; questionNo <= currentQuestionNo; ++questionNo)
        total += GetKakuScore(side, questionNo);
    return total;
}

int StrokeRace::GetCurrentQuestionScorePerKaku() const
{
    // The last share is the largest, as it holds the remainder: 120 points over 13 kakus are 9
    // each and 12 for the last.
    return current().Shares.empty() ? 0 : current().Shares.back();
}

int StrokeRace::GetCurrentQuestionNumRemainingKaku() const
{
    const auto& [mine, theirs] = current().Runners;
    const int total = static_cast<int>(current().Shares.size());
    int written = 0;
    // Counts from 1 up to the first kaku that neither has written. With 13 in total, 4 by one and
    // 6 by the other, 7 remain.
    while (written < std::min(total, ParamTable::NumMaxKakuOfAllLetters) &&
           (mine.Kakus.contains(written + 1) || theirs.Kakus.contains(written + 1)))
        ++written;
    return total - written;
}

float StrokeRace::GetAverageInitialDelay(Side side) const
{
    float sum = 0;
    float count = 0;
    for (const Heat& heat : heats) {
        // Questions without a touch stay out of the count: touches at 0.8 and 1.2 in two of five
        // average 1.0.
        if (const std::optional<float> touch = heat.Runners[side].FirstTouch) {
            sum += *touch;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}
