/*
 * Keeps the player's My Courses in memory in their display order and writes each change through to
 * the settings store. A course's number is its position plus one, whereas its id stays the same
 * when courses move. Adding, deleting and swapping all end by storing the order of ids and
 * announcing the change. Cloud upload and removal go through `sharing`, and a stash remembers
 * which courses to upload again after all were withdrawn.
 */
#include "core/mycourse/MyCourseParamManager.h"

#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"
#include "engine/Log.h"

#include <algorithm>

namespace {

const QString NO_STORAGE = u"The file storage is not available."_s;

QList<int> idsOf(const QList<MyCoursePtr>& courses)
{
    QList<int> ids;
    for (const MyCoursePtr& course : courses)
        ids << course->Id;
    return ids;
}

QString titleOfCopy(const QString& title)
{
    const QString postfix = MenuStringManager::Instance().GetString(u"COPYIED_POSTFIX"_s);
    // A title that already holds the postfix is kept, so a copy of a copy does not gather several.
    // Otherwise the result is cut to the longest title allowed.
    return title.contains(postfix) ? title : QString(title + postfix).left(ParamTable::MaxMyCourseTitleLen);
}

} // namespace

MyCourseParamManager::MyCourseParamManager()
{
    ReloadMyCourseParam();
    connect(&MenuStringManager::Instance(), &MenuStringManager::playerDataReplaced, this,
            &MyCourseParamManager::ReloadMyCourseParam);
    connect(&SettingManager::Instance(), &PlayerStore::myCourseUnfinishedSyncChanged, this,
            [this](int id, bool isUnfinished) {
                // The id may belong to a course that is not in the list; the lookup then gives
                // null and nothing is announced.
                if (const MyCoursePtr course = GetMyCourseParamById(id)) {
                    course->HasUnfinishedSync = isUnfinished;
                    emit myCoursesChanged();
                }
            });
}

void MyCourseParamManager::ReloadMyCourseParam()
{
    // Every record is built anew, so a pointer taken before a reload no longer belongs to the
    // list, even if its id does.
    courses.clear();
    for (const MyCourseParam& course : SettingManager::Instance().LoadAllMyCourseParams())
        courses << std::make_shared<MyCourseParam>(course);

    const QList<int> order = SettingManager::Instance().GetMyCourseParamIdOrder();
    // The stored order is used only if it holds exactly the ids of the loaded courses. An order of
    // 3, 1, 2 then puts course 3 first.
    if (std::ranges::is_permutation(order, idsOf(courses)))
        std::ranges::sort(courses, {}, [&](const MyCoursePtr& course) { return order.indexOf(course->Id); });
    else if (!courses.isEmpty())
        Log::Error(
            u"The stored order of %1 ids does not match the %2 My Courses; listing them by id"_s.arg(order.size())
                .arg(courses.size()));
    emit myCoursesChanged();
}

int MyCourseParamManager::GetMyCourseNo(const MyCoursePtr& course) const
{
    // Null or a course that is not listed gives 0, because its index is -1.
    return static_cast<int>(courses.indexOf(course)) + 1;
}

MyCoursePtr MyCourseParamManager::GetMyCourseParamById(int id) const
{
    // An unknown id gives index -1, for which `value` returns a null pointer.
    return courses.value(idsOf(courses).indexOf(id));
}

bool MyCourseParamManager::DoesMyCourseFromMyLibraryAlreadyExists() const
{
    return std::ranges::count(courses, MyCourseType::FromMyLibrary, &MyCourseParam::CourseType) > 0;
}

void MyCourseParamManager::AddAndSaveMyCourseParam(const MyCoursePtr& course, bool addToLast, int insertionIndex)
{
    // An id below 1 or one already in use would clash in the store, so the course is neither saved
    // nor listed.
    if (course->Id < 1 || GetMyCourseParamById(course->Id)) {
        Log::Error(u"No vacant id for the My Course "_s + course->Title);
        return;
    }
    course->Save();
    // The clamp keeps the index valid for insertion even when a caller passes a negative one.
    courses.insert(addToLast ? courses.size() : std::clamp(insertionIndex, 0, GetMaxMyCourseNo()), course);
    commitOrder();
    emit coursePlaced(GetMyCourseNo(course));
}

// The pointer is taken by value, so the record outlives its removal from the list.
void MyCourseParamManager::DeleteMyCourseParam(MyCoursePtr course, const TextHandler& onFinished)
{
    if (course->IsSyncToCloud)
        UnsyncMyCourseParam(course, onFinished);
    SettingManager::Instance().DeleteMyCourse(*course);
    // By id: a download may have replaced the records while a dialog held this one.
    courses.removeOne(GetMyCourseParamById(course->Id));
    commitOrder();
    emit courseDeleted();
}

