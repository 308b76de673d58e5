/// Starts every battle from the home screen: connects to the room service, waits for the connection in a box that
/// says so, and hands the course to the quiz screen, which finds the room. It remembers the request for a replay.
/// Every attempt that cannot connect ends in the connection error, whatever the previous one left behind.
#pragma once

#include "core/records/CourseParam.h"
#include "engine/Service.h"
#include "engine/scene/SceneObject.h"

class MessageBoxDialog;

class BattleStarter : public SceneObject, public Service<BattleStarter> {
public:
    BattleStarter();

    /// Only the classification, grade, genre and My Course of `course` matter. A keyword makes it a friend battle.
    void StartOnlineBattle(const CourseParam& course, const QString& keyword = {});
    void StartOnlineBattleWithLastParameters();

private:
    /// Whether to try again.
    bool startIfConnected();
    void giveUp();

    MessageBoxDialog* connecting;

    CourseParam lastCourse;
    QString lastKeyword;
    int retryCount = 0;
};
