/// How well the player knows each kanji, for writing and for reading (`isYomi`), and how many they
/// have written. A weak score is absent until the kanji is judged; 0 means memorized and is final. A damaged one reads
/// as absent.
#pragma once

#include "core/records/KanjiNumRecord.h"
#include "core/settings/PlayerStore.h"

#include <optional>

class KanjiProgress : public virtual PlayerStore {
public:
    struct LetterCounts {
        int Memorized = 0;
        int Weak = 0;
    };

    bool IsKanjiWeakScoreSet(const QString& kanji, bool isYomi) const;
    int GetKanjiWeakScore(const QString& kanji, bool isYomi) const;
    void SetKanjiWeakScore(const QString& kanji, bool isYomi, int score);
    void ClearKanjiWeakScore(const QString& kanji, bool isYomi);
    LetterCounts GetNumMemorizedLetters(Grade grade, bool isYomi) const;
    int GetTotalNumMemorizedLetters(bool isYomi) const;

    /// Notes today's memorized total in the history of the last five days played.
    void UpdateNumMamorizedKanjiRecord(bool isYomi);
    /// Newest first.
    QList<KanjiNumRecord> GetNumMemorizedKanjiRecords(bool isYomi) const;
    std::optional<KanjiNumRecord> GetLatestNumMemorizedKanjiRecord(bool isYomi) const;
    bool HasNumMemorizedKanjiRecordedToday(bool isYomi) const;

    /// Counts one written kanji, unless it is being repeated just to climb the leaderboard.
    void RecordWroteKanji(const QString& kanji);
    int GetNumWroteKanji(Grade grade) const;
    void SetNumWroteKanji(Grade grade, int count);
    int GetNumTotalWroteKanji() const;
    void SetNumTotalWroteKanji(int count);

protected:
    void clearKanjiProgress();

private:
    std::optional<int> weakScore(const QString& kanji, bool isYomi) const;
};
