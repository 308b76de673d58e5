/// What the list of My Courses needs of the file storage. An operation flags the course's id as
/// unfinished when it starts and clears the flag only on success. Handlers may be empty.
#pragma once

#include "core/records/MyCourseParam.h"

#include <functional>

class MyCourseSharing {
public:
    using TextHandler = std::function<void(const QString&)>;

    virtual ~MyCourseSharing() = default;

    /// `onSucceeded` gets the file's path, `onFailed` the error text.
    virtual void UploadMyCourse(const MyCourseParam& course, TextHandler onSucceeded, TextHandler onFailed) = 0;
    virtual void DeleteMyCourse(const MyCourseParam& course, TextHandler onSucceeded, TextHandler onFailed) = 0;
};
