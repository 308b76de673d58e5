/*
 * Holds the collected kanji as one string per grade in the `account` store. Queries join those
 * strings and filter the copy, while adding and removing rewrite the string of the kanji's own
 * grade. When the grade assignment changes, `reorganizeMyLibraryKanjiLetters` deals all the
 * letters out again and notes the assignment used.
 */
#include "core/progress/MyLibrary.h"

#include "core/ParamTable.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/kanji/KanjiKakuManager.h"
#include "core/kanji/LetterUtils.h"
#include "core/kanji/YomiganaManager.h"
#include "engine/Random.h"

namespace {

const QString SORTED_UNDER = u"ML_KANJI_GRADE_ASSIGNMENT"_s;

} // namespace

QString MyLibrary::GetMyLibraryKey(Grade grade)
{
    return u"P_1"_s + ParamTable::GradeToKey(grade) + u"_MY_LIBRARY"_s;
}

QString MyLibrary::GetAllMyLibraryKanjiLetters() const
{
    QString letters;
    for (const Grade grade : ParamTable::GetGrades())
        letters += GetMyLibraryKanjiLetters(grade);
    return letters;
}

QString MyLibrary::GetMyLibraryKanjiLetters(Grade grade) const
{
    return account.GetString(GetMyLibraryKey(grade));
}

QString MyLibrary::GetMyLibraryKanjiLetters(int numKaku) const
{
    // `removeIf` edits the temporary joined string, not what is stored.
    return GetAllMyLibraryKanjiLetters().removeIf(
        [&](QChar kanji) { return KanjiKakuManager::Instance().GetKakuCount(kanji) != numKaku; });
}

QString MyLibrary::GetMyLibraryKanjiLetters(const QString& firstYomiLetter) const
{
    return GetAllMyLibraryKanjiLetters().removeIf([&](QChar kanji) {
        return !YomiganaManager::Instance().IsFirstYomiLetterContainedInKanji(kanji, firstYomiLetter);
    });
}

QStringList MyLibrary::GetRandomMyLibraryKanjiLetters(int maxNum) const
{
    // `mid` takes a negative length to mean "all the rest", so the clamp makes a negative maximum
    // give an empty list. Asking for 10 from a library of 3 gives 3.
    return GetAllMyLibraryKanjiLetterList().mid(0, std::max(maxNum, 0));
}

QStringList MyLibrary::GetAllMyLibraryKanjiLetterList() const
{
    QStringList letters = LetterUtils::SplitLetters(GetAllMyLibraryKanjiLetters());
    Random::Instance().Shuffle(letters);
    return letters;
}

int MyLibrary::GetNumMyLibraryKanjiLetters() const
{
    return static_cast<int>(GetAllMyLibraryKanjiLetters().size());
}

bool MyLibrary::IsKanjiInMyLibrary(const QString& kanji) const
{
    // Any string contains the empty string, hence the separate check.
    return !kanji.isEmpty() && GetAllMyLibraryKanjiLetters().contains(kanji);
}

bool MyLibrary::AddKanjiToMyLibrary(const QString& kanji)
{
    auto& grades = KanjiGradeManager::Instance();
    const Grade grade = grades.GetLetterGrade(kanji);
    const QString letters = GetMyLibraryKanjiLetters(grade);
    // A grade above the upmost stands for a kanji in no grade, which has no string to go into.
    if (grade > ParamTable::GetUpmostGrade() || letters.contains(kanji))
        return false;
    // The new kanji is appended and then sorted into its place in the grade table.
    account.SetString(GetMyLibraryKey(grade), grades.SortKanjiStringByGradeEntry(letters + kanji, grade));
    IsCardRecordRelatedDataUpdated = true;
    return true;
}

void MyLibrary::RemoveKanjiFromMyLibrary(const QString& kanji)
{
    const Grade grade = KanjiGradeManager::Instance().GetLetterGrade(kanji);
    // The string is written back only if the kanji was in it.
    if (QString letters = GetMyLibraryKanjiLetters(grade);
        grade <= ParamTable::GetUpmostGrade() && letters.contains(kanji))
        account.SetString(GetMyLibraryKey(grade), letters.remove(kanji));
}

KanjiAssignment MyLibrary::GetMyLibraryKanjiGradeAssignment() const
{
    return toAssignment(account.GetString(SORTED_UNDER));
}

void MyLibrary::SetMyLibraryKanjiGradeAssignment(KanjiAssignment assignment)
{
    account.SetString(SORTED_UNDER, toText(assignment));
}

void MyLibrary::reorganizeMyLibraryKanjiLetters()
{
    // Sorting drops what the table lacks, so a table that failed to load would empty the library.
    if (KanjiGradeManager::Instance().GetAllLetters().isEmpty())
        return;
    // All letters are gathered before the first write. Read grade by grade inside the loop, a
    // kanji that changes grade could be lost when its old string is overwritten.
    if (const QString all = GetAllMyLibraryKanjiLetters(); !all.isEmpty()) {
        for (const Grade grade : ParamTable::GetGrades())
            account.SetString(GetMyLibraryKey(grade),
                              KanjiGradeManager::Instance().SortKanjiStringByGradeEntry(all, grade));
    }
    // Noted even for an empty library, but not after the early return above, so the old assignment
    // stays on record until a sort has really been possible.
    SetMyLibraryKanjiGradeAssignment(GetKanjiGradeAssignment());
    IsCardRecordRelatedDataUpdated = true;
}

// The noted assignment is kept; only the letters go.
void MyLibrary::clearMyLibrary()
{
    for (const Grade grade : ParamTable::GetGrades())
        account.DeleteKey(GetMyLibraryKey(grade));
}
