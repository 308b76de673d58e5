/*
 * Stores a weak score per kanji, apart for writing and reading, and derives the memorized totals
 * by scanning the letters of each grade. Those totals feed a short daily history held in numbered
 * slots, slot 0 being the newest. Written kanji are counted per grade and in total, with a window
 * of recent letters that holds back repeats.
 */
#include "core/progress/KanjiProgress.h"

#include "core/ParamTable.h"
#include "core/kanji/KanjiGradeManager.h"
#include "engine/Calendar.h"

namespace {

constexpr int HISTORY_DAYS = 5;
constexpr int RECENT_KANJI_KEPT = 50;
// The test is "more than", so a kanji is counted six times within the window and refused the
// seventh.
constexpr int MAX_RECENT_REPEATS = 5;

const QString RECENTLY_WROTE = u"RECENTLY_WROTE_KANJIS"_s;
const QString TOTAL_WROTE = u"P_1_TOTAL_WROTE_KANJI"_s;

QString weakScoreKey(const QString& kanji, bool isYomi)
{
    return kanji + (isYomi ? u"_R_WEAK_SCORE"_s : u"_WEAK_SCORE"_s);
}

QString historyKey(int slot, bool isYomi)
{
    return (isYomi ? u"P_1MEM_R_KANJI_DATE_"_s : u"P_1MEM_KANJI_DATE_"_s) + QString::number(slot);
}

QString wroteKey(Grade grade)
{
    return u"NUM_WROTE_KANJI"_s + ParamTable::GradeToKey(grade);
}

/// "day,month,year,count".
QString pack(const KanjiNumRecord& record)
{
    return u"%1,%2,%3,%4"_s.arg(record.Date.day())
        .arg(record.Date.month())
        .arg(record.Date.year())
        .arg(record.NumKanji);
}

// "5,3,2024,120" gives 5 March 2024 with 120 kanji. An empty slot splits into one part and so
// reads as no record.
std::optional<KanjiNumRecord> unpack(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    // A failed conversion yields 0, which would pass for a real count; in the date a 0 already
    // makes the `QDate` invalid.
    bool isNumber = false;
    const KanjiNumRecord record{QDate(parts[2].toInt(), parts[1].toInt(), parts[0].toInt()), parts[3].toInt(&isNumber)};
    return isNumber && record.Date.isValid() ? std::optional(record) : std::nullopt;
}

} // namespace

std::optional<int> KanjiProgress::weakScore(const QString& kanji, bool isYomi) const
{
    // A damaged score is no judgement: the kanji reads as never judged, not as memorized, and the next one replaces it.
    return account.FindCount(weakScoreKey(kanji, isYomi));
}

bool KanjiProgress::IsKanjiWeakScoreSet(const QString& kanji, bool isYomi) const
{
    return weakScore(kanji, isYomi).has_value();
}

// Gives 0 both for a memorized kanji and for one never judged; `IsKanjiWeakScoreSet` tells them
// apart.
int KanjiProgress::GetKanjiWeakScore(const QString& kanji, bool isYomi) const
{
    return weakScore(kanji, isYomi).value_or(0);
}

void KanjiProgress::SetKanjiWeakScore(const QString& kanji, bool isYomi, int score)
{
    // An absent score does not equal 0, so a first judgement passes. A stored 0 stays until
    // `ClearKanjiWeakScore` removes it.
    if (weakScore(kanji, isYomi) == 0)
        return;
    account.SetInt(weakScoreKey(kanji, isYomi), score);
    IsCardRecordRelatedDataUpdated = true;
}

void KanjiProgress::ClearKanjiWeakScore(const QString& kanji, bool isYomi)
{
    account.DeleteKey(weakScoreKey(kanji, isYomi));
    IsCardRecordRelatedDataUpdated = true;
}

// Scores of 0, 0, 3 and one absent give two memorized and one weak: a kanji never judged is in
// neither count.
KanjiProgress::LetterCounts KanjiProgress::GetNumMemorizedLetters(Grade grade, bool isYomi) const
{
    LetterCounts counts;
    const QString letters = KanjiGradeManager::Instance().GetAllLettersInGrade(grade);
    for (const QChar kanji : letters) {
        if (const std::optional<int> score = weakScore(kanji, isYomi))
            ++(*score == 0 ? counts.Memorized : counts.Weak);
    }
    return counts;
}

