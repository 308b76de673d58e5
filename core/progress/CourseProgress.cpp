/*
 * Keeps a cleared counter per course and the coin balance, both in the `account` store. The
 * counter methods go through `clearedKey`, so two courses that yield the same key share one
 * counter. Coins change by reading the balance and writing it back through `setNumCoins`, which
 * also raises the shared update flag.
 */
#include "core/progress/CourseProgress.h"

namespace {

const QString COINS = u"P_1_COINS"_s;

// A grade course gives "P_1_<grade>_<type>", plus the question letters for normal and practice
// types; its other types share one counter per grade and type. Any other classification is keyed
// by genre, type and number, as in "P_1_<genre>_<type>_3".
QString clearedKey(const CourseParam& course)
{
    QStringList parts{u"P_1"_s};
    if (course.Classification == Classification::ByGrade) {
        parts << ParamTable::GradeToKey(course.Grade) << course.Type;
        if (course.Type == ParamTable::COURSE_TYPE_NORMAL || course.Type == ParamTable::COURSE_TYPE_PRACTICE)
            parts << course.QuestionLetters.join(QString());
    } else {
        parts << ParamTable::GenreToString(course.Genre) << course.Type << QString::number(course.CourseNo);
    }
    return parts.join(u'_');
}

/// The training and the two battles of every genre.
QList<CourseParam> genreCourses()
{
    // `CourseNo` is left at its default here, so a count stored under another number is not
    // reached through this list.
    QList<CourseParam> courses;
    for (const Genre genre : ParamTable::GetGenres()) {
        for (const QString& type : {ParamTable::COURSE_TYPE_NORMAL, ParamTable::COURSE_TYPE_ONLINE_BATTLE,
                                    ParamTable::COURSE_TYPE_FRIEND_BATTLE})
            courses << CourseParam{.Classification = Classification::ByGenre, .Genre = genre, .Type = type};
    }
    return courses;
}

} // namespace

int CourseProgress::GetNumCoins() const
{
    return account.GetCount(COINS);
}

void CourseProgress::AddCoins(int amount)
{
    setNumCoins(GetNumCoins() + amount);
}

void CourseProgress::PayCoins(int amount)
{
    setNumCoins(GetNumCoins() - amount);
}

int CourseProgress::GetCourseClearedCount(const CourseParam& course) const
{
    return account.GetCount(clearedKey(course));
}

void CourseProgress::IncrementCourseClearedCount(const CourseParam& course)
{
    account.Increment(clearedKey(course));
}

void CourseProgress::ClearCourseClearedCount(const CourseParam& course)
{
    account.DeleteKey(clearedKey(course));
}

int CourseProgress::GetGenreCourseClearedCountSum() const
{
    int sum = 0;
    for (const CourseParam& course : genreCourses())
        sum += GetCourseClearedCount(course);
    return sum;
}

bool CourseProgress::IsTrainingRecordingNeeded(const CourseParam& course)
{
    return course.Classification == Classification::ByGrade;
}

void CourseProgress::setNumCoins(int amount)
{
    account.SetInt(COINS, amount);
    IsCardRecordRelatedDataUpdated = true;
}

void CourseProgress::clearCourseClearedCounts(const CourseLister& getNormalCourses)
{
    const auto clearListed = [&](Classification classification, Grade grade, Genre genre) {
        // Taken by copy, because the fields that form the key are overwritten below.
        for (CourseParam course : getNormalCourses(classification, grade, genre)) {
            course.Classification = classification;
            course.Grade = grade;
            course.Genre = genre;
            ClearCourseClearedCount(course);
            // The practice counter differs from the listed one only in its type, so it is cleared
            // second, once the listed type has been used.
            course.Type = ParamTable::COURSE_TYPE_PRACTICE;
            ClearCourseClearedCount(course);
        }
    };
    for (const Grade grade : ParamTable::GetGrades())
        clearListed(Classification::ByGrade, grade, Genre::None);
    // The grade only fills the parameter: a genre key does not contain it.
    clearListed(Classification::ByGenre, Grade::Ten_N5, Genre::Introduction);
    for (const CourseParam& course : genreCourses())
        ClearCourseClearedCount(course);
}
