/*
 * Turns each thing worth counting into an event name and a CBOR map of parameters, and hands both
 * to `send`. With a user signed in, `send` passes the event to the cloud client; otherwise it
 * queues it, and the handler registered in the constructor empties the queue at the first sign-in.
 * Some names carry a prefix for language and first run, others a suffix for the computer opponent,
 * so those cases are counted as separate events.
 */
#include "core/cloud/AnalyticsManager.h"

#include "core/MenuStringManager.h"
#include "core/cloud/CloudAuthManager.h"
#include "core/cloud/CloudManager.h"
#include "core/cloud/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"

namespace {

// In the first run under the English interface, "single_play" becomes "EN_FST_single_play". Only a
// start counter of exactly 1 counts as the first run.
QString prefixed(const QString& name)
{
    const bool isFirstRun = SettingManager::Instance().GetAppStartCounter() == 1;
    return AnalyticsManager::GetEnPrefix() + (isFirstRun ? u"FST_"_s : QString()) + name;
}

QString ofOpponent(bool isObd, const QString& name)
{
    return isObd ? name + u"_obd"_s : name;
}

QString truth(bool value)
{
    return value ? u"True"_s : u"False"_s;
}

QCborMap describe(Classification classification, Grade grade, Genre genre)
{
    // Indexed by the enum's number, so the names must stay in the order of `Classification`. A
    // number outside the list gives an empty string.
    const QStringList classifications{u"ByGrade"_s, u"ByGenre"_s, u"MyCourse"_s, u"None"_s};
    return {{u"classification"_s, classifications.value(static_cast<int>(classification))},
            {u"grade"_s, ParamTable::GradeToMemberName(grade)},
            {u"genre"_s, ParamTable::GenreToMemberName(genre)}};
}

} // namespace

AnalyticsManager::AnalyticsManager()
{
    // `CloudAuthManager` runs these handlers once, at the first sign-in of a run. The queue is
    // swapped out before the loop because `send` may append to `waiting`, which must not change
    // while it is being walked.
    CloudAuthManager::Instance().OnSignedInHandlers.emplace_back([this] {
        for (const auto& [name, parameters] : std::exchange(waiting, {}))
            send(name, parameters);
    });
}

QString AnalyticsManager::GetEnPrefix()
{
    return MenuStringManager::Instance().GetMenuLanguage() == Language::En ? u"EN_"_s : QString();
}

void AnalyticsManager::RecordGameStart()
{
    send(u"game_start"_s);
}

void AnalyticsManager::RecordScreenVisit(const QString& panelName, int openCount)
{
    // The count travels as text, whereas the rates in the result events travel as numbers.
    send(u"screen_visit"_s, {{u"screen_name"_s, panelName}, {u"open_count"_s, QString::number(openCount)}});
}

void AnalyticsManager::RecordShare()
{
    send(prefixed(u"app_share"_s));
}

void AnalyticsManager::RecordReminderClick()
{
    send(u"push_notification"_s, {{u"clicked"_s, u"clicked"_s}});
}

void AnalyticsManager::RecordRateResponse(const QString& result)
{
    send(u"rate_response"_s, {{u"result"_s, result}});
}

void AnalyticsManager::RecordLeaderBoardOpen(LeaderBoardRecordType recordType)
{
    // Any type other than `Training` is reported as "BattleRecord".
    const bool isTraining = recordType == LeaderBoardRecordType::Training;
    send(u"leader_board"_s, {{u"record_type"_s, isTraining ? u"Training"_s : u"BattleRecord"_s}});
}

void AnalyticsManager::RecordPanelOpen(const QString& panelName)
{
    // The name is both in the event and in its parameter: a panel called Shop gives
    // "[panel_open]Shop", after any prefix, with "panel" set to Shop.
    send(prefixed(u"[panel_open]"_s + panelName), {{u"panel"_s, panelName}});
}

void AnalyticsManager::RecordDialogOpen(const QString& dialogName)
{
    send(prefixed(u"[dialog_open]"_s + dialogName), {{u"dialog"_s, dialogName}});
}

void AnalyticsManager::RecordOnlineBattle(Classification classification, Grade grade, Genre genre, bool isFriendBattle)
{
    QCborMap parameters = describe(classification, grade, genre);
    parameters.insert(u"is_friend"_s, truth(isFriendBattle));
    send(prefixed(u"online_battle"_s), parameters);
}

void AnalyticsManager::RecordSinglePlay(const CourseParam& course)
{
    send(prefixed(u"single_play"_s), describe(course.Classification, course.Grade, course.Genre));
}

void AnalyticsManager::RecordLetterResult(bool isObd, int rate, const QString& letter, float initialDelay,
                                          const QList<float>& kakuAnsTimes)
{
    constexpr int FLOAT_DIGITS = 7;
    // Checked first, so that no text is built for an event that will not be sent.
    if (!RemoteConfigManager::Instance().IsLetterResultLoggingEnabled())
        return;
    QString times;
    // Each time is preceded by a bar, the first included: 0.5 and 1.25 give "|0.5|1.25", and no
    // strokes give an empty text.
    for (const float time : kakuAnsTimes)
        times += u'|' + QString::number(time, 'g', FLOAT_DIGITS);
    send(ofOpponent(isObd, u"letter_result"_s),
         {{u"rate"_s, rate}, {u"letter"_s, letter}, {u"delay"_s, initialDelay}, {u"kaku_ans_time"_s, times}});
}

void AnalyticsManager::RecordOnlineBattleResult(Classification classification, Grade grade, Genre genre, bool isObd,
                                                bool isFriendBattle, bool hasWon, int myRate, int opRate,
                                                float myAveInitialDelay, float opAveInitialDelay)
{
    QCborMap parameters = describe(classification, grade, genre);
    parameters.insert(u"is_friend"_s, truth(isFriendBattle));
    parameters.insert(u"has_won"_s, truth(hasWon));
    parameters.insert(u"my_rate"_s, myRate);
    parameters.insert(u"op_rate"_s, opRate);
    parameters.insert(u"my_delay"_s, myAveInitialDelay);
    parameters.insert(u"op_delay"_s, opAveInitialDelay);
    // Takes the opponent's suffix but not the prefix, unlike the event that `RecordOnlineBattle`
    // sends.
    send(ofOpponent(isObd, u"online_battle_result"_s), parameters);
}

void AnalyticsManager::RecordBattleResult(int myRate, int opRate, const QString& result, bool isObd)
{
    // Here the computer opponent is a parameter, "md", so both kinds of battle share one event
    // name.
    send(u"battle_result"_s,
         {{u"my_rate"_s, myRate}, {u"op_rate"_s, opRate}, {u"result"_s, result}, {u"md"_s, truth(isObd)}});
}

void AnalyticsManager::send(const QString& name, const QCborMap& parameters)
{
    // Bounds the queue of a device that stays without a user. The oldest events are kept: with 50
    // waiting, the 51st is dropped without a trace.
    constexpr qsizetype MAX_WAITING = 50;
    if (CloudAuthManager::Instance().IsSignedIn())
        CloudManager::Instance().Client().Analytics.Append(name, parameters);
    else if (waiting.size() < MAX_WAITING)
        waiting.append({name, parameters});
}
