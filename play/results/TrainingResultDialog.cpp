/*
 * Turns a finished training into result rows and a score. Setup builds a row for each question,
 * holding the sentence with its answers coloured or, in a practice, the kanji's readings, and
 * marks it from the records. It then stores the score in the settings and signals the view. The
 * ranking opens for the same course and is offered, when enabled, only for courses by grade
 * outside yomi mode.
 */
#include "play/results/TrainingResultDialog.h"

#include "core/MenuStringManager.h"
#include "core/kanji/KanjiWordManager.h"
#include "core/kanji/YomiganaManager.h"
#include "core/questions/Markup.h"
#include "core/questions/QuestionText.h"
#include "core/settings/SettingManager.h"
#include "engine/look/RichText.h"
#include "engine/look/Theme.h"
#include "play/quiz/AnswerRecords.h"
#include "play/quiz/CourseRules.h"
#include "ui/cards/KanjiDetailDisplay.h"
#include "ui/cards/ReadingsMarkup.h"
#include "ui/leaderboard/LeaderBoardDialog.h"

namespace {

constexpr QColor ANSWER_COLOR{0xE8, 0x2D, 0x07};

QString highlightedSentence(const QString& question, const QStringList& answers)
{
    QString plain = KanjiWordManager::IsFourLetterQuestion(question)
                        ? KanjiWordManager::ConvertFourLetterQuestionToPlainWords(question)
                        : QuestionText::ConvertToPlainString(question, Grade::OverTwo, true);
    QString rich;
    // Letters are matched by value, not by place, so an answer kanji is coloured wherever it
    // occurs. The others are escaped because the result is rich text. as_const keeps the loop from
    // detaching the string.
    for (const QChar letter : std::as_const(plain.replace(Markup::WORD_DELIMITER, u' ')))
        rich += answers.contains(letter) ? RichText::Colored(letter, ANSWER_COLOR) : RichText::Escape(letter);
    return rich;
}

/// Each kind of reading with its name, for the row to set the name apart and wrap the readings beside it.
QVariantList readingsOf(const QString& kanji)
{
    const YomiganaManager& readings = YomiganaManager::Instance();
    QVariantList rows;
    for (const auto& [nameKey, type] :
         {std::pair{u"ON_YOMI"_s, YomiganaType::OnYomi}, std::pair{u"KUN_YOMI"_s, YomiganaType::KunYomi}})
        rows << QVariantMap{{u"name"_s, UiText(nameKey)},
                            {u"readings"_s, ReadingsMarkup(readings.GetYomi(kanji, type), Theme::inkSoft)}};
    return rows;
}

} // namespace

void TrainingResultDialog::Setup(const CourseParam& course, const QList<QList<QuestionEntry>>& questions,
                                 const AnswerRecords& records, bool yomiMode)
{
    courseParam = course;
    isYomiMode = yomiMode;
    // Must be set before the loop, which picks each row's content by it.
    isPractice = CourseRules::IsPractice(course);

    rows.clear();
    for (int i = 0; i < questions.size(); ++i) {
        // For a question without entries value(0) gives a default entry instead of reading out of
        // range.
        const QString question = questions[i].value(0).ConvertedQuestionString;
        const QStringList answers = QuestionText::ExtractQuestionKanji(question);
        const QString kanji = answers.value(0);
        // The records number questions from 1, so the row at index 0 asks for question 1.
        rows << QVariantMap{{u"kanji"_s, kanji},
                            {u"sentence"_s, isPractice ? QString() : highlightedSentence(question, answers)},
                            {u"readings"_s, isPractice ? readingsOf(kanji) : QVariantList()},
                            {u"isCorrect"_s, records.IsCorrect(i + 1)}};
    }
    markedScore = records.GetScore(static_cast<int>(questions.size()));
    // A practice is recorded with score 0; the score from its answers stays in markedScore.
    score = isPractice ? 0 : markedScore;
    SettingManager::Instance().RecordTrainingResult(course, score);
    emit rowsChanged();
    emit changed();
}

bool TrainingResultDialog::hasRanking() const
{
    return ParamTable::Instance().IsTrainingLeaderBoardEnabled &&
           courseParam.Classification == Classification::ByGrade && !isYomiMode;
}

void TrainingResultDialog::OnKanjiSelected(const QString& kanji)
{
    KanjiDetailDisplay::Instance().Show(kanji);
}

void TrainingResultDialog::OnRankingSelected()
{
    LeaderBoardDialog::Instance().OpenFor(courseParam, LeaderBoardRecordType::Training);
}
