/// Which kanji belong to which grade. The answer depends on the assignment that the player follows: the school grades
/// after or before the 2020 revision, or the five proficiency levels.
#pragma once

#include "core/Enums.h"
#include "core/kanji/LazyTable.h"
#include "engine/Service.h"

#include <QHash>
#include <QStringList>

#include <map>

struct KanjiGradeTable {
    /// Each grade's kanji in teaching order, lowest grade first.
    std::map<Grade, QString> Letters;
    QHash<QChar, Grade> Grades;
};

class KanjiGradeManager : public Service<KanjiGradeManager> {
public:
    KanjiGradeManager();

    void SetKanjiAssigment(KanjiAssignment assignment) { currentKanjiAssigment = assignment; }
    [[nodiscard]] KanjiAssignment GetKanjiAssigment() const { return currentKanjiAssigment; }
    [[nodiscard]] const KanjiGradeTable& GetTable(KanjiAssignment assignment) const;

    /// `OverTwo` for anything but a kanji of the table in force.
    [[nodiscard]] Grade GetLetterGrade(QStringView letter) const;
    [[nodiscard]] bool IsLetterKanjiInTargetRange(QStringView letter) const;

    [[nodiscard]] QString GetAllLettersInGrade(Grade grade) const;
    [[nodiscard]] QString GetAllLettersInGradeGroup(GradeGroup group) const;
    /// Every kanji of the table in force, lowest grade first.
    [[nodiscard]] QString GetAllLetters() const;

    /// Distinct kanji; all of the grade's when it has fewer than `count`.
    [[nodiscard]] QStringList GetRandomLettersInGrade(Grade grade, int count) const;
    /// Every grade is equally likely, whatever its size.
    [[nodiscard]] QString GetRandomLetterInAllGrades() const;

    /// The sorts keep each kanji once and drop whatever is outside the grade, or outside every grade.
    [[nodiscard]] QString SortKanjiStringByGradeEntry(QStringView letters, Grade grade) const;
    [[nodiscard]] QStringList SortKanjiListByGradeEntry(const QStringList& letters, Grade grade) const;
    [[nodiscard]] QStringList SortKanjiListByGradeEntry(const QStringList& letters) const;

private:
    [[nodiscard]] const KanjiGradeTable& current() const { return GetTable(currentKanjiAssigment); }

    LazyTable<KanjiGradeTable> kanjiGradeTable;
    LazyTable<KanjiGradeTable> kanjiGradeTablePre2020;
    LazyTable<KanjiGradeTable> kanjiGradeTableJlpt;
    KanjiAssignment currentKanjiAssigment = KanjiAssignment::None;
};
