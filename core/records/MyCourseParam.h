/// A course made by the player: a choice of kanji, own sentences, or the whole of My Library.
/// Editors work on a copy and commit it with `DeepCopy` and `Save`.
#pragma once

#include "core/Enums.h"
#include "core/ParamTable.h"
#include "core/records/QuestionEntry.h"

#include <QList>

struct MyCourseParam {
    int Id = 0; ///< 1 to `ParamTable::NUM_MAX_MY_COURSES` once stored.
    bool IsSyncToCloud = false;
    bool HasUnfinishedSync = false; ///< An upload or a withdrawal is still pending.
    MyCourseType CourseType = MyCourseType::ByKanjiSelection;
    QString Title;
    QStringList KanjiSelections; ///< One kanji an item, in selection order.
    QList<MyQuestionEntry> MyQuestionEntries;
    MyCoursePoseOrder PoseOrder = MyCoursePoseOrder::Random;
    MyCoursePosePriority PosePriority = MyCoursePosePriority::All;
    int StartNo = 1;                                            ///< First question number in sequential order.
    int NumQuestions = ParamTable::NumTrainingQuestionsDefault; ///< Questions a play.

    /// These five write to the settings store at once.
    void Save() const;
    void SetSyncToCloud();
    void UnsetSyncToCloud();
    void SetUnfinishedSyncFlag();

    /// Takes over everything but `HasUnfinishedSync`.
    void DeepCopy(const MyCourseParam& source);
    /// Compares type, title, kanji and sentences; not the id, the flags or the posing settings.
    bool IsContentsEqual(const MyCourseParam& other) const;

    QString GetKanjiSelectionString() const;
    /// How many questions the course has to choose from.
    int GetNumQuestions() const;
    bool IsReadyToPlay() const;
    void ReAssignQuestionEntryId();
};
