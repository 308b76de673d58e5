/// Gives both players the same questions at the same moment. The guest sends the master its own My Course sentences,
/// if it has any; the master chooses the questions, sends them all, and starts each when both are ready for it.
#pragma once

#include "core/questions/QuestionLoader.h"

#include <QObject>

class BattleChannel;

class QuestionExchange : public QObject {
    Q_OBJECT

public:
    using Question = QuestionLoader::Question;

    explicit QuestionExchange(BattleChannel& channel);

    void Reset() { state = {}; }

    /// Question numbers start at 1.
    void TurnOnMyselfIsReadyToStartQuestion(int questionNo);
    bool IsMyselfReadyToStartQuestion(int questionNo) const { return state.MyReadyNo >= questionNo; }
    bool IsOpponentReadyToStartQuestion(int questionNo) const;

    // The master's.
    void SetOnlineQuestionEntries(const QList<Question>& questions);
    void StartNextQuestionSimultaniously();
    bool HasReceivedAllSubQuestionParams() const;
    const QMap<int, Question>& GetSubQuestionEntries() const { return state.SubEntries; }

    /// `course` may be null.
    void SendMyCourseTitleIfNeeded(const MyCourseParam* course);
    void SendMyCourseQuestionsIfNeeded(const MyCourseParam* course);

    Question GetOnlineQuestionEntries(int questionNo) const { return state.Entries.value(questionNo).values(); }
    int GetNumOnlineQuestions() const;

signals:
    /// Only for a question that is stored and that this player has declared ready for.
    void questionStarted();
    void myCourseTitleReceived(const QString& title);

private:
    struct State {
        /// By question number, then entry number.
        QMap<int, QMap<int, QuestionEntry>> Entries;
        QMap<int, Question> SubEntries;
        std::optional<int> NumSubEntriesAnnounced;
        int NumSubEntriesReceived = 0;
        int MyReadyNo = 0;
        int OpponentsReadyNo = 0;
        int StartedNo = 0;
        bool HasSentTitle = false;
        bool HasSentQuestions = false;
        bool HasReceivedTitle = false;
    };

    void storeEntry(int questionNo, int entryNo, const QuestionEntry& entry);
    void storeSubEntry(int group, const QuestionEntry& entry);
    void onStartCalled();
    void onTitleReceived(const QString& title);

    BattleChannel& channel;
    State state;
};
