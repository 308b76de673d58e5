/// Packs My Courses into account keys and reads them back. A course exists exactly when its
/// contents key does. Screens go through `MyCourseParamManager`, which keeps them in order.
#pragma once

#include "core/records/MyCourseParam.h"
#include "core/settings/PlayerStore.h"

class MyCourseStore : public virtual PlayerStore {
public:
    /// Everything but the shared flag.
    void SetMyCourseParam(const MyCourseParam& course);
    /// In id order.
    QList<MyCourseParam> LoadAllMyCourseParams() const;
    /// A pending withdrawal stays flagged, so that it is retried although the course is gone.
    void DeleteMyCourse(const MyCourseParam& course);

    QList<int> GetMyCourseParamIdOrder() const;
    void SetMyCourseParamIdOrder(const QList<int>& ids);

    bool IsNumMyCoursesFull() const;
    /// 0 when every id is taken.
    int GetMinVacantCourseId() const;

    QString GetMyCourseKanjiSelection(int id) const;
    QList<MyQuestionEntry> GetMyCourseQuestionEntries(int id) const;

    bool GetMyCourseParamSyncToCloud(int id) const;
    void SetMyCourseParamSyncToCloud(const MyCourseParam& course);
    bool GetMyCourseParamUnfinishedSync(int id) const;
    void SetMyCourseParamUnfinishedSync(int id, bool isUnfinished);

private:
    QList<int> storedIds() const;
    MyCourseParam loadMyCourse(int id) const;
};
