/// Chooses the questions of a course and hands them out one at a time. A question is one or more sentences that ask for
/// the same kanji, converted for display. Whoever needs questions owns a loader, which keeps the last file it read.
#pragma once

#include "core/questions/QuestionFile.h"
#include "core/questions/QuestionText.h"
#include "core/records/CourseParam.h"

#include <QMap>

#include <optional>

class QuestionLoader : public QuestionText {
public:
    using Question = QList<QuestionEntry>;

    /// The course's questions in posing order. A battle guest fills it with the host's questions.
    QList<Question> ActiveEntries;

    /// Back to the first question, with no partner sentences.
    void Initialize();
    /// The sentences of a battle partner's My Course, by group number; they join the next My Course that is loaded.
    void SetSubMyQuestionEntries(const QMap<int, Question>& entries) { subMyQuestionEntries = entries; }
    /// Builds `ActiveEntries`, which is empty when the course has nothing that could be posed.
    void LoadSingleQuestionList(const CourseParam& course, bool isYomiMode);

    [[nodiscard]] const QList<Question>& GetQuestionEntries() const { return ActiveEntries; }
    [[nodiscard]] Question GetCurrentQuestionEntries() const { return ActiveEntries.value(currentQuestionIndex); }
    [[nodiscard]] int GetCurrentQuestionIndex() const { return currentQuestionIndex; }
    [[nodiscard]] int GetNumTotalQuestions() const { return static_cast<int>(ActiveEntries.size()); }
    [[nodiscard]] bool IsCurrentQuestionTheLast() const { return currentQuestionIndex + 1 >= ActiveEntries.size(); }
    void ProceedToNextQuestion();

    /// The first sentences that ask for a kanji, converted for writing at the top grade.
    QList<QuestionEntry> GetAllQuestionListForLetter(const QString& kanji, int maxEntries);

    /// Up to `count` distinct letters in random order.
    static QStringList RemoveDuplicateAndShuffuleKanji(QStringList letters, int count);

private:
    /// The letters that a course may ask, in order of preference, and the sentences that could pose each.
    struct Candidates {
        QStringList Letters;
        QHash<QString, QList<QuestionEntry>> Sentences;
    };

    const QuestionFile& fileNamed(const QString& name);
    Candidates gatherCandidates(const CourseParam& course);
    Candidates gatherMyCourseCandidates(const MyCourseParam& course);
    void addPartnerSentences(Candidates& candidates) const;
    QList<Question> chooseQuestions(const CourseParam& course, bool isYomiMode);
    QList<Question> drawQuestions(const CourseParam& course, bool isYomiMode);
    QList<Question> introductionQuestions(int courseNo);

    std::optional<QuestionFile> file;
    QMap<int, Question> subMyQuestionEntries;
    int currentQuestionIndex = 0;
};
