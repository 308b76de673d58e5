/// The seasonal leaderboards. A player who has agreed to be listed owns one document a season, with their name and
/// avatar and, for each course, the records that are good enough to show.
#pragma once

#include "core/cloud/LeaderBoardEntry.h"
#include "core/records/CourseParam.h"
#include "engine/scene/SceneObject.h"

#include <QDateTime>

class LeaderBoardDocuments {
public:
    static constexpr int NUM_MAX_LEADERBOARD_ENTRIES = 20;
    /// Only records above these are listed.
    static constexpr int LOWEST_NUM_WROTE_KANJI = 50;
    static constexpr int LOWEST_RATE = 1530;

    LeaderBoardDocuments();

    static bool CanUploadLeaderBoardInfo();
    static QString GetMyLeaderBoardPath();

    // An upload by a player who may not be listed takes them off the board instead.
    void UploadTrainingRecordInfo(const QString& courseKey, int numWroteKanji);
    void UploadBattleRecordInfo(const QString& courseKey);
    void UploadLeaderBoardPlayerInfo();
    void UploadAllLeaderBoardInfo();
    void DeleteAllUploadedLeaderBoardInfo();

    /// Answers through `OnLeaderBoardEntriesAcquired`, unless a later query has been made by then.
    void GetTopLeaderBoardEntries(const CourseParam& course, LeaderBoardRecordType recordType, bool isEntirePeriod,
                                  const QDateTime& startTime, const QDateTime& endTime);
    /// No list when the query failed.
    std::function<void(const std::optional<QList<LeaderBoardEntry>>& entries, bool isNotIndexed)>
        OnLeaderBoardEntriesAcquired;

private:
    bool mayUpload();
    void uploadRecord(const QCborMap& fields);
    void uploadGrades();
    void uploadLeaderBoardPlayerInfoBody();

    SceneObject timer;
    int latestQuery = 0;
    int deletions = 0;
};
