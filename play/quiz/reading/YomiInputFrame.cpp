/*
 * Lets the player spell a reading by tapping kana tiles and judges it once enough of them are
 * down. SetYomi deals the tiles; taps, undo and hints then work on the list of used tile indices,
 * from which the answer is derived. A wrong answer shakes and is cleared, a right one closes the
 * frame and runs the finish handler.
 */
#include "play/quiz/reading/YomiInputFrame.h"

#include "core/kanji/LetterUtils.h"
#include "core/media/SoundEffectManager.h"
#include "core/settings/SettingManager.h"
#include "engine/Random.h"

namespace {

constexpr float SHAKE_SECONDS = 0.5f;

int allowedMisses()
{
    const QString difficulty = SettingManager::Instance().GetValue(u"DIFFICULTY"_s);
    if (difficulty == u"DIFFICULTY_EASY")
        return 3;
    return difficulty == u"DIFFICULTY_HARD" ? 0 : 1;
}

// Misses 0, 1, 2, 3 and 4 give 0, 1, 2, 2 and 3; more stay at 3.
int weakScoreOf(int misses)
{
    return misses >= 4 ? 3 : std::min(misses, 2);
}

} // namespace

void YomiInputFrame::SetYomi(const QString& yomi, const QString& mainKanji)
{
    correctYomi = yomi;
    mainKanjiLetter = mainKanji;
    const int numTiles = yomi.size() <= NUM_DEFAULT_YOMI_BUTTONS ? NUM_DEFAULT_YOMI_BUTTONS : NUM_YOMI_BUTTONS_EX;
    const QStringList needed = LetterUtils::SplitLetters(yomi);
    // A reading of four letters leaves six of ten tiles for random kana; max keeps that count from
    // going negative for a very long reading.
    tiles = needed + LetterUtils::GetRandomHiraganaLetters(std::max(0, numTiles - static_cast<int>(needed.size())),
                                                           LetterUtils::ExpandYomiLetters(needed));
    Random::Instance().Shuffle(tiles);
    emit tilesDealt();
}

QString YomiInputFrame::Answer() const
{
    QString answer;
    for (const int tile : usedTiles)
        answer += tiles[tile];
    return answer;
}

int YomiInputFrame::usedTileBits() const
{
    int bits = 0;
    for (const int tile : usedTiles)
        bits |= 1 << tile;
    return bits;
}

void YomiInputFrame::OnYomiInput(int tile)
{
    if (!takesInput() || tile < 0 || tile >= tiles.size() || usedTiles.contains(tile))
        return;
    usedTiles << tile;
    emit changed();
    // The match is tested before the length, so a right answer of full length costs no miss.
    if (Answer() == correctYomi) {
        finishAnswer();
    } else if (usedTiles.size() >= correctYomi.size()) {
        ++missedScore;
        shakeAndClear();
    }
}

void YomiInputFrame::DeleteLastInputYomiLetter()
{
    if (takesInput() && !usedTiles.isEmpty())
        Set(usedTiles, usedTiles.first(usedTiles.size() - 1));
}

void YomiInputFrame::ShowHint()
{
    if (!takesInput())
        return;
    ++missedScore;
    // An empty answer starts every reading, so the hint then goes for the first letter.
    if (!correctYomi.startsWith(Answer())) {
        shakeAndClear();
        return;
    }
    const QString next = correctYomi.mid(usedTiles.size(), 1);
    for (int tile = 0; tile < tiles.size(); ++tile) {
        if (tiles[tile] == next && !usedTiles.contains(tile)) {
            emit tileEmphasized(tile);
            return;
        }
    }
}

void YomiInputFrame::shakeAndClear()
{
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Missed);
    // Clearing waits in the clip's callback; takesInput refuses taps while the clip plays.
    shake->Play(u"Shake"_s, SHAKE_SECONDS, [this] { Set(usedTiles, QList<int>()); });
}

void YomiInputFrame::finishAnswer()
{
    Set(isFinished, true);
    // With permanent hints neither result nor weak score is kept. Otherwise three misses on easy
    // still count as correct, with weak score 2.
    if (!Host().IsPermanentHintMode()) {
        Host().RecordResult(missedScore <= allowedMisses());
        SettingManager::Instance().SetKanjiWeakScore(mainKanjiLetter, true, weakScoreOf(missedScore));
    }
    RunHandler(OnAnswerFinishedHandler);
}
