/*
 * A state machine driven by `Tick`: an attempt is set up, a wait runs down, a kaku is drawn point
 * by point through the sheet's drawer, and the next wait follows. Misses come in through
 * `OnMissDetected`, which can happen while the drawer is still handling a point, so it leaves
 * flags in the attempt for `draw` and `endKaku` to read. Wiping the frame starts a new attempt but
 * keeps what was learnt on this blank. `Bind` and the correct letter must come before the first
 * tick.
 */
#include "play/opponent/writing/BdWriter.h"

#include "core/kanji/KanjiKakuManager.h"
#include "core/kanji/YomiganaManager.h"

namespace {

constexpr int MIN_ERASE_LETTER_THRESHOLD = 2;
constexpr int MAX_ERASE_LETTER_THRESHOLD = 4;
/// With this much on the paper, nobody starts over lightly.
constexpr int PATIENT_FROM_KAKU_NO = 11;
constexpr int EXTRA_MISSES_WHEN_PATIENT = 3;
constexpr int PROBING_WRONG_ORDER_RATIO = 92;
constexpr int UNKNOWN_WRONG_ORDER_RATIO = 70;
/// The order of the last few kaku is obvious.
constexpr int NUM_OBVIOUS_KAKUS = 3;
constexpr int HYBRID_STROKE_RATIO = 50;

bool chance(int percent)
{
    return Random::Instance().Chance(percent);
}

} // namespace

BdWriter::BdWriter(const BdIdentity& identity) : bd(identity), habits(identity.Draws), pace(identity) {}

void BdWriter::Bind(BdSheet newSheet)
{
    sheet = std::move(newSheet);
    hadAlreadyGoneWrong = false;
    probedKakuNo = 0;
    state = State::AttemptDue;
}

void BdWriter::DecideOnProbing()
{
    isProbingFinished = false;
    pace.IsProbing = !bd.IsStranger && chance(bd.Personality.ProbingRatio);
}

void BdWriter::Tick(float seconds, std::optional<int> rivalsKakuNo)
{
    rivalsKaku = rivalsKakuNo;
    if (state == State::AttemptDue)
        state = beginAttempt();
    // Also shields `updateBoost`, which reads the attempt: before the first `Bind` the state is
    // `Finished` and there is none.
    if (state == State::Finished)
        return;

    updateBoost();
    if (state == State::Drawing) {
        state = draw(seconds);
        return;
    }
    waitLeft -= seconds;
    if (waitLeft < 0) {
        // This only prepares the kaku; its first point is drawn on the next tick.
        beginKaku();
        state = State::Drawing;
    }
}

BdWriter::State BdWriter::beginAttempt()
{
    Random& random = Random::Instance();
    // Has to come before probing can be dropped below, since a prober goes for the right kanji.
    // Once dropped, probing stays off until `DecideOnProbing` is called again.
    const QString kanji = chooseLetter();
    if (!bd.IsStranger && chance(bd.Personality.UnknownLetterRatio))
        isUnknownLetterMode = true;
    else
        pace.IsProbing = false;

    // Replaces the whole attempt, so cursor, pen, thresholds and miss flags all start afresh.
    LetterPathChecker& letter = attempt.emplace(*sheet.Judge, pace, bd.Personality.BaseScale).Letter;
    letter.SetHaneExpand(bd.Personality.HaneExpansionRatio);
    // A wrong kanji that cannot be loaded gives way to the correct one. If that fails too, nothing
    // is written and the blank counts as finished.
    if (!letter.SetLetter(kanji) && !letter.SetLetter(correctLetter))
        return State::Finished;

    const int kakus = letter.GetNumTotalKakus();
    // With 8 kaku the bounds are 4 and 7, so the threshold lies from about half to three quarters
    // of the way through.
    attempt->BoostKakuThreshold = random.Range(std::max(1, kakus / 2), kakus * 3 / 4 + 1);
    attempt->EraseLetterThreshold = random.Range(MIN_ERASE_LETTER_THRESHOLD, MAX_ERASE_LETTER_THRESHOLD + 1);
    pace.StartAttempt();
    waitLeft = pace.DrawInitialWait(isUnknownLetterMode);
    // Repeated after the wait is drawn: a rival who is already far enough on clears the unknown
    // mode, and the stumped handler is then not called.
    updateBoost();
    if (isUnknownLetterMode && OnStumpedHandler)
        OnStumpedHandler(waitLeft);
    return State::InitialWait;
}

QString BdWriter::chooseLetter()
{
    if (hadAlreadyGoneWrong || pace.IsProbing || bd.IsStranger || chance(bd.Personality.CorrectLetterRatio))
        return correctLetter;
    // Set before the kanji is fetched, so a blank gets at most one wrong kanji, even after the
    // frame is wiped.
    hadAlreadyGoneWrong = true;
    return YomiganaManager::Instance().GetRandomLetterWithSameYomi(correctLetter);
}

/// Seeing the rival's strokes also reminds it of a letter that it did not know.
void BdWriter::updateBoost()
{
    pace.IsBoosted = rivalsKaku && (bd.IsQuizMode || *rivalsKaku >= attempt->BoostKakuThreshold);
    if (pace.IsBoosted)
        isUnknownLetterMode = false;
}