int KanjiProgress::GetTotalNumMemorizedLetters(bool isYomi) const
{
    int total = 0;
    for (const Grade grade : ParamTable::GetGrades())
        total += GetNumMemorizedLetters(grade, isYomi).Memorized;
    return total;
}

void KanjiProgress::UpdateNumMamorizedKanjiRecord(bool isYomi)
{
    if (!HasNumMemorizedKanjiRecordedToday(isYomi)) {
        // The records are read before any slot is rewritten, so none is copied over another. With
        // five stored, the newest four move to slots 1 to 4 and the oldest drops out. A second
        // call on the same day skips this and only replaces slot 0.
        const QList<KanjiNumRecord> earlier = GetNumMemorizedKanjiRecords(isYomi).mid(0, HISTORY_DAYS - 1);
        for (int slot = 0; slot < earlier.size(); ++slot)
            account.SetString(historyKey(slot + 1, isYomi), pack(earlier[slot]));
    }
    account.SetString(historyKey(0, isYomi), pack({Calendar::Instance().Today(), GetTotalNumMemorizedLetters(isYomi)}));
}

QList<KanjiNumRecord> KanjiProgress::GetNumMemorizedKanjiRecords(bool isYomi) const
{
    QList<KanjiNumRecord> records;
    for (int slot = 0; slot < HISTORY_DAYS; ++slot) {
        const auto record = unpack(account.GetString(historyKey(slot, isYomi)));
        // Slots fill from 0 without gaps, so the first unreadable one ends the history.
        if (!record)
            break;
        records << *record;
    }
    return records;
}

std::optional<KanjiNumRecord> KanjiProgress::GetLatestNumMemorizedKanjiRecord(bool isYomi) const
{
    return unpack(account.GetString(historyKey(0, isYomi)));
}

bool KanjiProgress::HasNumMemorizedKanjiRecordedToday(bool isYomi) const
{
    const auto latest = GetLatestNumMemorizedKanjiRecord(isYomi);
    return latest && latest->Date == Calendar::Instance().Today();
}

void KanjiProgress::RecordWroteKanji(const QString& kanji)
{
    const QString recent = account.GetString(RECENTLY_WROTE);
    if (recent.count(kanji) > MAX_RECENT_REPEATS)
        return;
    // Only counted kanji enter the window, so a refused one becomes countable again after enough
    // other kanji have pushed it out.
    account.SetString(RECENTLY_WROTE, QString(recent + kanji).right(RECENT_KANJI_KEPT));
    // A grade above the upmost means the kanji belongs to no grade; it then counts in the total
    // alone.
    if (const Grade grade = KanjiGradeManager::Instance().GetLetterGrade(kanji); grade <= ParamTable::GetUpmostGrade())
        account.Increment(wroteKey(grade));
    // The getter has to run first, since it may seed a missing total. A plain increment would
    // create the key and shut the seed out.
    SetNumTotalWroteKanji(GetNumTotalWroteKanji() + 1);
}

int KanjiProgress::GetNumWroteKanji(Grade grade) const
{
    return account.GetCount(wroteKey(grade));
}

void KanjiProgress::SetNumWroteKanji(Grade grade, int count)
{
    account.SetInt(wroteKey(grade), count);
}

int KanjiProgress::GetNumTotalWroteKanji() const
{
    // Whatever is memorized was written at least once.
    if (!account.HasKey(TOTAL_WROTE)) {
        // Nothing is stored while the memorized total is 0, so a later call can still seed the
        // count.
        if (const int memorized = GetTotalNumMemorizedLetters(false); memorized != 0)
            account.SetInt(TOTAL_WROTE, memorized);
    }
    return account.GetCount(TOTAL_WROTE);
}

void KanjiProgress::SetNumTotalWroteKanji(int count)
{
    account.SetInt(TOTAL_WROTE, count);
}

// Removes the weak scores and the daily history; the counts of written kanji and the recent window
// stay.
void KanjiProgress::clearKanjiProgress()
{
    QString letters;
    for (const Grade grade : ParamTable::GetGrades())
        letters += KanjiGradeManager::Instance().GetAllLettersInGrade(grade);
    for (const bool isYomi : {false, true}) {
        // `std::as_const` keeps the loop from detaching the implicitly shared string.
        for (const QChar kanji : std::as_const(letters))
            ClearKanjiWeakScore(kanji, isYomi);
        for (int slot = 0; slot < HISTORY_DAYS; ++slot)
            account.DeleteKey(historyKey(slot, isYomi));
    }
}
