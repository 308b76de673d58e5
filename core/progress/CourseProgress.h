/// How often each course was cleared, and the coins earned.
#pragma once

#include "core/records/CourseParam.h"
#include "core/settings/PlayerStore.h"

#include <functional>

class CourseProgress : public virtual PlayerStore {
public:
    /// The listed courses of a grade or a genre, each with its `QuestionLetters`, `Type` and
    /// `CourseNo`. The course select screen owns the lists.
    using CourseLister = std::function<QList<CourseParam>(Classification, Grade, Genre)>;

    int GetNumCoins() const;
    void AddCoins(int amount);
    /// The buyer checks the balance first.
    void PayCoins(int amount);

    int GetCourseClearedCount(const CourseParam& course) const;
    void IncrementCourseClearedCount(const CourseParam& course);
    void ClearCourseClearedCount(const CourseParam& course);
    /// Trainings and battles finished in all genres.
    int GetGenreCourseClearedCountSum() const;
    static bool IsTrainingRecordingNeeded(const CourseParam& course);

protected:
    void setNumCoins(int amount);
    void clearCourseClearedCounts(const CourseLister& getNormalCourses);
};