void MyCourseParamManager::CopyMyCourseParam(int srcId, int dstId, bool isAddNew)
{
    const MyCoursePtr source = GetMyCourseParamById(srcId);
    const MyCoursePtr replaced = isAddNew ? nullptr : GetMyCourseParamById(dstId);
    if (!source)
        return;
    // The position must be read before the deletion. Replacing course number 3 gives index 2, and
    // the copy becomes number 3 again. With nothing to replace the index is -1, which goes unused
    // because the copy is appended.
    const int index = GetMyCourseNo(replaced) - 1;
    if (replaced)
        DeleteMyCourseParam(replaced);

    const auto copy = std::make_shared<MyCourseParam>();
    copy->DeepCopy(*source);
    // Asked for after the deletion, when the id of the replaced course is no longer in use.
    copy->Id = SettingManager::Instance().GetMinVacantCourseId();
    copy->Title = titleOfCopy(source->Title);
    // The copy has not been uploaded itself, so it must not take over the source's cloud mark.
    copy->IsSyncToCloud = false;
    AddAndSaveMyCourseParam(copy, !replaced, index);
}

void MyCourseParamManager::SwapMyCourseNo(int courseNo1, int courseNo2)
{
    if (std::min(courseNo1, courseNo2) < 1 || std::max(courseNo1, courseNo2) > GetMaxMyCourseNo())
        return;
    courses.swapItemsAt(courseNo1 - 1, courseNo2 - 1);
    commitOrder();
    // The course that was at `courseNo1` now stands at `courseNo2`, and that is the place
    // reported.
    emit coursePlaced(courseNo2);
}

void MyCourseParamManager::SyncMyCourseParam(const MyCoursePtr& course, const TextHandler& onSucceeded,
                                             const TextHandler& onFailed)
{
    course->SetSyncToCloud();
    // Marked before the upload starts, so the course counts as unfinished while the request is
    // under way.
    course->SetUnfinishedSyncFlag();
    if (sharing)
        sharing->UploadMyCourse(*course, onSucceeded, onFailed);
    else if (onFailed)
        onFailed(NO_STORAGE);
}

void MyCourseParamManager::UnsyncMyCourseParam(const MyCoursePtr& course, const TextHandler& onFinished)
{
    course->UnsetSyncToCloud();
    course->SetUnfinishedSyncFlag();
    // The handler serves both outcomes, so it runs whether or not the removal succeeds, and its
    // text tells the caller what happened.
    if (sharing)
        sharing->DeleteMyCourse(*course, onFinished, onFinished);
    else if (onFinished)
        onFinished(NO_STORAGE);
}

bool MyCourseParamManager::IsAnyMyCourseSyncToCloud() const
{
    return std::ranges::any_of(courses, &MyCourseParam::IsSyncToCloud);
}

void MyCourseParamManager::StashAndUnsyncAllMyCourseParams(const TextHandler& onFinished)
{
    stash = courses;
    stash.removeIf([](const MyCoursePtr& course) { return !course->IsSyncToCloud; });
    if (stash.isEmpty() && onFinished)
        return onFinished({});

    // The handlers share this counter, which may have to outlive this call. It starts at the full
    // number, so even handlers that run at once cannot reach 0 early: with three courses it goes
    // 2, 1, 0, and only the last one reports, with its own message.
    const auto pending = std::make_shared<qsizetype>(stash.size());
    // Walks a copy, because `onFinished` may run inside the loop and lead to
    // `SyncStashedMyCourseParams`, which empties the stash.
    for (const MyCoursePtr& course : QList(stash)) {
        Log::Info(u"StashAndUnsyncAllMyCourseParams:"_s + course->Title);
        UnsyncMyCourseParam(course, [pending, onFinished](const QString& message) {
            Log::Info(u"myCourseStashCount:%1"_s.arg(--*pending));
            if (*pending == 0 && onFinished)
                onFinished(message);
        });
    }
}

void MyCourseParamManager::SyncStashedMyCourseParams()
{
    if (!stash.isEmpty())
        Log::Info(u"Restoring stashed my courses:%1"_s.arg(stash.size()));
    // The stash is emptied first, so a second call does not upload the courses again.
    for (const MyCoursePtr& stashed : std::exchange(stash, {})) {
        // The list may have been reloaded since, and the id may now be another account's course.
        const MyCoursePtr course = GetMyCourseParamById(stashed->Id);
        // A course that is gone, or whose title or type differs, is passed over.
        if (course && course->Title == stashed->Title && course->CourseType == stashed->CourseType)
            SyncMyCourseParam(course);
    }
}

void MyCourseParamManager::commitOrder()
{
    // The order is stored before the signal, so listeners that read the store find the new one.
    SettingManager::Instance().SetMyCourseParamIdOrder(idsOf(courses));
    emit myCoursesChanged();
}
