/// Shared My Courses as files on the server. A course stays flagged as unfinished until the server confirms its last
/// upload or withdrawal, and whatever is flagged is done again at the next start.
#pragma once

#include "core/mycourse/MyCourseSharing.h"
#include "engine/Handler.h"
#include "engine/Service.h"
#include "net/FileClient.h"

class CloudStorageManager : public Service<CloudStorageManager>, public MyCourseSharing {
public:
    CloudStorageManager();
    ~CloudStorageManager() override;
    Q_DISABLE_COPY_MOVE(CloudStorageManager)

    void Init();

    /// What a share link carries: "<uid>/<id><hash>.tsro". It changes with the user.
    static QString GetFilePath(const MyCourseParam& course);
    static QString GenerateHash(const QString& input);

    // Each of these runs exactly one of its handlers, later.
    void UploadMyCourse(const MyCourseParam& course, TextHandler onSucceeded, TextHandler onFailed) override;
    void DeleteMyCourse(const MyCourseParam& course, TextHandler onSucceeded, TextHandler onFailed) override;
    /// `onSucceeded` gets the file's text (see `MyCourseFile`).
    void DownlaodMyCourseFromFilePath(const QString& filePath, TextHandler onSucceeded, TextHandler onFailed);

    /// Uploads or withdraws every flagged course.
    void SyncAllMyCourses(const Handler& onFinished);
    /// For developers. The local file is deleted once the server has it.
    void UploadStrokeLogFile(const QString& localPath);

    /// Called at the start when courses are flagged, so that the player can be told. It must call `SyncAllMyCourses`.
    Handler OnUnfinishedSyncFoundHandler = [this] { SyncAllMyCourses({}); };

private:
    net::Callback<net::Done> track(const MyCourseParam& course, const QString& failurePrefix, TextHandler onSucceeded,
                                   TextHandler onFailed);

    net::FileClient& files;
    /// By course id. Only the latest operation on a course may clear its flag.
    QHash<int, int> operationCounts;
};
