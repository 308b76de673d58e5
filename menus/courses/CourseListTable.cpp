/*
 * Turns the course lists of a JSON resource into numbered CourseParam records. GetCourses first
 * has loadIfNeeded bring in the resource of the current kanji assignment, then converts the
 * entries of the first list that isListOf accepts. The parsed array is kept between calls, so a
 * resource is read only when the assignment has changed.
 */
#include "menus/courses/CourseListTable.h"

#include "core/kanji/LetterUtils.h"
#include "core/settings/SettingManager.h"
#include "engine/storage/Resources.h"

#include <QJsonObject>

namespace {

const QMap<KanjiAssignment, QString> RESOURCES{{KanjiAssignment::Pre2020, u"UiMenu/course_lists_pre2020"_s},
                                               {KanjiAssignment::Post2020, u"UiMenu/course_lists"_s},
                                               {KanjiAssignment::Jlpt, u"UiMenu/course_lists_jlpt"_s}};

bool isListOf(const QJsonValue& list, Classification classification, Grade grade, Genre genre)
{
    if (classification == Classification::ByGrade)
        return list[u"Grade"].toString() == ParamTable::GradeToMemberName(grade);
    // A missing Genre reads as an empty string, so a list without one is turned away before
    // StringToGenre is asked.
    const QString genreName = list[u"Genre"].toString();
    return classification == Classification::ByGenre && !genreName.isEmpty() &&
           ParamTable::StringToGenre(genreName) == genre;
}

} // namespace

QList<CourseParam> CourseListTable::GetCourses(Classification classification, Grade grade, Genre genre)
{
    loadIfNeeded();
    QList<CourseParam> courses;
    for (const QJsonValue list : std::as_const(courseListEntries)) {
        if (!isListOf(list, classification, grade, genre))
            continue;
        const QJsonArray entries = list[u"Courses"].toArray();
        for (const QJsonValue entry : entries) {
            // The size before appending is the new course's index: the third entry gets index 2
            // and CourseNo 3. Counting from 1 keeps CourseNo 0 free for no course.
            const int index = static_cast<int>(courses.size());
            courses.append({.Classification = classification,
                            .Grade = grade,
                            .Genre = genre,
                            .Type = entry[u"Type"].toString(),
                            .QuestionLetters = LetterUtils::SplitLetters(entry[u"Letters"].toString()),
                            .CourseNo = index + 1,
                            .GlobalCourseIndex = index,
                            .TitleKey = entry[u"TitleKey"].toString()});
        }
        break;
    }
    return courses;
}

void CourseListTable::loadIfNeeded()
{
    const KanjiAssignment assignment = SettingManager::Instance().GetKanjiGradeAssignment();
    // The exchange records the new assignment before the test, so a resource that fails to load is
    // not tried again until the assignment changes.
    if (std::exchange(loadedAssignment, assignment) == assignment || !RESOURCES.contains(assignment))
        return;
    // A resource that cannot be read leaves the lists as they were.
    if (const QJsonObject table = Resources::LoadJson(RESOURCES[assignment]); !table.isEmpty())
        courseListEntries = table[u"CourseListEntries"].toArray();
}
