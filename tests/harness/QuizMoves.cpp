/*
 * Builds course parameters, hands them to the QuestionPanel without the menus, and then plays by
 * watching the panel's state. The usual order is StartCourse, AnswerNext or AnswerAll until the
 * plate is gone, then FinishCourse. Every wait runs frames until a condition holds and throws if
 * it does not come, naming what was awaited.
 */
#include "tests/harness/QuizMoves.h"

#include "core/kanji/LetterUtils.h"
#include "core/questions/QuestionText.h"
#include "engine/view/Stage.h"
#include "play/quiz/CourseRules.h"
#include "play/quiz/QuestionPanel.h"
#include "play/quiz/reading/YomiInputFrame.h"
#include "tests/harness/Handwriting.h"
#include "tests/harness/Player.h"
#include "tests/support/EngineTest.h"

#include <QQuickItem>

namespace Player {
namespace {

void await(const char* what, const std::function<bool()>& hasHappened)
{
    if (!RunUntil(hasHappened))
        throw std::runtime_error(std::string("Waited in vain for ") + what);
}

// Null also while the current frame does not take input yet, so callers can poll this until an
// answer is possible.
AnswerInputFrame* openFrame()
{
    AnswerInputFrame* frame = QuestionPanel::Instance().Cycle->GetCurrentMyFrame();
    return frame && frame->IsDrawingEnabled ? frame : nullptr;
}

} // namespace

CourseParam GradeCourse(Grade grade, const QString& letters, const QString& type)
{
    return {Classification::ByGrade, grade, Genre::None, type, LetterUtils::SplitLetters(letters), 1};
}

CourseParam GenreCourse(Genre genre, const QString& letters, int courseNo)
{
    CourseParam course = GradeCourse(Grade::Ten_N5, letters);
    course.Classification = Classification::ByGenre;
    course.Genre = genre;
    course.CourseNo = courseNo;
    return course;
}

CourseParam SentenceCourse(const QStringList& sentences)
{
    CourseParam course{.Classification = Classification::MyCourse, .Grade = Grade::OverTwo};
    course.MyCourseParam = std::make_shared<MyCourseParam>();
    MyCourseParam& myCourse = *course.MyCourseParam;
    myCourse.Id = 1;
    myCourse.CourseType = MyCourseType::ByQuestionEntry;
    myCourse.PoseOrder = MyCoursePoseOrder::Sequential;
    // As many questions as sentences, in sequential order.
    myCourse.NumQuestions = static_cast<int>(sentences.size());
    for (const QString& sentence : sentences) {
        MyQuestionEntry& entry = myCourse.MyQuestionEntries.emplace_back();
        entry.QuestionString = sentence;
        entry.QuestionLetter = QuestionText::ExtractQuestionKanji(sentence);
    }
    myCourse.ReAssignQuestionEntryId();
    return course;
}

void StartCourse(const CourseParam& course, bool isYomiMode)
{
    QuestionPanel::Instance().SetCourseParam(course, isYomiMode);
    QuestionPanel::Instance().StartCourse();
    // Lets a slow transition of the theme pass, with a tenth of a second to spare.
    RunFor(Theme::slowSeconds + 0.1f);
}

void TapStranger()
{
    QQuickItem* passing = nullptr;
    const auto hasCome = [&passing] {
        for (QQuickItem* stranger : FindAll(u"stranger"_s)) {
            // Takes only a stranger at full scale that a press would reach at this moment; if
            // several qualify, the last found is kept.
            if (stranger->scale() == 1 && stranger->isEnabled() && IsReachable(*stranger))
                passing = stranger;
        }
        return passing != nullptr;
    };
    await("a stranger", hasCome);
    // Tap would wait for two checks with the same centre, which a drifting item need not give.
    // TapAt presses at once, where the stranger is now.
    TapAt(passing->mapToItem(Stage::Instance().Root(), passing->boundingRect().center()));
}

YomiInputFrame& FindReadingFrame()
{
    await("a reading frame", [] { return qobject_cast<YomiInputFrame*>(openFrame()) != nullptr; });
    return *qobject_cast<YomiInputFrame*>(openFrame());
}

void SpellReading(const QString& kana)
{
    const QStringList tiles = FindReadingFrame().property("Tiles").toStringList();
    for (const QChar letter : kana) {
        qsizetype tile = tiles.indexOf(letter);
        // Skips tiles that are disabled. For a reading with the same kana twice and tiles 1 and 2
        // both bearing it, the second round finds tile 1 spent and goes on to tile 2. If none is
        // left, the index is -1, and Tap throws for want of a "tile-1".
        while (tile >= 0 && !Find(u"tile%1"_s.arg(tile)).isEnabled())
            tile = tiles.indexOf(letter, tile + 1);
        Tap(u"tile%1"_s.arg(tile));
    }
}

bool AnswerNext()
{
    const QuestionCycle& cycle = *QuestionPanel::Instance().Cycle;
    const auto isTextShowing = [&] { return cycle.Plate()->IsIntroductionMode() && cycle.Plate()->IsShowing(); };
    // Three things can end the wait: the plate is gone, which means the questions are over, a
    // frame takes input, or a page of text is showing.
    await("a question", [&] { return !cycle.Plate() || openFrame() || isTextShowing(); });
    if (!cycle.Plate())
        return false;
    if (isTextShowing()) {
        Tap(u"goNext"_s);
        return true;
    }
    // The frame may be destroyed once it is answered, and the wait below takes a null pointer as
    // stowed.
    const QPointer<AnswerInputFrame> frame = openFrame();
    // A letter frame has its letter written; for others the reading is taken from the current
    // entry's converted sentence.
    if (LetterFrame* letterFrame = cycle.GetCurrentMyLetterFrame())
        WriteLetter(*letterFrame);
    else
        SpellReading(QuestionText::ExtractCombinedBlankYomi(cycle.Plate()->GetCurrentEntry().ConvertedQuestionString));
    // Without this wait the next call could find the same frame still open and answer it twice.
    await("the answer to be stowed", [&] { return !frame || frame->GetFrameState() != FrameState::DEPLOYED; });
    return true;
}

void AnswerAll()
{
    while (AnswerNext()) {
    }
}

void FinishCourse(const QString& button)
{
    const QuestionPanel& panel = QuestionPanel::Instance();
    // Turns null when the quiz screen's mode is destroyed, which is what the last wait looks for.
    const QPointer<PlayMode> mode = panel.Mode();
    if (panel.GetCourseParam().Genre != Genre::Introduction)
        Tap(u"OK"_s);
    // A practice course has no course-cleared dialog to wait for, so `button` goes unused there.
    if (!CourseRules::IsPractice(panel.GetCourseParam())) {
        await("the course-cleared dialog", [&] { return qobject_cast<CourseClearedDialog*>(panel.TopDialog()); });
        Tap(button);
    }
    await("the quiz screen to hide", [&] { return !mode; });
}

} // namespace Player
