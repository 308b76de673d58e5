/// Times every kaku of both writers on a clock that starts with the question, and scores it by RaceRules.
/// Each device keeps its own player's score and announces it. Both compare the times they have; whichever can decide a
/// kaku first does, and a kaku scores only once. A kaku's time is stamped once, in whole milliseconds, and that stamp
/// is what both devices compare, so that they reach the same decision whichever of them makes it. Against the
/// computer, one device does both sides' work.
#pragma once

#include "engine/scene/SceneObject.h"
#include "handwriting/frame/FrameLinks.h"
#include "play/battle/room/Contestant.h"

#include <array>
#include <map>

class BattleChannel;
class Introductions;

class StrokeRace : public SceneObject, public FrameBattle {
    Q_OBJECT

public:
    StrokeRace(BattleChannel& channel, const Introductions& introductions);

    void Reset();
    /// `kanjiLetters` are those of the question's blanks, in order.
    void SetupForNextQuestion(int questionNo, const QString& kanjiLetters);
    void StartMeasuringTime();
    void StopMeasuringTime();
    float GetElapsedTime() const { return current().Elapsed; }

    void SetMyInputStartTime(int questionNo) override { noteFirstTouch(MY_SIDE, questionNo); }
    void SetBdOpponentInputStartTime(int questionNo) override { noteFirstTouch(OPPONENTS_SIDE, questionNo); }
    void SetMyKakuAnsTime(int questionNo, int kakuNo, bool isNoMissInKaku, bool isNoMissInLetter) override;
    void SetBdOpponentKakuAnsTime(int questionNo, int kakuNo, bool isNoMissInKaku, bool isNoMissInLetter) override;
    int GetKakuGroupScore(const KakuGroup& group) const override;
    float GetSenderFrameWidthPhys() const override;
    /// A bonus in the current question. A human opponent's device adds its own.
    void IncrementAdditionalKakuScore(Side side, int score);

    /// Who first wrote the last kaku of a letter (from 1) of the current question, if anybody has.
    std::optional<Side> GetWinnerOfLastKaku(int letterNo) const;
    int GetKakuScore(Side side, int questionNo) const;
    int GetCurrentKakuScore(Side side) const { return GetKakuScore(side, currentQuestionNo); }
    int GetTotalScore(Side side) const;
    int GetCurrentQuestionScorePerKaku() const;
    /// Those that not even the faster side has written.
    int GetCurrentQuestionNumRemainingKaku() const;
    /// 0 when there was no touch; a human opponent's are not known.
    float GetAverageInitialDelay(Side side) const;

signals:
    /// The index starts at 0 and runs over the current question.
    void kakuWon(Side side, int kakuIndex);
    void scoresUpdated();
    void timedUp();
    /// The first letter of a question was written without a miss.
    void firstLetterWritten(Side side, const QString& letter, float initialDelay, const QList<float>& kakuTimes);

private:
    struct Kaku {
        /// Milliseconds on the question's clock.
        int Time = 0;
        bool IsNoMiss = false;
        bool IsScored = false;
    };
    struct Runner {
        std::map<int, Kaku> Kakus;
        std::optional<float> FirstTouch;
        int Score = 0;
    };
    struct Heat {
        QString Letters;
        /// The number of each letter's last kaku.
        std::vector<int> LastKakuNos;
        std::vector<int> Shares;
        std::array<Runner, 2> Runners;
        float Elapsed = 0;
        bool IsRunning = false;
    };

    void Update(float seconds) override;
    const Heat& current() const { return heats[currentQuestionNo]; }
    Heat* find(int questionNo);
    void noteFirstTouch(Side side, int questionNo);
    bool noteKaku(Side side, int questionNo, int kakuNo, const Kaku& kaku);
    void onOpponentsTime(int questionNo, int kakuNo, int time, bool isNoMiss);
    void onScoreAnnounced(bool isOwn, int questionNo, int score);
    void compare(int questionNo, int kakuNo);
    void award(Side side, int questionNo, int kakuNo, int portion);
    void addScore(Side side, int questionNo, int score);
    void reportFirstLetter(Side side, int questionNo, int kakuNo);

    BattleChannel& channel;
    const Introductions& introductions;
    /// By question number; the first is unused.
    std::vector<Heat> heats;
    int currentQuestionNo = 0;
    bool hasTimedUp = false;
    bool isBdNoMissInLetter = true;
};
