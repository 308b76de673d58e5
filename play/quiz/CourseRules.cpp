/*
 * Answers questions about a course from its type, classification and genre alone, without keeping
 * any state. The genre is mostly read through one helper that ignores it unless the course is
 * classified by genre, and the layout chosen here also decides how sentences are split when they
 * are tested. KeepAnswerable uses that test to reduce a question to sentences that share the same
 * blanks, so that one set of frames can serve them in turn.
 */
#include "play/quiz/CourseRules.h"

#include "core/MenuStringManager.h"
#include "core/kanji/FourWordPuzzle.h"
#include "engine/Log.h"
#include "handwriting/model/LetterModel.h"
#include "play/quiz/reading/YomiInputFrame.h"

namespace CourseRules {
namespace {

// A course classified in another way may still carry a value in its Genre field. Reading it as
// None keeps that value from switching on poem, puzzle or introduction behaviour.
Genre genreOf(const CourseParam& course)
{
    return course.Classification == Classification::ByGenre ? course.Genre : Genre::None;
}

bool isOfType(const QuestionEntry& entry, QuestionEntryType type)
{
    return entry.Type == ParamTable::QuestionEntryTypeToString(type);
}

/// The kanji of the sentence's blanks, or nothing when it cannot be answered.
QString answerableKanji(const QuestionEntry& entry, PlateLayoutType layout)
{
    const SentenceGrid grid(entry.ConvertedQuestionString, layout, std::numeric_limits<int>::max());
    QString kanji;
    QString yomi;
    for (const GridCell& cell : grid.Cells()) {
        if (cell.Kind != Markup::Kind::Blank)
            continue;
        // Lines count from 0, so a blank on line NUM_MAX_LINES is already one too far. One
        // unusable blank rejects the whole sentence, as the frames have to fill them all.
        if (cell.Line >= SentenceGrid::NUM_MAX_LINES || !LetterModel::Exists(cell.Letter))
            return {};
        kanji += cell.Letter;
        // The hint mark is part of the markup and not of the reading, so it must not count towards
        // the length tested below.
        yomi += QString(cell.Yomi).remove(Markup::PERMANENT_HINT.toString());
    }
    // The readings of all blanks are entered together in one frame, so their joined length has to
    // fit its buttons: two blanks of 3 and 4 characters need 7.
    const bool canBeSpelt = !yomi.isEmpty() && yomi.size() <= YomiInputFrame::NUM_YOMI_BUTTONS_EX &&
                            !yomi.contains(FourWordPuzzle::TAG_PREFIX);
    // The reading matters only to entries that ask for it; a writing entry passes with an empty
    // one. Without any blank the kanji is empty too, which callers take as a refusal.
    return !entry.IsYomi || canBeSpelt ? kanji : QString();
}

} // namespace

bool IsBattle(const CourseParam& course)
{
    return course.Type == ParamTable::COURSE_TYPE_ONLINE_BATTLE || course.Type == ParamTable::COURSE_TYPE_FRIEND_BATTLE;
}

bool IsFourWordPuzzle(const CourseParam& course)
{
    return ParamTable::IsGenreFourWordPuzzle(genreOf(course));
}

bool IsQuizMode(const CourseParam& course)
{
    return genreOf(course) == Genre::HyakuninIsshu;
}

bool IsPractice(const CourseParam& course)
{
    return course.Type == ParamTable::COURSE_TYPE_PRACTICE || course.Type == ParamTable::COURSE_TYPE_SPECIFIED_LETTER;
}

QString GetSubtitle(const CourseParam& course)
{
    if (course.Classification == Classification::MyCourse) {
        const MyCourseParam* myCourse = course.MyCourseParam.get();
        if (!myCourse)
            return {};
        if (myCourse->CourseType == MyCourseType::FromMyLibrary)
            return UiText(u"MY_LIBRARY"_s);
        if (myCourse->Title.isEmpty())
            return UiText(u"UNTITLED"_s);
        // A title may be the key of a menu text, which is then translated; a title that is no key
        // is shown as the player typed it.
        return MenuStringManager::Instance().HasString(myCourse->Title) ? UiText(myCourse->Title) : myCourse->Title;
    }
    const bool isNormal = course.Type == ParamTable::COURSE_TYPE_NORMAL;
    const bool isNumbered = course.Classification == Classification::ByGrade || course.Genre == Genre::Introduction;
    if ((isNormal && isNumbered) || course.Type == ParamTable::COURSE_TYPE_PRACTICE)
        return u"%1 %2"_s.arg(UiText(u"STAGE"_s)).arg(course.CourseNo);
    // Outside normal courses the type itself serves as the text key. Its text may hold line
    // breaks, which become spaces to keep the caption on one line.
    return UiText(isNormal ? u"TRAINING"_s : course.Type).replace(u'\n', u' ');
}

bool HasTallPlate(const CourseParam& course)
{
    const Genre genre = genreOf(course);
    return IsFourWordPuzzle(course) || genre == Genre::WiseSayings || genre == Genre::HyakuninIsshu ||
           genre == Genre::Introduction;
}

PlateLayoutType GetPlateLayoutType(const CourseParam& course)
{
    // This has to come before the next test, which gives the default layout to whatever is not
    // classified by genre.
    if (course.Classification == Classification::ByGrade && course.Type == ParamTable::COURSE_TYPE_PRACTICE)
        return PlateLayoutType::PRACTICE;
    if (course.Classification != Classification::ByGenre)
        return PlateLayoutType::DEFAULT;
    switch (course.Genre) {
    case Genre::Proverbs:
    case Genre::FourLetterWords: return PlateLayoutType::SHOW_FIXED_NOTE;
    case Genre::CoolKanjiLetters: return PlateLayoutType::ENGLISH;
    case Genre::Introduction: return PlateLayoutType::EXTRA_WIDE;
    default: return IsFourWordPuzzle(course) ? PlateLayoutType::SYNMETRIC : PlateLayoutType::WIDE;
    }
}

bool OffersSpeech(const CourseParam& course, const QList<QuestionEntry>& question, bool isYomiMode)
{
    const auto isPractice = [](const QuestionEntry& entry) { return isOfType(entry, QuestionEntryType::PRACTICE); };
    // A single practice entry among the sentences is enough to withhold speech for the whole
    // question.
    return !isYomiMode && !IsBattle(course) && !IsQuizMode(course) && !IsFourWordPuzzle(course) &&
           genreOf(course) != Genre::Introduction && std::ranges::none_of(question, isPractice);
}

QList<QuestionEntry> KeepAnswerable(const QList<QuestionEntry>& question, const CourseParam& course)
{
    // Raw introduction pages have nothing to answer and would be dropped below, so they pass
    // untouched. An empty question yields a default entry here instead of reading out of bounds.
    if (genreOf(course) == Genre::Introduction && isOfType(question.value(0), QuestionEntryType::RAW))
        return question;

    QList<QuestionEntry> kept;
    QString askedKanji;
    for (const QuestionEntry& entry : question) {
        const QString kanji = answerableKanji(entry, GetPlateLayoutType(course));
        if (kanji.isEmpty() || isOfType(entry, QuestionEntryType::RAW)) {
            Log::Warning(u"Question cannot be answered:"_s + entry.ConvertedQuestionString);
        } else if (kept.isEmpty() || kanji == askedKanji) {
            // The first usable sentence fixes the kanji for the rest. If three sentences ask for
            // A, B and A, the first and third stay, and the second is left out without a warning.
            askedKanji = kanji;
            kept << entry;
        }
    }
    // The list may be empty when no sentence passed, so a caller has to be ready for that.
    return kept;
}

} // namespace CourseRules
