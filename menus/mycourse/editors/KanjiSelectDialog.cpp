/*
 * Lets the player tick kanji while stepping through the grades. One selection spans all grades, so
 * a change of grade leaves it alone.
 */
#include "menus/mycourse/editors/KanjiSelectDialog.h"

#include "core/kanji/KanjiGradeManager.h"
#include "core/kanji/LetterUtils.h"

void KanjiSelectDialog::Setup(Grade shownGrade, const QString& alreadyInputLetters)
{
    grade = std::min(shownGrade, ParamTable::GetUpmostGrade());
    selectedKanjiBackup = alreadyInputLetters;
    Set(selectedKanji, alreadyInputLetters);
    emit gradeChanged();
}

void KanjiSelectDialog::StepGrade(int steps)
{
    const QList<Grade> grades = ParamTable::GetGrades();
    // Adding the size keeps a step back from going negative: with 8 grades, index 0 and step -1
    // give 7, the last.
    grade = grades[(grades.indexOf(grade) + grades.size() + steps) % grades.size()];
    emit gradeChanged();
}

void KanjiSelectDialog::Toggle(const QString& kanji)
{
    // Unticking works even when the selection is full; a further tick then changes nothing.
    if (selectedKanji.contains(kanji))
        selectedKanji.remove(kanji);
    else if (IsMoreKanjiSelectable())
        selectedKanji += kanji;
    emit changed();
}

void KanjiSelectDialog::OnBackStep(bool /*isForced*/)
{
    // Restored before closing, so that the closed handler reads the old letters.
    Set(selectedKanji, selectedKanjiBackup);
    Close();
}

QStringList KanjiSelectDialog::Letters() const
{
    return LetterUtils::SplitLetters(KanjiGradeManager::Instance().GetAllLettersInGrade(grade));
}