void BdWriter::beginKaku()
{
    LetterPathChecker& letter = attempt->Letter;
    // Either writer reaching the threshold ends the probing for good, also in later attempts,
    // until `DecideOnProbing`.
    if (std::max(rivalsKaku.value_or(0), kakuNo()) >= attempt->BoostKakuThreshold)
        isProbingFinished = true;

    // Going back one kaku fits both outcomes. Say 4 was tried in place of 3: after a miss the
    // cursor is still on 4 and returns to 3. If the judge took the stroke as the third, the cursor
    // has moved on to 5 and returns to 4, which is now due.
    if (std::exchange(attempt->IsOutOfOrder, false)) {
        letter.GoBackToPrevKaku();
    } else if (!letter.IsCurrentKakuTheLast() && isWrongKakuOrderOccurring()) {
        letter.ProceedToNextKaku();
        attempt->IsOutOfOrder = true;
    }
    attempt->IsSkippingHane = !bd.IsStranger && chance(bd.Personality.HaneSkippingRatio);
    attempt->HasMissedStroke = false;
    attempt->Pen.BeginKaku(habits.Next(0, 100) < HYBRID_STROKE_RATIO);
}

bool BdWriter::isWrongKakuOrderOccurring() const
{
    const LetterPathChecker& letter = attempt->Letter;
    if (bd.IsStranger || ParamTable::Instance().IsPerfectBdMode)
        return false;
    // Each place is probed out of order only until a miss there is noted in `probedKakuNo`. That
    // number outlives a wiped frame, so places already worked out are written in order next time.
    if (pace.IsProbing)
        return probedKakuNo < kakuNo() && !isProbingFinished && chance(PROBING_WRONG_ORDER_RATIO);
    // With 8 kaku the order is right from the sixth on. Probing is decided above and does not come
    // under this rule.
    if (kakuNo() > letter.GetNumTotalKakus() - NUM_OBVIOUS_KAKUS)
        return false;
    if (isUnknownLetterMode)
        return chance(UNKNOWN_WRONG_ORDER_RATIO);
    return KanjiKakuManager::Instance().IsKakuStartOfChunk(letter.GetLetter(), kakuNo()) &&
           !chance(bd.Personality.CorrectKakuOrderRatio);
}

BdWriter::State BdWriter::draw(float seconds)
{
    LetterPathChecker& letter = attempt->Letter;
    const Vec2 position = attempt->Pen.Advance(seconds);
    // The drawer can report a miss within this call, so the flags are read only afterwards.
    sheet.Drawer->HandlePointer(position, sheet.TakesInkAt(position));

    if (attempt->HasMissedTooMuch)
        return eraseLetter();
    if (!attempt->Pen.HasReachedEndOfStroke())
        return State::Drawing;
    const bool skipsHane = attempt->IsSkippingHane && letter.IsNextStrokeSkippable();
    // After a miss the cursor is already back at the start of the kaku, so moving to the next
    // segment would be wrong even if one is joined on.
    if (attempt->HasMissedStroke || !letter.IsNextStrokeConnected() || skipsHane)
        return endKaku();

    letter.ProceedToNextStroke();
    attempt->Pen.ContinueKaku();
    habits.Advance();
    return State::Drawing;
}

BdWriter::State BdWriter::endKaku()
{
    LetterPathChecker& letter = attempt->Letter;
    // Lifting the pen comes first because it can complete the letter or bring a miss. The state is
    // still `Drawing`, so such a miss is accepted.
    liftPen();
    if (sheet.Drawer->IsLetterDrawn())
        return State::Finished;
    // Out of strokes, with the judge still waiting: one ran too long and was taken back without a miss, or the letter
    // in mind is a wrong one that the right one begins with.
    if (letter.IsCurrentKakuTheLast() && !attempt->HasMissedStroke)
        OnMissDetected();

    // After a miss the cursor and the wait have been set by `OnMissDetected` and must be left
    // alone.
    if (!attempt->HasMissedStroke) {
        pace.ContinuousMissCount = 0;
        letter.ProceedToNextKaku();
        waitLeft = pace.DrawInterKakuWait(letter, false);
    }
    return State::InterKakuWait;
}

BdWriter::State BdWriter::eraseLetter()
{
    liftPen();
    // Lifting the pen may have completed the letter after all, and a finished letter must not be
    // wiped.
    if (sheet.Drawer->IsLetterDrawn())
        return State::Finished;
    sheet.Drawer->ResetAllDrawnPaths();
    return State::AttemptDue;
}

void BdWriter::liftPen()
{
    sheet.Drawer->HandlePointer({}, false);
}

void BdWriter::OnMissDetected()
{
    // Misses that arrive while it is not writing are ignored. This also ensures that there is an
    // attempt to mark.
    if (HasHandFree())
        return;
    LetterPathChecker& letter = attempt->Letter;
    const int patience = kakuNo() >= PATIENT_FROM_KAKU_NO ? EXTRA_MISSES_WHEN_PATIENT : 0;
    attempt->HasMissedStroke = true;
    // The limit is 2 to 4 misses in a row, or 5 to 7 from the eleventh kaku on. A kaku that
    // succeeds sets the count back to 0.
    if (++pace.ContinuousMissCount >= attempt->EraseLetterThreshold + patience)
        attempt->HasMissedTooMuch = true;
    // The number noted is the place that was due, not the kaku tried. If 4 was tried in place of
    // 3, it becomes 3, and the third is then written in order.
    if (pace.IsProbing)
        probedKakuNo = std::max(probedKakuNo, attempt->IsOutOfOrder ? kakuNo() - 1 : kakuNo());

    // The rewind must come before the wait is drawn, which measures the segment under the cursor.
    while (letter.IsPrevStrokeConnected())
        letter.GoBackToPrevStroke();
    attempt->Pen.OnMissed();
    waitLeft = pace.DrawInterKakuWait(letter, true);
}
