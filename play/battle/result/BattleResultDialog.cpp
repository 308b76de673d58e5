/*
 * Builds one row per question, starts their count-ups staggered, and adds up what the rows show at
 * each of their changes. The last row's end emits rowsCounted, the cue for the owner to call
 * ShowVerdict, which this dialog never does by itself. Setup comes first, since it creates the
 * rows that UpdateScores works on.
 */
#include "play/battle/result/BattleResultDialog.h"

#include "core/media/SoundEffectManager.h"
#include "core/settings/SettingManager.h"
#include "engine/look/Theme.h"
#include "play/battle/result/SingleLetterBattleResultDisplay.h"
#include "ui/cards/KanjiDetailCard.h"
#include "ui/leaderboard/LeaderBoardDialog.h"

using enum BattleRecord::Result;

namespace {
constexpr float SINGLE_SCORE_BAR_DISPLAY_DELAY = 0.22f;
constexpr float SINGLE_SCORE_BAR_DISPLAY_DURATION = 0.7f;
} // namespace

void BattleResultDialog::Setup(const CourseParam& course, const Contestant& mySide, const Contestant& opponentsSide,
                               const QList<Row>& questions)
{
    courseParam = course;
    // A neutral value until ShowVerdict, so that a verdict from an earlier Setup does not linger
    // in the caption's text and color.
    result = TIED;
    hasRanking = ParamTable::Instance().IsBattleLeaderBoardEnabled && SettingManager::IsBattleRecordingNeeded(course);
    me->Setup(mySide);
    opponent->Setup(opponentsSide);
    caption->Pose(u"Hide"_s, 0);
    // Old rows go first because the delays and the test for the last row both rely on the list's
    // count.
    rows->DestroyAll();
    allPoints = 0;
    for (const Row& question : questions) {
        // Read before the row is added, so the first row starts at 0 seconds, the second at 0.22
        // and the third at 0.44.
        const float delay = SINGLE_SCORE_BAR_DISPLAY_DELAY * static_cast<float>(rows->Count());
        auto* row = rows->Add(
            new SingleLetterBattleResultDisplay(this, question.Kanji, question.MyScore, question.OpponentsScore));
        allPoints += question.MyScore + question.OpponentsScore;
        connect(row, &SceneObject::changed, this, &BattleResultDialog::sumRows);
        connect(row, &SingleLetterBattleResultDisplay::kanjiTapped, this,
                [this, kanji = question.Kanji] { openKanjiCard(kanji); });
        // The count now includes this row, so it matches the number of questions for the last row
        // alone. That row starts latest and runs as long as the others, so it also ends last. With
        // no questions there is no row and rowsCounted is not emitted.
        const Handler onEnded = rows->Count() == questions.size() ? Handler([this] { emit rowsCounted(); }) : Handler();
        row->Invoke(u"animate"_s, delay,
                    [row, onEnded] { row->AnimateScoreGaugeBar(SINGLE_SCORE_BAR_DISPLAY_DURATION, onEnded); });
    }
    sumRows();
    emit changed();
}

void BattleResultDialog::sumRows()
{
    // Summed afresh from the shown numbers rather than the final ones, so the totals match the
    // rows on screen while they count up.
    myTotal = opponentsTotal = 0;
    for (const auto* row : rows->Items<SingleLetterBattleResultDisplay>()) {
        myTotal += row->ShownMyScore();
        opponentsTotal += row->ShownOpponentsScore();
    }
    emit counted();
}

void BattleResultDialog::UpdateScores(const QList<Row>& questions)
{
    const QList<SingleLetterBattleResultDisplay*> shown = rows->Items<SingleLetterBattleResultDisplay>();
    allPoints = 0;
    // Rows and questions are paired by position, so the order must be that of Setup. A surplus on
    // either side is ignored.
    for (qsizetype i = 0; i < std::min(shown.size(), questions.size()); ++i) {
        shown[i]->SetScores(questions[i].MyScore, questions[i].OpponentsScore);
        allPoints += questions[i].MyScore + questions[i].OpponentsScore;
    }
    sumRows();
    emit changed();
}

void BattleResultDialog::ShowVerdict(BattleRecord::Result battleResult)
{
    // Stored before the signal, because the caption's key and color are read from it.
    result = battleResult;
    emit changed();
    caption->PlayIn(u"Show"_s, Theme::slowSeconds);
    const bool hasWon = result == WON;
    emit verdictShown(hasWon);
    if (result == TIED)
        return;
    SoundEffectManager::Instance().PlaySoundEffect(hasWon ? SoundEffect::Achieve1 : SoundEffect::Lost);
    (hasWon ? me : opponent)->Avatar->PlayHappyFace(0);
    (hasWon ? opponent : me)->Avatar->PlaySadFace(0);
}

QString BattleResultDialog::captionKey() const
{
    return result == WON ? u"BATTLE_WON"_s : result == LOST ? u"BATTLE_LOST"_s : u"BATTLE_TIED"_s;
}

QColor BattleResultDialog::captionColor() const
{
    return result == WON ? Theme::vermilion : result == LOST ? Theme::indigo : Theme::green;
}

void BattleResultDialog::OpenRanking()
{
    LeaderBoardDialog::Instance().OpenFor(courseParam, LeaderBoardRecordType::BattleRecord);
}

void BattleResultDialog::openKanjiCard(const QString& kanji)
{
    KanjiDetailCard& card = KanjiDetailCard::Instance();
    card.Setup(kanji, true, false, true, true, false);
    card.PushKanjiCard(kanji);
    card.Open();
}
