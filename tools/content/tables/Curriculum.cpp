/*
 * Divides the kanji into grades in three ways, by the old school levels, the revised ones and the
 * JLPT, and each grade into courses. The constructor loads the lists, derives the revised grades
 * from the old and checks that the assignments agree. Write then takes the courses grouped by hand
 * where a table row matches a grade, builds the others from radicals and frequency, and writes two
 * JSON files for each division. Grades are matched to their names by position, so the order of the
 * lists matters throughout.
 */
#include "tools/content/tables/Curriculum.h"

#include "core/kanji/LetterUtils.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <array>
#include <map>

namespace content {
namespace {

constexpr qsizetype JOYO_COUNT = 2136;
constexpr qsizetype ELEMENTARY_GRADES = 6;
constexpr qsizetype COURSE_SIZE = 5;
// Indexed like the lists of grades, easiest first. The JLPT has five levels and uses only the
// first five names.
constexpr std::array GRADE_NAMES{"Ten_N5", "Nine_N4", "Eight_N3", "Seven_N2", "Six_N1",
                                 "Five",   "Four",    "Three",    "PreTwo",   "Two"};

QString readList(Step& step, const QString& name)
{
    const QByteArray json = step.Read(u"node_modules/kanji/lib/data/%1.json"_s.arg(name));
    const QStringList letters = QJsonDocument::fromJson(json).toVariant().toStringList();
    return LetterUtils::RemoveDuplicates(WithOurForms(LetterUtils::ListToString(letters)));
}

QString sorted(QString letters)
{
    // Sorts its own copy. Two sorted strings are equal only if they hold the same letters equally
    // often, which is how lists are compared here.
    std::ranges::sort(letters);
    return letters;
}

/// The courses that were grouped by hand for a grade with exactly these letters.
std::optional<QStringList> themedCourses(const QList<Row>& themes, const QString& letters)
{
    for (const Row& row : themes) {
        // Neither order nor grouping counts, but repeats do: "ab cd" fits a grade "dbca", while
        // "ab cdd" does not.
        if (sorted(row[1].remove(u' ')) == sorted(letters))
            return row[1].split(u' ');
    }
    return std::nullopt;
}

QJsonObject courseList(const QString& classification, const QString& key, const QString& name, QJsonArray courses)
{
    // Numbers the courses from 1 in the order given and keeps the fields that the caller has put
    // in.
    for (int i = 0; i < courses.size(); ++i) {
        QJsonObject course = courses[i].toObject();
        course[u"CourseNo"] = i + 1;
        course[u"Type"] = u"NORMAL"_s;
        courses[i] = course;
    }
    return {{u"Classification"_s, classification}, {key, name}, {u"Courses"_s, courses}};
}

QJsonObject introductionList(Step& step)
{
    QJsonArray courses;
    for (const Row& row : step.ReadRows(u"data/questions/genre/introduction.tsv"_s)) {
        // The next number opens a course and the current number continues it: 1, 1, 2 makes two
        // courses, while 1, 3 fails at the 3.
        if (row[0].toInt() == courses.size() + 1)
            courses << QJsonObject{{u"TitleKey"_s, u"INTRODUCTION_COURSE"_s + row[0]}};
        else if (row[0].toInt() != courses.size())
            step.Fail(row.Place, u"courses must be numbered 1, 2, 3 … in file order"_s);
    }
    return courseList(u"ByGenre"_s, u"Genre"_s, u"Introduction"_s, courses);
}

} // namespace

Curriculum::Curriculum(Step& step, const KanjiDictionary& dictionary) : byFrequency(readList(step, u"freq"_s))
{
    // From the easiest level to the hardest, to line up with GRADE_NAMES.
    for (const char* level : {"10", "09", "08", "07", "06", "05", "04", "03", "02pre", "02"})
        pre2020 << readList(step, u"kanken.lv"_s + QLatin1StringView(level));
    for (int level = 5; level >= 1; --level)
        jlpt << readList(step, u"jlpt.n%1"_s.arg(level));

    // The revision moved kanji into and among the elementary grades, and left the others where they were.
    post2020.resize(pre2020.size());
    for (qsizetype before = 0; before < pre2020.size(); ++before) {
        for (const QChar kanji : std::as_const(pre2020[before])) {
            const int year = dictionary.value(kanji).SchoolGrade;
            // A kanji of school grade 4 goes to index 3 wherever it was before. One whose grade is
            // outside 1 to 6 keeps its old place.
            post2020[year >= 1 && year <= ELEMENTARY_GRADES ? year - 1 : before] += kanji;
        }
    }

    // The sorted comparison finds what a count would miss, such as one kanji left out of the JLPT
    // lists and another listed twice.
    if (Letters().size() != JOYO_COUNT || sorted(jlpt.join(QString())) != sorted(Letters()))
        step.Fail(u"node_modules/kanji"_s, u"every assignment must list each jōyō kanji once"_s);
}

qsizetype Curriculum::rarity(QChar kanji) const
{
    const qsizetype rank = byFrequency.indexOf(kanji);
    // A kanji without a rank counts as rarer than all that have one.
    return rank < 0 ? byFrequency.size() : rank;
}

QStringList Curriculum::coursesByRadical(const QString& letters, const QHash<QChar, QString>& radicals) const
{
    QString ranked = letters;
    // Ranking before the split puts the commonest kanji first within each family, and so into its
    // first courses.
    std::ranges::stable_sort(ranked, {}, [this](QChar kanji) { return rarity(kanji); });
    // An ordered map, so that the families, and with them the courses, come out in the same order
    // on every run.
    std::map<QString, QString> families;
    for (const QChar kanji : std::as_const(ranked))
        families[radicals[kanji]] += kanji;

    // A family fills as many courses as it can by itself.
    QStringList courses;
    QStringList remnants;
    for (auto& [radical, family] : families) {
        // A family of 12 gives two full courses and leaves a remnant of 2.
        for (; family.size() >= COURSE_SIZE; family.remove(0, COURSE_SIZE))
            courses << family.first(COURSE_SIZE);
        if (!family.isEmpty())
            remnants << family;
    }

    // What is left of a family stays together. The last few courses are one short, so that none is a mere stub.
    std::ranges::stable_sort(remnants, std::greater(), &QString::size);
    // `left` is the number of letters still in the remnants, so it falls by the size of each
    // course once that is filled.
    for (qsizetype left = letters.size() - courses.size() * COURSE_SIZE; left > 0; left -= courses.back().size()) {
        // The number of courses that must have 4 letters for the rest to come out even. With 13
        // left it is 2: the first course takes 5, then 8 are left and are split into 4 and 4.
        const qsizetype shortCourses = (COURSE_SIZE - left % COURSE_SIZE) % COURSE_SIZE;
        const qsizetype size = std::min(left, left <= shortCourses * (COURSE_SIZE - 1) ? COURSE_SIZE - 1 : COURSE_SIZE);
        QString& course = courses.emplace_back();
        while (course.size() < size) {
            const qsizetype room = size - course.size();
            // The remnants run from large to small, so this finds the largest that fits whole. If
            // none fits, the smallest is split; as it is the last, the order still holds
            // afterwards.
            const auto fitting =
                std::ranges::find_if(remnants, [room](const QString& each) { return each.size() <= room; });
            QString& remnant = fitting != remnants.end() ? *fitting : remnants.back();
            course += remnant.left(room);
            remnant.remove(0, room);
            // Drops the remnant just used up. `remnant` refers into this list and must not be used
            // after this.
            remnants.removeAll(QString());
        }
    }

    // Courses run from common to rare by the mean rank of their kanji. A sum would favour the
    // courses that are one short.
    std::ranges::stable_sort(courses, {}, [this](const QString& course) {
        qsizetype sum = 0;
        for (const QChar kanji : course)
            sum += rarity(kanji);
        return sum / course.size();
    });
    return courses;
}

void Curriculum::Write(Step& step, const QHash<QChar, QString>& radicals) const
{
    const QList<Row> themes = step.ReadRows(u"data/kanji/courses.tsv"_s);
    // A row that fits no grade would otherwise go unnoticed, because the grade it was meant for
    // would quietly get courses by radical.
    for (const Row& row : themes) {
        const auto isThemed = [&](const QString& letters) { return themedCourses({row}, letters).has_value(); };
        if (std::ranges::none_of(post2020 + pre2020 + jlpt, isThemed))
            step.Fail(row.Place, u"the courses must hold each kanji of one grade once"_s);
    }

    const QJsonObject introduction = introductionList(step);
    // The suffix tells the three pairs of files apart; the revised grades have none. Each list of
    // courses ends with the same introduction.
    for (const auto& [suffix, grades] : {std::pair(u""_s, post2020), {u"_pre2020"_s, pre2020}, {u"_jlpt"_s, jlpt}}) {
        QJsonArray rows;
        QJsonArray lists;
        for (qsizetype i = 0; i < grades.size(); ++i) {
            const QString grade = QLatin1StringView(GRADE_NAMES.at(i));
            const QStringList courses =
                themedCourses(themes, grades[i]).value_or(coursesByRadical(grades[i], radicals));
            QJsonArray entries;
            for (const QString& course : courses)
                entries << QJsonObject{{u"Letters"_s, course}};
            // The letters of a grade are stored in the order of its courses, not in that of the
            // source list.
            rows << QJsonObject{{u"Grade"_s, grade}, {u"Letters"_s, LetterUtils::ListToString(courses)}};
            lists << courseList(u"ByGrade"_s, u"Grade"_s, grade, entries);
        }
        step.WriteJson(u"Common/kanji_grade"_s + suffix, {{u"KanjiGradeEntries"_s, rows}});
        step.WriteJson(u"UiMenu/course_lists"_s + suffix, {{u"CourseListEntries"_s, lists << introduction}});
    }
}

} // namespace content
