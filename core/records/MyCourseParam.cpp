/*
 * Holds the behaviour of a player-made course: writing it to the settings store, copying and
 * comparing it, and judging whether it can be played. The sync setters change the object first and
 * then hand it to SettingManager, so memory and store agree.
 */
#include "core/records/MyCourseParam.h"

#include "core/settings/SettingManager.h"

#include <algorithm>

void MyCourseParam::Save() const
{
    SettingManager::Instance().SetMyCourseParam(*this);
}

void MyCourseParam::SetSyncToCloud()
{
    IsSyncToCloud = true;
    SettingManager::Instance().SetMyCourseParamSyncToCloud(*this);
}

void MyCourseParam::UnsetSyncToCloud()
{
    IsSyncToCloud = false;
    SettingManager::Instance().SetMyCourseParamSyncToCloud(*this);
}

void MyCourseParam::SetUnfinishedSyncFlag()
{
    HasUnfinishedSync = true;
    // Passes only the id and the flag, so unsaved edits in this object are not handed over.
    SettingManager::Instance().SetMyCourseParamUnfinishedSync(Id, true);
}

void MyCourseParam::DeepCopy(const MyCourseParam& source)
{
    // Set aside because the assignment overwrites every field, the id and `IsSyncToCloud`
    // included.
    const bool hadUnfinishedSync = HasUnfinishedSync;
    *this = source;
    HasUnfinishedSync = hadUnfinishedSync;
}

bool MyCourseParam::IsContentsEqual(const MyCourseParam& other) const
{
    // Order counts for kanji and sentences alike. Sentences are compared as QuestionEntry, so
    // their ids, posed counts and weak counts make no difference.
    return CourseType == other.CourseType && Title == other.Title && KanjiSelections == other.KanjiSelections &&
           std::ranges::equal(MyQuestionEntries, other.MyQuestionEntries, &QuestionEntry::IsContentsEqual);
}

QString MyCourseParam::GetKanjiSelectionString() const
{
    return KanjiSelections.join(QString());
}

int MyCourseParam::GetNumQuestions() const
{
    switch (CourseType) {
    case MyCourseType::ByKanjiSelection: return static_cast<int>(KanjiSelections.size());
    case MyCourseType::ByQuestionEntry: return static_cast<int>(MyQuestionEntries.size());
    case MyCourseType::FromMyLibrary: return SettingManager::Instance().GetNumMyLibraryKanjiLetters();
    case MyCourseType::None: break;
    }
    return 0;
}

bool MyCourseParam::IsReadyToPlay() const
{
    if (CourseType == MyCourseType::ByKanjiSelection)
        return GetNumQuestions() >= ParamTable::NumMinKanjiInMyCourse;
    // My Library courses share this minimum with courses of own sentences.
    return GetNumQuestions() >= ParamTable::NumMinMyQuestionEntries;
}

void MyCourseParam::ReAssignQuestionEntryId()
{
    int id = 0;
    // Numbers follow list order, so three sentences get 1, 2 and 3 whatever they had before.
    // Nothing is stored until `Save`.
    for (MyQuestionEntry& entry : MyQuestionEntries)
        entry.Id = ++id;
}
