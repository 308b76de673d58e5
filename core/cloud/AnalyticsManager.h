/// Tells the game's own server which screens and modes are used. Nothing waits for it, and nothing is retried.
#pragma once

#include "core/records/CourseParam.h"
#include "engine/Service.h"

#include <QCborMap>

class AnalyticsManager : public Service<AnalyticsManager> {
public:
    AnalyticsManager();

    /// "EN_" under the English interface.
    static QString GetEnPrefix();

    void RecordGameStart();
    void RecordScreenVisit(const QString& panelName, int openCount);
    void RecordShare();
    void RecordReminderClick();
    void RecordRateResponse(const QString& result);
    void RecordLeaderBoardOpen(LeaderBoardRecordType recordType);
    void RecordPanelOpen(const QString& panelName);
    void RecordDialogOpen(const QString& dialogName);
    void RecordOnlineBattle(Classification classification, Grade grade, Genre genre, bool isFriendBattle);
    void RecordSinglePlay(const CourseParam& course);
    /// Sent only while the operator asks for it. `isObd`: of the computer opponent.
    void RecordLetterResult(bool isObd, int rate, const QString& letter, float initialDelay,
                            const QList<float>& kakuAnsTimes);
    void RecordOnlineBattleResult(Classification classification, Grade grade, Genre genre, bool isObd,
                                  bool isFriendBattle, bool hasWon, int myRate, int opRate, float myAveInitialDelay,
                                  float opAveInitialDelay);
    /// `result` is the name of a `BattleRecord::Result`.
    void RecordBattleResult(int myRate, int opRate, const QString& result, bool isObd);

private:
    void send(const QString& name, const QCborMap& parameters = {});

    /// Events from before there was a user to send them as.
    QList<std::pair<QString, QCborMap>> waiting;
};
