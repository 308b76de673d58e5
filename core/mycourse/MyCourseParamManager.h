/// The player's My Courses in display order. The list holds the live records that dialogs edit and
/// the quiz plays; a course's number is its 1-based place in it.
#pragma once

#include "core/mycourse/MyCourseSharing.h"
#include "core/records/MyCourseParam.h"
#include "engine/Service.h"

#include <QObject>

#include <memory>

using MyCoursePtr = std::shared_ptr<MyCourseParam>;

class MyCourseParamManager : public QObject, public Service<MyCourseParamManager> {
    Q_OBJECT

public:
    using TextHandler = MyCourseSharing::TextHandler;

    MyCourseParamManager();

    /// While null (the initial state), sharing and withdrawing fail.
    void SetSharing(MyCourseSharing* fileStorage) { sharing = fileStorage; }

    const QList<MyCoursePtr>& GetAllMyCourseParams() const { return courses; }
    /// Replaces every record by a new one read from the store.
    void ReloadMyCourseParam();
    int GetMaxMyCourseNo() const { return static_cast<int>(courses.size()); }
    /// Of that very record; 0 when it is not in the list.
    int GetMyCourseNo(const MyCoursePtr& course) const;
    MyCoursePtr GetMyCourseParamById(int id) const;
    bool DoesMyCourseFromMyLibraryAlreadyExists() const;

    /// The course needs a vacant id (`SettingManager::GetMinVacantCourseId`).
    void AddAndSaveMyCourseParam(const MyCoursePtr& course, bool addToLast = true, int insertionIndex = 0);
    /// A shared course is withdrawn first; only then is `onFinished` called.
    void DeleteMyCourseParam(MyCoursePtr course, const TextHandler& onFinished = {});
    /// Appends an unshared copy, or puts it in the place of `dstId`.
    void CopyMyCourseParam(int srcId, int dstId, bool isAddNew);
    void SwapMyCourseNo(int courseNo1, int courseNo2);

    void SyncMyCourseParam(const MyCoursePtr& course, const TextHandler& onSucceeded = {},
                           const TextHandler& onFailed = {});
    /// `onFinished` is called on success and on failure alike.
    void UnsyncMyCourseParam(const MyCoursePtr& course, const TextHandler& onFinished = {});
    bool IsAnyMyCourseSyncToCloud() const;

    /// Withdraws every shared course ahead of a change of account, and remembers them.
    void StashAndUnsyncAllMyCourseParams(const TextHandler& onFinished);
    /// Shares again those of the stash that are still there, and forgets the stash.
    void SyncStashedMyCourseParams();

signals:
    /// The course buttons must be rebuilt.
    void myCoursesChanged();
    /// A course was added or moved to this number: its page should be shown.
    void coursePlaced(int courseNo);
    /// The page being shown may no longer exist.
    void courseDeleted();

private:
    void commitOrder();

    QList<MyCoursePtr> courses;
    QList<MyCoursePtr> stash;
    MyCourseSharing* sharing = nullptr;
};
