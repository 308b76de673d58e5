/// The kanji that the player has collected, stored grade by grade in grade-table order. The two
/// school assignments share one library; the proficiency assignment has its own.
#pragma once

#include "core/settings/PlayerOptions.h"

class MyLibrary : public virtual PlayerOptions {
public:
    static QString GetMyLibraryKey(Grade grade);

    QString GetAllMyLibraryKanjiLetters() const;
    QString GetMyLibraryKanjiLetters(Grade grade) const;
    QString GetMyLibraryKanjiLetters(int numKaku) const;
    QString GetMyLibraryKanjiLetters(const QString& firstYomiLetter) const;
    QStringList GetRandomMyLibraryKanjiLetters(int maxNum) const;
    /// Shuffled.
    QStringList GetAllMyLibraryKanjiLetterList() const;
    int GetNumMyLibraryKanjiLetters() const;
    bool IsKanjiInMyLibrary(const QString& kanji) const;

    /// False when it is there already, or is in no grade.
    bool AddKanjiToMyLibrary(const QString& kanji);
    void RemoveKanjiFromMyLibrary(const QString& kanji);

    /// The assignment under which the library was last sorted.
    KanjiAssignment GetMyLibraryKanjiGradeAssignment() const;
    void SetMyLibraryKanjiGradeAssignment(KanjiAssignment assignment);

protected:
    /// Files every kanji under the grade it has in the current assignment.
    void reorganizeMyLibraryKanjiLetters();
    void clearMyLibrary();
};
