/*
 * Decides whether a course from another player is taken over. `FilePathOf` cuts the file path out
 * of a link, and `Import` reads the file's text, compares settings and contents with the limits in
 * `ParamTable`, and then strips what was not compared. A single failed check refuses the whole
 * course; nothing is repaired or shortened.
 */
#include "core/mycourse/SharedCourse.h"

#include "core/cloud/MyCourseFile.h"
#include "core/kanji/LetterUtils.h"
#include "core/questions/Markup.h"
#include "net/protocol/Addresses.h"

#include <algorithm>

namespace {

/// Three full lines of kanji with long readings.
constexpr int MAX_MARKUP_LENGTH = 600;
/// Leaves a counter room to go on counting.
constexpr int MAX_COUNT = 1'000'000'000;

// Both ends belong to the range. Enumeration values work too, as they compare by their numbers.
template <class Value>
bool isBetween(Value value, Value lowest, Value highest)
{
    return lowest <= value && value <= highest;
}

/// Text that the store gives back as it was put in.
bool isOneLineOfText(const QString& text)
{
    return text.isValidUtf16() && !text.contains(QChar::Null) && LetterUtils::RemoveNewLines(text) == text;
}

// The size is tested first because `front` needs a letter to be there. It counts UTF-16 units, so
// a character that takes two of them is refused.
bool isOneKanji(QStringView letter)
{
    return letter.size() == 1 && LetterUtils::IsLetterKanji(letter.front());
}

bool isSoundSentence(const QString& markup)
{
    // The length is tested before the parser runs. A bar is refused because `MyCourseStore`
    // separates questions with it and would store a changed text.
    if (markup.size() > MAX_MARKUP_LENGTH || markup.contains(u'|') || !isOneLineOfText(markup))
        return false;
    const Markup::Sentence sentence = Markup::Parse(markup);
    const auto isSoundGroup = [](const Markup::Group& group) {
        return isOneKanji(group.Kanji) && !group.Yomi.contains(Markup::NEW_LINE_TAG);
    };
    // `all_of` is also true when there are no groups, so it is the count of blanks that refuses a
    // plain sentence.
    return !sentence.HasStrayBracket && std::ranges::all_of(sentence.Groups, isSoundGroup) &&
           std::ranges::count(sentence.Groups, Markup::Kind::Blank, &Markup::Group::Type) > 0 &&
           Markup::BreakIntoLines(markup, ParamTable::NumMaxLettersInMyQuestionLine).size() <=
               ParamTable::NumMaxLinesInMyQuestion;
}

bool isSoundQuestion(const MyQuestionEntry& entry)
{
    return isSoundSentence(entry.QuestionString) && isBetween(entry.QuestionPosedCount, 0, MAX_COUNT) &&
           isBetween(entry.WeakCount, 0, MAX_COUNT);
}

// Only the list that belongs to the type is examined, and it may be empty. A library course fails,
// since the last return accepts nothing but questions.
bool hasSoundContents(const MyCourseParam& course)
{
    if (course.CourseType == MyCourseType::ByKanjiSelection) {
        return course.KanjiSelections.size() <= ParamTable::NumMaxKanjiInMyCourse &&
               std::ranges::all_of(course.KanjiSelections, isOneKanji);
    }
    return course.CourseType == MyCourseType::ByQuestionEntry &&
           course.MyQuestionEntries.size() <= ParamTable::NumMaxMyQuestionEntries &&
           std::ranges::all_of(course.MyQuestionEntries, isSoundQuestion);
}

// The two numbers have the same range as in `MyCourseStore::loadMyCourse`, so what passes here is
// not replaced by a default after storing.
bool hasSoundSettings(const MyCourseParam& course)
{
    return course.Title.size() <= ParamTable::MaxMyCourseTitleLen && isOneLineOfText(course.Title) &&
           isBetween(course.PoseOrder, MyCoursePoseOrder::Random, MyCoursePoseOrder::Sequential) &&
           isBetween(course.PosePriority, MyCoursePosePriority::All, MyCoursePosePriority::NewOrWeak) &&
           isBetween(course.StartNo, 1, ParamTable::NumMaxMyQuestionEntries) &&
           isBetween(course.NumQuestions, 1, ParamTable::NumMaxMyQuestionEntries);
}

} // namespace

std::optional<QString> SharedCourse::FilePathOf(const QString& link)
{
    // The prefix ends in the first question mark, so section 1 starts right behind it. A link
    // without one gives an empty path.
    const QString path = link.section(u'?', 1, 1);
    if (!link.startsWith(LINK_PREFIX) || !net::IsSharedCoursePath(path))
        return std::nullopt;
    return path;
}

std::optional<MyCourseParam> SharedCourse::Import(const QString& fileText)
{
    std::optional<MyCourseParam> course = MyCourseFile::Read(fileText);
    if (!course || !hasSoundSettings(*course) || !hasSoundContents(*course))
        return std::nullopt;

    // Only what was checked is kept, which is also all that the store holds.
    course->Id = 0;
    course->IsSyncToCloud = course->HasUnfinishedSync = false;
    // `hasSoundContents` did not look at the list of the other type, so that list is emptied.
    if (course->CourseType == MyCourseType::ByKanjiSelection)
        course->MyQuestionEntries.clear();
    else
        course->KanjiSelections.clear();
    // Carries over the text alone; the other fields of `QuestionEntry` return to their defaults.
    for (QuestionEntry& entry : course->MyQuestionEntries)
        entry = {.QuestionString = entry.QuestionString};
    course->ReAssignQuestionEntryId();
    return course;
}
