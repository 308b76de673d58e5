/*
 * Uploads, downloads and deletes shared course files, and remembers for each course id whether the
 * server has confirmed its last change. Uploads and deletions pass through track, which sets a
 * mark beforehand and clears it when the newest operation on that course succeeds. A mark left by
 * a failure or a closed game shows what to repeat: Init has it reported once there is a user, and
 * SyncAllMyCourses works through all marks. Stroke logs take a separate path without marks.
 */
#include "core/cloud/CloudStorageManager.h"

#include "core/cloud/CloudAuthManager.h"
#include "core/cloud/CloudManager.h"
#include "core/cloud/MyCourseFile.h"
#include "core/mycourse/MyCourseParamManager.h"
#include "core/settings/SettingManager.h"
#include "engine/Log.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

QString inCourseFolder(const QString& filePath)
{
    // The paths given to callers leave this folder out, so it has to be added for each request on
    // a course file.
    return (ParamTable::Instance().IsReleaseMode ? u"MyCourses/"_s : u"MyCourses_STAGE/"_s) + filePath;
}

QList<int> unfinishedIds()
{
    QList<int> ids;
    for (int id = 1; id <= ParamTable::NUM_MAX_MY_COURSES; ++id) {
        if (SettingManager::Instance().GetMyCourseParamUnfinishedSync(id))
            ids.append(id);
    }
    return ids;
}

} // namespace

CloudStorageManager::CloudStorageManager() : files(CloudManager::Instance().Client().Files)
{
    MyCourseParamManager::Instance().SetSharing(this);
}

CloudStorageManager::~CloudStorageManager()
{
    // The course manager was given a plain pointer to this object and must not keep it any longer.
    MyCourseParamManager::Instance().SetSharing(nullptr);
}

void CloudStorageManager::Init()
{
    CloudAuthManager::Instance().OnSignedInHandlers.emplace_back([this] {
        if (!unfinishedIds().isEmpty())
            RunHandler(OnUnfinishedSyncFoundHandler);
    });
}

QString CloudStorageManager::GetFilePath(const MyCourseParam& course)
{
    const QString uid = CloudAuthManager::Instance().GetUid();
    const QString id = QString::number(course.Id);
    // For user U1 and course 3, the hash is made from U13 and the path is U1/3, seven hex digits
    // and the extension. It depends on nothing else in the course, so a later upload replaces the
    // same file and a deletion needs only the id.
    return u"%1/%2%3.tsro"_s.arg(uid, id, GenerateHash(uid + id));
}

QString CloudStorageManager::GenerateHash(const QString& input)
{
    constexpr int LENGTH = 7;
    // A change to the salt, the length or the letter case gives every course a new path, and files
    // already uploaded would no longer be found.
    const QByteArray salted = (input + ParamTable::Instance().MyCourseHashSalt).toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash(salted, QCryptographicHash::Md5).toHex().toUpper().left(LENGTH));
}

void CloudStorageManager::UploadMyCourse(const MyCourseParam& course, TextHandler onSucceeded, TextHandler onFailed)
{
    files.Put(inCourseFolder(GetFilePath(course)), MyCourseFile::Write(course),
              track(course, u"Upload failed:"_s, std::move(onSucceeded), std::move(onFailed)));
}

void CloudStorageManager::DeleteMyCourse(const MyCourseParam& course, TextHandler onSucceeded, TextHandler onFailed)
{
    files.Delete(inCourseFolder(GetFilePath(course)),
                 track(course, u"Delete failed:"_s, std::move(onSucceeded), std::move(onFailed)));
}

void CloudStorageManager::DownlaodMyCourseFromFilePath(const QString& filePath, TextHandler onSucceeded,
                                                       TextHandler onFailed)
{
    files.Get(inCourseFolder(filePath), [onSucceeded = std::move(onSucceeded),
                                         onFailed = std::move(onFailed)](const net::Result<QByteArray>& content) {
        if (content) {
            RunHandler(onSucceeded, QString::fromUtf8(*content));
            return;
        }
        Log::Warning(u"Download failed:"_s + content.Failure().Text);
        RunHandler(onFailed, content.Failure().Text);
    });
}

void CloudStorageManager::SyncAllMyCourses(const Handler& onFinished)
{
    const QList<int> ids = unfinishedIds();
    if (ids.isEmpty())
        RunHandler(onFinished);

    const QList<MyCourseParam> stored = SettingManager::Instance().LoadAllMyCourseParams();
    // The counter is shared by all copies of the handler and starts at the full number, so an
    // early answer cannot end the sync too soon. Failures count as well: with three ids,
    // onFinished runs after the third answer, whatever the results, and failed courses keep their
    // marks.
    const TextHandler onOne = [remaining = std::make_shared<qsizetype>(ids.size()), onFinished](const QString&) {
        if (--*remaining == 0)
            RunHandler(onFinished);
    };
    for (const int id : ids) {
        const auto course = std::ranges::find(stored, id, &MyCourseParam::Id);
        // A marked course that is no longer stored, or no longer shared, has only its file on the
        // server left to remove.
        if (course != stored.end() && course->IsSyncToCloud)
            UploadMyCourse(*course, onOne, onOne);
        else
            DeleteMyCourse({.Id = id}, onOne, onOne);
    }
}

void CloudStorageManager::UploadStrokeLogFile(const QString& localPath)
{
    Log::Info(u"Uploading stroke log.."_s);
    QFile file(localPath);
    const QByteArray log = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    files.Put(u"Dev/%1/stroke_log.txt"_s.arg(CloudAuthManager::Instance().GetUid()), log,
              [localPath, size = log.size()](const net::Result<net::Done>& done) {
                  // The local log stays until the server has confirmed the upload, so a failure
                  // loses nothing.
                  if (!done)
                      Log::Error(u"Upload failed:"_s + done.Failure().Text);
                  else if (QFile(localPath).size() == size) // Strokes logged since are not on the server.
                      QFile::remove(localPath);
              });
}

net::Callback<net::Done> CloudStorageManager::track(const MyCourseParam& course, const QString& failurePrefix,
                                                    TextHandler onSucceeded, TextHandler onFailed)
{
    // Set before the answer is known, so an operation that is cut off still counts as unfinished.
    SettingManager::Instance().SetMyCourseParamUnfinishedSync(course.Id, true);
    // The number tells a newer operation from an older one: if an upload is 1 and a deletion 2,
    // the answer to 1 leaves the mark alone and only success of 2 clears it. The path is worked
    // out now, because the user may have changed by the time the answer comes.
    return [this, id = course.Id, operation = ++operationCounts[course.Id], path = GetFilePath(course), failurePrefix,
            onSucceeded = std::move(onSucceeded), onFailed = std::move(onFailed)](const net::Result<net::Done>& done) {
        if (!done) {
            Log::Warning(failurePrefix + done.Failure().Text);
            RunHandler(onFailed, done.Failure().Text);
            return;
        }
        if (operation == operationCounts.value(id))
            SettingManager::Instance().SetMyCourseParamUnfinishedSync(id, false);
        RunHandler(onSucceeded, path);
    };
}
